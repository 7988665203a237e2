#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

// The game's settings. Those that the framework knows too are read from Config, onto which Apply
// copies them at start-up.
struct MyConfig {
  static constexpr bool USE_ORVO_SERVICE = false;
  static constexpr bool USE_GAME_PAD = false;
  static constexpr int BREND_ALPHA = 128;

  // Derives the debug aids from DEBUG and PTW and hands everything to the framework.
  static void Apply();

  // Chosen by the command line and the settings file before the host starts.
  static inline bool DEBUG = false;
  static inline bool PTW = false;  // a debug build without its visible aids
  static inline std::string UID = "ZARIDOZURURU";

  static inline const std::string APPLICATION_NAME = "Vantorra";
  // From the installation's settings; empty or without a host when those name none.
  static inline std::string SHARE_URL;  // attached to shared screenshots
  static inline std::string DIDIVUR_TWITTER_URL;

  static inline bool EMULATOR_TOUCH = false;
  static inline bool USE_CHAT = true;
  static inline bool USE_DL_RESOURCE = false;
  static inline bool DEPTH_TEST = false;  // draw the map with a depth buffer, not a sorted list
  static inline bool GONDOLACHECK = false;
  static inline bool NON_CONSUME_MATERIAL = false;
  static inline bool showCurFrame_ = true;
  static inline bool mapHeight_ = false;
  static inline bool trueCapture_ = false;
  static inline bool noBattle_ = false;
  static inline bool noTalk_ = false;  // with DEBUG, talk windows are skipped
  static inline int PLAY_BONUS_MAX = 100;
  static inline int PLAY_BONUS_WAIT = 5;
  static inline int ENEMY_LV_LIMIT_BREAK = 60;
  static inline int SCREEN_WIDTH = 0;  // the game view's size when a menu was last drawn
  static inline int SCREEN_HEIGHT = 0;
};

struct BuildInfo {
  static constexpr const char* BUILD_TIMESTAMP = "2016/12/27 19:24:12";
};

}  // namespace game
