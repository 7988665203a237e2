#pragma once

namespace game {

// The kinds of menu screen, reached as `SubForm::TYPE_DIALOG`.
struct MenuTypes {
  enum Type : int {
    TYPE_TALK = 0,    // a paged speech
    TYPE_DIALOG = 1,  // a message with buttons
    TYPE_MAIN_MENU = 2,
    TYPE_EVENT = 3,   // an announcement with a scene
    TYPE_CONFIG = 4,  // settings
    TYPE_MANUAL_PAGE = 5,
    TYPE_SAVE = 6,  // a manual save
    TYPE_NEWS = 7,
    TYPE_NO_MYMENU = 8,  // a question that opens the maker's site
    TYPE_START_GAME = 10,
    TYPE_AUTO_SAVE = 11,
    TYPE_WEB = 12,  // saves, then leaves the game
    TYPE_CHECK_VERSION = 13,
    TYPE_MOVE_CAMERA = 14,  // glides the map camera
    TYPE_INVENTION = 15,    // research
    TYPE_INVENTION_COMPLETE = 16,
    TYPE_INVENTION_END = 17,
    TYPE_ADVERT = 18,
    TYPE_RACE = 19,
    TYPR_RACE_ENTRANT = 20,  // the choice of a racer
    TYPE_STYLE_SELECT = 21,
    TYPE_EQUIP_LIST = 22,
    TYPE_RALLY_ITEM_SELECT = 23,
    TYPE_RALLY_CEREMONY = 24,
    TYPE_SPONSOR = 26,
    TYPE_CONTRACT_END = 27,
    TYPE_CONTRACT_EVENT = 28,
    TYPE_HARVEST_LIST = 29,  // the list of materials
    TYPE_FIND_INVENTION = 30,
    TYPE_ADVERT_EFFECT = 31,
    TYPE_CHIP_INFO = 32,  // a facility's pages
    TYPE_HOTEL_EXTENSION = 33,
    TYPE_CUSTOMER_DETAIL = 34,
    TYPE_FIND_CUSTOMER = 35,
    TYPE_LIFT_INFO = 36,
    TYPE_BALANCE_TABLE = 37,
    TYPE_CHIP_ADD_RESOURCE = 38,  // strengthening with materials
    TYPE_NEW_MENU = 40,           // a new food or souvenir
    TYPE_TUNE_LIST = 41,
    TYPE_TUNE_EVENT = 42,
    TYPE_ACHIEVE = 43,
    TYPE_BUILD_LIST = 44,
    TYPE_RANK_UP = 45,
    TYPE_GAME_FORM_EVENT = 46,  // runs the map screen's script
    TYPE_LINK_GET = 47,         // a list of rewards
    TYPE_HARVEST_INFO = 48,
    TYPE_PUMPKIN = 49,  // the visiting merchant
    TYPE_FOOD_ADD_EXP = 50,
    TYPE_BUILD_RANK = 51,
    TYPE_LIFT_DETAIL = 52,
    TYPE_SPOT_DICTIONARY = 53,
    TYPE_NEW_TALK = 54,  // a run of speeches
    TYPE_RANKING = 55,
    TYPE_SEASON_END = 56,
    TYPE_GOODS_LIST = 57,
    TYPE_MULTI_FIND_INVENTION = 58,
    TYPE_HELP_2 = 59,  // help topics
    TYPE_HARVEST_PROCESS = 60,
    TYPE_CREATE_FOOD = 61,
    TYPE_HARVEST_PROCESS_EVENT = 62,
    TYPE_ALL_INFO = 63,
    TYPE_CUSTOMER_LIST = 64,
    TYPE_BUILD_2 = 65,  // the build menu
    TYPE_FIND_PROCESS_SKILL = 66,
    TYPE_CHIP_UPDATE_EVENT_2 = 67,
    TYPE_GET_EVENT_2 = 68,  // a single reward
    TYPE_CLEAR_POINT = 69,  // the final score
    TYPE_HI_SCORE = 70,
    TYPE_CONTRACT_END_SORT = 71,
    TYPE_BUILD_LIST_2 = 72,
    TYPE_BUILD_LIST_PAGE_2 = 73,
    TYPE_HISYO_SELECT = 74,  // the choice of a secretary
  };
};

}  // namespace game
