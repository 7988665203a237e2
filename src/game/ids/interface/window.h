#pragma once

// The "window" archive: frames, plates, tabs and the pictures inside menus.

namespace game {

enum WindowSeb {
  RESWINDOW_SEB_WNDBACK = 2,                   // a window's body; its whole image is tiled sideways
  RESWINDOW_SEB_MINI_BOX = 3,                  // three-part one-line box
  RESWINDOW_SEB_TAB = 6,                       // 1 when shown
  RESWINDOW_SEB_COMMAND_PLATE = 10,            // row of a sub-command box; 1 when focused
  RESWINDOW_SEB_CHECK_BOX = 11,                // 1 when ticked
  RESWINDOW_SEB_WNDTITLE = 12,                 // three-part title bar
  RESWINDOW_SEB_CHIP_TYPES = 13,               // a frame for each facility category and state icon
  RESWINDOW_SEB_MENU_TAB = 14,                 // main-menu plate; 1 when selected
  RESWINDOW_SEB_SUB_MENU_TAB = 15,             // sub-menu plate and decide button; 1 when selected
  RESWINDOW_SEB_MENU_ICON = 16,                // a frame for each main-menu tab
  RESWINDOW_SEB_ICON_FRAME = 17,               // 28 by 28
  RESWINDOW_SEB_CREATE_MARK = 18,              // can be started or made now
  RESWINDOW_SEB_INV_SUBHEAD = 19,              // small tag: 0 red, 1 plain
  RESWINDOW_SEB_STATUS_TAG = 20,               // 0 running, 1 not started, 2 under contract
  RESWINDOW_SEB_NAME_STRIP = 21,               // behind a centred name
  RESWINDOW_SEB_THUMBNAIL_BACK = 22,           // 90 by 63
  RESWINDOW_SEB_TALK_BOX = 24,                 // 0 plain, 1 emphasised
  RESWINDOW_SEB_CLIENT_BAR = 25,               // three-part name plate of a project's client
  RESWINDOW_SEB_INVENTION_ICON = 26,           // one-row sheet for research and achievements
  RESWINDOW_SEB_ADVERT_ICON = 27,              // one-row sheet
  RESWINDOW_SEB_RALLY_BUTTON = 28,             // the main menu's tournament button
  RESWINDOW_SEB_RALLY_GRADE = 29,              // a frame for each five steps of difficulty
  RESWINDOW_SEB_HEADER_STRIP = 30,             // top of a light box
  RESWINDOW_SEB_STYLE_ICON = 31,               // skis, board, sled, snow bike
  RESWINDOW_SEB_RALLY_WEATHER = 32,            // a frame for each weather level
  RESWINDOW_SEB_GENDER_PLATE = 33,             // behind a guest in a list, by gender
  RESWINDOW_SEB_BOOST_ICON = 34,               // dashes
  RESWINDOW_SEB_USE_MARK = 35,                 // for men, women, children
  RESWINDOW_SEB_GENDER_BACK = 36,              // behind a guest's portrait, by gender
  RESWINDOW_SEB_ENTRANT_STAGE = 37,            // under the racer on the entry sheet
  RESWINDOW_SEB_TIPS_PERFORMANCE_ICON = 38,    // medal of the achievement notice
  RESWINDOW_SEB_RANK_ICON = 39,                // 0 arrow, 1 fee, 2 and 3 left and right ornament
  RESWINDOW_SEB_ITEM_BUTTON = 40,              // sheet: empty, then each race-item type
  RESWINDOW_SEB_ITEM_BACK = 41,                // the same sheet for grid cells
  RESWINDOW_SEB_BOARD = 42,                    // three-part dark board; layer 0 tall, 1 taller
  RESWINDOW_SEB_EVENT_CHAR_LEFT_SUMMER = 43,   // one-row sheet of story characters
  RESWINDOW_SEB_EVENT_CHAR_RIGHT_SUMMER = 44,  // the same facing right
  RESWINDOW_SEB_EVENT_CHAR_LEFT_WINTER = 45,   // facing left in winter
  RESWINDOW_SEB_EVENT_CHAR_RIGHT_WINTER = 46,  // facing right in winter
  RESWINDOW_SEB_GRADE_CHECK = 47,              // 0 met, 1 not met
  RESWINDOW_SEB_GRAPH_BG = 48,                 // behind the fan chart
  RESWINDOW_SEB_GRAPH_CHARA = 49,              // 8 by 2 sheet of age and gender groups
  RESWINDOW_SEB_MUBBO = 50,                    // the mascot
  RESWINDOW_SEB_ENTRY_BUTTON = 51,             // top buttons of the entry sheet
  RESWINDOW_SEB_MARK = 52,                     // 0 achieved, 2 warning
  RESWINDOW_SEB_PRESENT = 53,                  // on the friendship gauge; 1 once handed over
  RESWINDOW_SEB_TIPS_BALLOON = 54,             // the main menu's hint
  RESWINDOW_SEB_ANCIENT_PAPER = 55,            // a spot's scroll in the merchant's shop
  RESWINDOW_SEB_NEWS_BANNER = 56,              // masthead of an article
  RESWINDOW_SEB_WARNING = 57,                  // blinking "!"
  RESWINDOW_SEB_SPONSOR_PLATE = 59,            // three-part, for two contracts
  RESWINDOW_SEB_SPONSOR_PLATE_TALL = 60,       // three-part, for three
  RESWINDOW_SEB_BLUEPRINT = 62,                // icon of a lift reward; frame 1 a wall or door
  RESWINDOW_SEB_CONTRACT_STRIP = 63,           // three-part
  RESWINDOW_SEB_GOODS_GAUGE = 64,              // a product's experience
  RESWINDOW_SEB_SPOT_SLOT = 66,                // 64 by 52
  RESWINDOW_SEB_ROW_MARKER = 67,               // beside the explained row
  RESWINDOW_SEB_RANK_CHANGE = 69,              // rose, stayed, fell
  RESWINDOW_SEB_SEASON_ROW = 70,               // a row of the season result
  RESWINDOW_SEB_HINT_ARROW = 71,               // left and right of a hint
  RESWINDOW_SEB_SEASON_TITLE = 72,             // season result: 0 title bar, 1 bottom edge
  RESWINDOW_SEB_ABOUT = 73,                    // picture of the about page
  RESWINDOW_SEB_MINI_BOARD = 74,               // three-part dark board
  RESWINDOW_SEB_PANEL = 75,                    // nine-part, drawn at half size
  RESWINDOW_SEB_BUILD_CELL = 76,               // drawn at half size; 1 when selected
  RESWINDOW_SEB_BUILD_INFO_BAR = 77,           // nine-part, drawn at half size
  RESWINDOW_SEB_INV_SUBHEAD_S = 78,            // small contract badge
  RESWINDOW_SEB_SPONSOR_ICON = 79,             // one-row sheet; 0 summer, 1 winter
  RESWINDOW_SEB_NEW_RECORD = 80,               // "NEW RECORD"
  RESWINDOW_SEB_HI_SCORE_HEADER = 81,          // behind the high-score heading
  RESWINDOW_SEB_HI_SCORE_PANEL = 82,           // behind the high scores
  RESWINDOW_SEB_PROCESS_MARK = 83,             // badge of a processed material
  RESWINDOW_SEB_HISYO_CELL = 84,               // drawn at half size; 1 when selected
  RESWINDOW_SEB_HISYO_NAME_PLATE = 85,         // nine-part, drawn at half size
  RESWINDOW_SEB_HISYO_BUTTON = 90,             // 1 in landscape
  RESWINDOW_SEB_PHOTO_BUTTON = 91,             // camera
  RESWINDOW_SEB_STORE_BUTTON = 92,             // more games
  RESWINDOW_SEB_CLEAR_CROWN = 97,              // on top of the clear score
  RESWINDOW_SEB_CLEAR_CHEER_RIGHT = 98,        // 1 once the total is shown
  RESWINDOW_SEB_CLEAR_CHEER_LEFT = 99,         // the same on the left
  RESWINDOW_SEB_SELECT_BACK = 100,  // body of a select panel; its whole image is stretched
};

}  // namespace game
