#pragma once

// The "com" archive: digits, cursors, marks and icon sheets that every screen shares.

namespace game {

enum ComSeb {
  RESCOM_SEB_CURSOR = 0,                  // map cursor; frame 1 where nothing can be done
  RESCOM_SEB_FINGER_D = 1,                // mitten pointing down
  RESCOM_SEB_FINGER_L = 2,                // mitten pointing left, drawn right of its row
  RESCOM_SEB_FINGER_R = 3,                // mitten pointing right, drawn left of its row
  RESCOM_SEB_NEXT_MARK = 4,               // "go on" mark of the race panels
  RESCOM_SEB_FUKIDASHI_BASE = 5,          // balloon: left end, middle, right end, pointer
  RESCOM_SEB_GET = 6,                     // "GET" stamp
  RESCOM_SEB_MAX = 7,                     // "MAX" on a full gauge
  RESCOM_SEB_NEW = 8,                     // "NEW" badge
  RESCOM_SEB_RESERVE = 9,                 // flag on a block reserved for development
  RESCOM_SEB_ARROW = 10,                  // left, right, up, down
  RESCOM_SEB_TEXTBOARD = 11,              // one line of the achievement notice
  RESCOM_SEB_PUSH_BLINK = 12,             // "tap to go on" mark
  RESCOM_SEB_NUM_RED = 13,                // digits for losses (NumberGlyph)
  RESCOM_SEB_NUM_YELLOW_2 = 14,           // the usual digits (NumberGlyph)
  RESCOM_SEB_NUM_BLUE = 15,               // digits for gains and stats (NumberGlyph)
  RESCOM_SEB_FINGER_U = 16,               // mitten pointing up
  RESCOM_SEB_NUM_SMALL = 17,              // narrow yellow digits (SmallGlyph)
  RESCOM_SEB_BUILD_MOVE = 18,             // the build menu's "move" picture
  RESCOM_SEB_PAGE_ARROW = 19,             // up, down
  RESCOM_SEB_NUM_YEAR = 20,               // date digits; 10 year mark, 11 month mark
  RESCOM_SEB_NUM_MINI = 21,               // narrow blue digits (SmallGlyph)
  RESCOM_SEB_NUM_MINI_RED = 22,           // narrow red digits (SmallGlyph)
  RESCOM_SEB_NUM_TIME = 23,               // clock digits; 10 colon
  RESCOM_SEB_NUM_TIMER = 24,              // timer digits; 10 colon
  RESCOM_SEB_NUM_RANK = 25,               // large digits of the resort's rank
  RESCOM_SEB_ICON_WEATHER = 26,           // a frame for each weather
  RESCOM_SEB_HALF_PRICE = 27,             // the merchant's sale badge
  RESCOM_SEB_OSSAN_GAUGE = 28,            // a work crew's progress, under the top bar
  RESCOM_SEB_CONTINUE_MARK = 29,          // "go on" mark of the friend screens
  RESCOM_SEB_VALUE_ARROW = 30,            // up, right, down, left
  RESCOM_SEB_SAVELOAD = 31,               // 0 manual save, 1 automatic save
  RESCOM_SEB_BALLOON_COLLECT = 32,        // balloon over a ripe harvest
  RESCOM_SEB_AUTO_SAVE = 34,              // "saving" notice
  RESCOM_SEB_NUM_GREEN = 38,              // digits for ratings and points (NumberGlyph)
  RESCOM_SEB_SHORTCUT_ICON = 39,          // 5 by 3 sheet of command buttons
  RESCOM_SEB_MONEY_ICON = 40,             // coin
  RESCOM_SEB_SEASON = 41,                 // a frame for each season
  RESCOM_SEB_UP_DOWN = 43,                // 0 rise, 1 fall
  RESCOM_SEB_GAUGE = 44,                  // short gauge: friendship, experience, hunger
  RESCOM_SEB_REMOVE_ICON = 45,            // "take it off" cell of the equipment grids
  RESCOM_SEB_WORK_GAUGE = 46,             // progress over a worker
  RESCOM_SEB_SMALL_ARROW = 47,            // frame 3 is the "go on" mark of the goods window
  RESCOM_SEB_RESEARCH_GAUGE = 49,         // progress of a research project
  RESCOM_SEB_SCROLL_THUMB = 50,           // top, middle, bottom
  RESCOM_SEB_SCROLL_THUMB_HELD = 51,      // the same while touched
  RESCOM_SEB_WINBAR_0 = 55,               // thumb of the slip scroll bar
  RESCOM_SEB_WINBAR_1 = 56,               // track of the slip scroll bar
  RESCOM_SEB_NUM_4_0 = 57,                // white stock digits; 10 (":") is a times sign
  RESCOM_SEB_HARVEST_ICON = 61,           // one-row sheet of materials
  RESCOM_SEB_REPEAT_MARK = 62,            // can be done again and again
  RESCOM_SEB_NUM_RACE_TIME = 63,          // race clock digits; 10 point, 11 colon
  RESCOM_SEB_RALLY_ITEM_ICON = 64,        // one-row sheet of race items
  RESCOM_SEB_BALLOON = 65,                // nine-part box; 9 tail
  RESCOM_SEB_SHOP_ICON = 68,              // sheet of food and drink; both rows are alike
  RESCOM_SEB_STAMINA_LABEL = 69,          // beside a watched guest's gauge
  RESCOM_SEB_STAMINA_GAUGE = 70,          // a watched guest's strength
  RESCOM_SEB_FOOD_IN_HAND = 71,           // sheet of food as guests carry it
  RESCOM_SEB_FEE_EXTRA = 72,              // after a fee that the menu's prices add to
  RESCOM_SEB_LV = 73,                     // "Lv"
  RESCOM_SEB_LV_MAX = 74,                 // "MAX" in place of a level
  RESCOM_SEB_UP_FLASH = 75,               // 0 "Lv UP", 1 "UP"
  RESCOM_SEB_LV_UP = 76,                  // "Lv UP" tag that slides in
  RESCOM_SEB_CONTRACT_MARK = 77,          // on goods of a sponsor under contract
  RESCOM_SEB_POINT_LABEL = 78,            // "pt"
  RESCOM_SEB_PLAYER_MARK = 80,            // "YOU" over the player's racer
  RESCOM_SEB_EXP_GAUGE = 81,              // experience over a guest
  RESCOM_SEB_GOODS_IN_HAND = 83,          // sheet of goods as guests carry them
  RESCOM_SEB_GOODS_ICON = 84,             // one-row sheet of goods
  RESCOM_SEB_BALLOON_FRAME = 85,          // ten-frame piece set of a Balloon
  RESCOM_SEB_MANAGE_ICON = 86,            // 4 by 2 sheet: popularity, charm, mood, development
  RESCOM_SEB_EXP_MUL_BALLOON = 87,        // behind a guest's experience multiplier
  RESCOM_SEB_RESEARCH_ICON = 88,          // research point
  RESCOM_SEB_HARVEST_MARK = 89,           // ripe harvest on the mini map
  RESCOM_SEB_LR_BUTTON = 90,              // 0 less, 1 more
  RESCOM_SEB_OK = 91,                     // "OK": can be made now
  RESCOM_SEB_CHANGE_CURSOR = 92,          // over the cursor while moving a building
  RESCOM_SEB_ICON_WEATHER_DEFORMED = 93,  // weather, drawn at half size
  RESCOM_SEB_LR_BUTTON_AREA = 94,         // touch areas of LR_BUTTON
  RESCOM_SEB_HARVEST_GAUGE = 95,          // growth of a harvest in the farm's balloon
};

// Frames after the digits of the four full-size digit sets.
enum NumberGlyph {
  GLYPH_MONEY = 10,  // "G"
  GLYPH_COMMA = 11,  // also the decimal point
  GLYPH_TIMES = 13,
  GLYPH_PLUS = 14,
  GLYPH_MINUS = 15,
  GLYPH_SLASH = 16,
  GLYPH_PERSONS = 21,
  GLYPH_PIECES = 22,
  GLYPH_PERCENT = 24,
  GLYPH_SIGN = 45,  // the minus that DrawNumImage looks for
};

// Frames after the digits of the three narrow digit sets.
enum SmallGlyph {
  SMALL_GLYPH_MINUS = 10,
  SMALL_GLYPH_PLUS = 11,
  SMALL_GLYPH_LEVEL = 12,  // "Lv"
  SMALL_GLYPH_TIMES = 13,
  SMALL_GLYPH_POINT = 14,
};

}  // namespace game
