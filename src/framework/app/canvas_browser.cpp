/*
 * Opens a web address on behalf of any thread. The address is first converted if it is a store
 * link that this build cannot follow, then the UI thread announces it to the forms, notes the
 * frame and hands it to the platform with the language added. True means that no step threw, not
 * that a page has loaded.
 */
#include <regex>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/app/screens/form_manager_base.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/settings.h"
#include "framework/base/text/string_ex.h"
#include "framework/locale/language.h"
#include "framework/platform/device/orvo_plugin.h"
#include "framework/platform/service/orvo_base.h"

namespace orvo {
namespace {

// The first application of that package in the player's language, else the first in any.
std::optional<GameAppli> FindOtherStoreApp(const std::string& package) {
  std::optional<GameAppli> found;
  for (const GameAppli& app : OrvoBase::GetInstance().GetAppList(false, false)) {
    const bool samePackage = StringEx::EqualsIgnoreCase(app.AndPkg, package) ||
                             StringEx::EqualsIgnoreCase(app.IOSPkg, package);
    // The converted link is built from IOSId, so an entry without one is of no use.
    if (app.IOSId.empty() || !samePackage) continue;

    // Only Japanese or not is compared: an English entry suits every player whose language is not
    // Japanese.
    if ((app.Language == "ja") == Language::Japanese()) return app;
    if (!found) found = app;
  }
  return found;
}

// The build for the other platform cannot follow a link into this platform's store. None when a
// debug build finds no counterpart.
std::optional<std::string> ConvertStoreLink(const std::string& url) {
  static const std::regex STORE_LINK(R"(market://details\?id=([\w.]+))");
  std::smatch link;
  if (Config::APPLI_TYPE != Config::APPLI_TYPE_IOS || !std::regex_search(url, link, STORE_LINK)) {
    return url;
  }

  const std::optional<GameAppli> app = FindOtherStoreApp(link[1]);
  if (!app && Config::DEBUG) {
    Dialog::Show(Dialog::TYPE_ERROR, "OpenBrowser",
                 "「" + link.str(1) + "」转换为AppleID失败。\n请确认是否登录为共有DB。");
    return std::nullopt;
  }
  // A Japanese entry with id 123 gives the path "/jp/app/id123?mt=8"; other languages leave out
  // "/jp".
  return fmt::format("{}{}/app/id{}?mt=8", WithScheme(Settings::Current().otherStoreHost),
                     app && app->Language == "ja" ? "/jp" : "", app ? app->IOSId : "");
}

std::string WithLanguage(std::string url) {
  const std::string query = (Contains(url, "?") ? "&_lh=" : "?_lh=") + Language::GetLanguageCode();
  // The query must precede a fragment: "page?a=1#top" becomes "page?a=1&_lh=en#top" for the code
  // "en". With no '#', rfind returns npos and the minimum picks the end.
  return url.insert(std::min(url.rfind('#'), url.size()), query);
}

}  // namespace

bool Canvas::OpenBrowser(const std::string& url) {
  try {
    const std::optional<std::string> address = ConvertStoreLink(url);
    if (!address) return false;

    IApplication& app = *IApplication::GetCurrentApp();
    // Waits for the work, so the captured locals outlive it and its errors reach the catch below.
    app.RunOnUiThread([&] {
      FormManagerBase::ProcessEvent(AppEventType::Browser, {*address});
      lastOpenBrowserFrame_ = app.GetTotalFrames();
      OrvoPlugin::OpenUrl(WithLanguage(*address));
    });
    return true;
  } catch (const std::exception&) {
    Log::Info("浏览器启动失败。" + url);
    return false;
  }
}

}  // namespace orvo
