/*
 * Applies a game's overrides to the build switches and derives the service addresses from them.
 * Create has to run before Init, because Init builds fixed strings from PID, APPLI_NAME and
 * APPLI_TYPE, and later changes to those do not reach the addresses.
 */
#include "framework/base/config.h"

#include "engine/system/preferences.h"
#include "framework/app/application.h"
#include "framework/base/settings.h"
#include "framework/base/text/string_util.h"
#include "framework/locale/language.h"

namespace orvo {
namespace {

// In the editor a developer can try the build of another language.
void EmulateBuild() {
  // Without a stored value none of the comparisons match and LANGUAGE stays as it is.
  const std::optional<std::string> build = engine::Preferences::GetString("BUILD_EMULATION");
  if (build == "mu") Config::LANGUAGE = Language::UNDECIDED;
  if (build == "ja") Config::LANGUAGE = Language::LOCAL;
  if (build == "en") Config::LANGUAGE = Language::ENGLISH;
}

std::string SitePath() {
  std::string path = Config::APPLI_TYPE == Config::APPLI_TYPE_IOS ? "/iphone/" : "/android/";
  if (path == "/android/" && Config::BUILD_TYPE == Config::BUILD_TYPE_AMAZON) path += "amazon/";
  if (!Language::Japanese()) path += "en/";
  // For an Amazon build on Android with PID 25 and a language other than Japanese this gives
  // "/android/amazon/en/?pid=25&from=on50".
  return fmt::format("{}?pid={}&from=on50", path, Config::PID);
}

}  // namespace

void Config::Create(const std::function<void()>& overrides) {
  if (!overrides) return;

  const int platform = APPLI_TYPE;
  overrides();
  APPLI_TYPE = platform;

  // Runs after the overrides, so they can switch it off through ZUNO_EDITOR, and an emulated
  // language wins over theirs.
  if (ZUNO_EDITOR) EmulateBuild();
}

void Config::Init() {
  const Settings& settings = Settings::Current();
  const std::string site = WithScheme(settings.siteHost);
  const std::string base = fmt::format("{}/{}/gm{}/", site, settings.accessSegment, PID);
  // On iOS the two parent steps leave gm{PID} and the segment before it, so the scripts come from
  // a cgi folder.
  const std::string scripts = APPLI_TYPE == APPLI_TYPE_IOS ? base + "../../cgi/" : base;
  const std::string query = fmt::format("?&pid={}", PID);

  URL_RANKING = scripts + "ranking.php" + query;
  URL_REGIST_SCORE = scripts + "regist_score.php" + query;
  URL_GET_SCORE = scripts + "get_score.php" + query;
  URL_DATA = base + "903/";
  URL_SP = base + "save.php" + query;
  URL_PACKAGE = base + APPLI_NAME + ".jar";
  URL_SITE = site + SitePath();
}

std::string Config::GetPlatform() {
  const Ptr<IApplication> app = IApplication::GetCurrentApp();
  return app ? app->GetProperty("microedition.platform").value_or("") : "";
}

std::string Config::ConvertExtension(std::string_view file) {
  // Types 1 to 3 are converted; DoCoMo, 0, keeps its file names.
  if (APPLI_TYPE < APPLI_TYPE_SOFTBANK || APPLI_TYPE > APPLI_TYPE_IOS) return std::string(file);

  const char* sound = APPLI_TYPE == APPLI_TYPE_SOFTBANK ? ".spf" : ".ogg";
  return StringUtil::Replace(StringUtil::Replace(file, ".gif", ".png"), ".mld", sound);
}

}  // namespace orvo
