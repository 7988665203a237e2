// Codes and colours that the whole game shares.
#pragma once

namespace game {

enum FormId {
  FORMID_BOOT,
  FORMID_TITLE,
  FORMID_GAME,
  FORMID_RANK,
  FORMID_SUB,
  FORMID_DEBUG,
  FORMID_PRINT,
  FORMID_RACE,
};

// Indexes AppData::humans_.
enum HumanList { HUMAN_CUSTOMER, HUMAN_VEHICLE, HUMAN_END };

enum QualityLevel { QUALITY_HI, QUALITY_MIDDLE, QUALITY_LOW };

enum Season { SEASON_SPRING, SEASON_SUMMER, SEASON_AUTUMN, SEASON_WINTER, SEASON_END };

enum ZoneOfDay { TIMEZONE_MORNING, TIMEZONE_DAYTIME, TIMEZONE_EVENING, TIMEZONE_NIGHT };

// Spans of game time in game seconds.
inline constexpr int TIME_MINUTE = 60;
inline constexpr int TIME_HOUR = 3600;
inline constexpr int TIME_WEEK = 86400;
inline constexpr int TIME_MONTH = 345600;
inline constexpr int TIME_YEAR = 4147200;
inline constexpr int DAY_SECOND = 320;
inline constexpr int FRAME_TIME = 13;
inline constexpr int ONE_DAY_WEEK = 4;
inline constexpr int ENDING_YEAR = 15;

// A game month is a single day and night.
inline constexpr int HOURS_PER_MONTH = 24;
inline constexpr int SECONDS_PER_MONTH = HOURS_PER_MONTH * TIME_HOUR;

enum EffectType {
  EFF_TYPE_NORMAL,    // a sprite played once
  EFF_TYPE_DESTRUCT,  // demolition smoke
  EFFECT_CHIP_PARAM_UP,
  EFF_TYPE_ADD_MONEY,
  EFF_TYPE_HARVEST_GET,
};

// Columns of the management icon sheet; also indexes AppData::MANAGE_LIST.
enum ManageIcon { MANAGE_ICON_POPULAR, MANAGE_ICON_CHARM, MANAGE_ICON_MOOD, MANAGE_ICON_PIONEER };

// Frames of the category icon sprite.
enum StateIcon {
  STATE_ICON_MEDAL = 3,
  STATE_ICON_PHYSICAL = 5,
  STATE_ICON_SKILL = 6,
  STATE_ICON_FOOD = 11,
  STATE_ICON_WATER = 12,
  STATE_ICON_CHARM = 13,
  STATE_ICON_TROPHY = 14,
  STATE_ICON_DEVELOP = 15,
};

// Indexes AppData::SHORTCUT_ICON.
enum Shortcut {
  SHORTCUT_DECIDE,
  SHORTCUT_CLOSE,
  SHORTCUT_DEVELOP_AX,
  SHORTCUT_RESERVE,
  SHORTCUT_BACKSPACE,
  SHORTCUT_DETAIL,
  SHORTCUT_MOVE,
  SHORTCUT_DESTRUCT,
  SHORTCUT_SUPPLY,
  SHORTCUT_CHANGE,
  SHORTCUT_TUNE,
  SHORTCUT_UPDATE,
  SHORTCUT_ROTATE,
  SHORTCUT_EDIT,
  SHORTCUT_BACK,
  SHORTCUT_END,
};

enum ZList { ZLIST_NORMAL, ZLIST_OFFSCREEN1, ZLIST_OFFSCREEN2, ZLIST_TMP, ZLIST_END };

constexpr int OpaqueColor(int red, int green, int blue) {
  return static_cast<int>(0xFF000000u | static_cast<unsigned>(red << 16 | green << 8 | blue));
}

inline constexpr int COLOR_COMMAND_BG = OpaqueColor(245, 181, 105);
inline constexpr int COLOR_COMMAND_TEXT = OpaqueColor(0, 0, 0);
inline constexpr int COLOR_FONT_BLACK = OpaqueColor(30, 30, 30);
inline constexpr int COLOR_FONT_GRAY = OpaqueColor(128, 128, 128);
inline constexpr int COLOR_FONT_BLUE = OpaqueColor(29, 51, 171);
inline constexpr int COLOR_FONT_WHITE = OpaqueColor(255, 255, 255);

}  // namespace game
