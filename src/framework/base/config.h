#pragma once

#include "framework/base/prelude.h"

namespace orvo {

// The switches of the build. They are written during start-up and read from any thread after it.
struct Config {
  static constexpr int APPLI_TYPE_DOCOMO = 0;
  static constexpr int APPLI_TYPE_SOFTBANK = 1;
  static constexpr int APPLI_TYPE_ANDROID = 2;
  static constexpr int APPLI_TYPE_IOS = 3;
  static constexpr int BUILD_TYPE_AMAZON = 1;
  static constexpr int AD_SIZE_ADAPTIVE = 4;

  // `overrides` assigns the game's own values; it cannot change APPLI_TYPE.
  static void Create(const std::function<void()>& overrides);
  // Derives the service addresses.
  static void Init();

  // Whether the device plug-in answers, as it does in the shipped game.
  static bool OnDevice() { return APPLI_TYPE == APPLI_TYPE_ANDROID && !ZUNO_EDITOR; }
  static std::string GetPlatform();
  // ".gif" and ".mld" become the formats of this build.
  static std::string ConvertExtension(std::string_view file);

  // The product.
  static inline int APPLI_TYPE = APPLI_TYPE_ANDROID;
  static inline int BUILD_TYPE = 0;
  static inline bool ZUNO_EDITOR = true;
  static inline int PID = 25;
  static inline std::string PID_NAME;
  static inline std::string APPLI_NAME = "OrvoApplication";
  static inline std::string OUTPUT_CSV_NAME = "output";
  static inline std::string UID;
  static inline int LANGUAGE = -1;  // -1 follows the device

  // Storage, network and display.
  static inline bool USE_HEAP_STORAGE = true;
  static inline bool ICLOUD = false;
  static inline bool POST_MARK = true;
  static inline bool FULLSCREEN = false;
  static inline bool LOCALIZE_FONT_SCALE = false;
  static inline bool LOWDEPTH_TEST = false;
  static inline bool FPS_UNLIMITED = false;

  // Banner ads.
  static inline bool ADMOB_ENABLE = false;
  static inline int AD_SIZE = 0;
  static inline std::string AD_UNIT_ID = "ca-app-pub-0000000000000000/0000000000";

  // Debugging. PTW hides the visible aids of a debug build.
  static inline bool DEBUG = true;
  static inline bool PTW = false;
  static inline bool PRINT = true;
  static inline bool TRACE_URL = true;
  static inline bool COUNT_ENABLE = true;
  static inline bool USE_UNUSE_CHECK = true;
  static inline bool DEBUG_CMD = true;
  static inline bool DEBUG_CMD_DEV = true;
  static inline bool DEBUG_SLOW = true;
  static inline bool DEBUG_FAST = true;
  static inline bool DEBUG_UID = false;
  static inline bool DEBUG_SEND_SC = false;
  static inline bool DEBUG_MONEYUP = false;
  static inline bool SHOW_DEBUG = true;
  static inline bool SHOW_FPS = true;
  static inline bool SHOW_MEM = false;
  static inline bool SHOW_GUIDEPOINT = false;
  static inline bool MUTE_SE = true;

  // Statistics of the current draw pass, kept while COUNT_ENABLE is on.
  static inline int drawImageCount_ = 0;
  static inline int drawStringCount_ = 0;
  static inline int drawShapeCount_ = 0;
  static inline int drawImageArea_ = 0;
  static inline int drawSourceImageArea_ = 0;
  static inline int createImageArea_ = 0;
  static inline int checkCount_ = 0;  // draw passes so far; images expire by it

  // Set by Init. Without a site host they have no host either, and a request fails at once.
  static inline std::string URL_RANKING, URL_REGIST_SCORE, URL_GET_SCORE, URL_DATA, URL_SITE,
      URL_SP, URL_PACKAGE, URL_VERSIONUP;
};

}  // namespace orvo
