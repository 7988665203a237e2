/*
 * Fills the framework's Config with the product's fixed values and with debug switches derived
 * from two flags, then builds the addresses that come from the settings. Apply has to run after
 * DEBUG, PTW and UID are chosen: it copies them once, and later changes to them do not reach
 * Config.
 */
#include "game/screens/startup/my_config.h"

#include "framework/base/config.h"
#include "framework/base/settings.h"
#include "framework/locale/language.h"

namespace game {
namespace {

void ApplyProduct() {
  Config::ZUNO_EDITOR = false;
  Config::LANGUAGE = Language::LOCAL;
  Config::PID = 113;
  Config::PID_NAME = "cGlk";
  Config::APPLI_NAME = "Vantorra_ja";
  Config::OUTPUT_CSV_NAME = "Orvo Service";
  Config::UID = MyConfig::UID;

  Config::LOWDEPTH_TEST = false;
  Config::FULLSCREEN = false;
  Config::LOCALIZE_FONT_SCALE = false;
  Config::ICLOUD = false;
  Config::FPS_UNLIMITED = false;
  Config::ADMOB_ENABLE = false;
  Config::AD_SIZE = 0;
  Config::AD_UNIT_ID = "";
}

void ApplyDebugSwitches() {
  const bool debug = MyConfig::DEBUG;
  Config::DEBUG = debug;
  Config::PTW = MyConfig::PTW;
  Config::COUNT_ENABLE = debug;
  Config::PRINT = debug;
  Config::DEBUG_CMD = debug;
  Config::DEBUG_CMD_DEV = debug;
  Config::DEBUG_FAST = debug;
  Config::SHOW_FPS = debug;
  MyConfig::EMULATOR_TOUCH = debug;

  // With DEBUG and PTW both set, these aids stay off while the switches above stay on; without
  // DEBUG, PTW makes no difference to them.
  const bool aids = debug && !MyConfig::PTW;
  Config::USE_UNUSE_CHECK = aids;
  Config::SHOW_DEBUG = aids;
  Config::MUTE_SE = aids;
  Config::SHOW_GUIDEPOINT = aids;
  Config::DEBUG_SLOW = aids;
  Config::DEBUG_MONEYUP = aids;

  Config::TRACE_URL = true;
  Config::DEBUG_UID = true;
  Config::DEBUG_SEND_SC = false;
  Config::SHOW_MEM = false;
}

}  // namespace

void MyConfig::Apply() {
  ApplyProduct();
  ApplyDebugSwitches();

  const Settings& settings = Settings::Current();
  DIDIVUR_TWITTER_URL = settings.mascotUrl;
  // Reads PID and LANGUAGE back from Config, so ApplyProduct must come first; its values give
  // gid=113 and lh=ja.
  SHARE_URL = fmt::format("{}/?gid={}&lh={}", WithScheme(settings.shareHost), Config::PID,
                          Config::LANGUAGE == Language::LOCAL ? "ja" : "en");
}

}  // namespace game
