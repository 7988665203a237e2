#include "game/util/lib/lib.h"

#include "engine/system/debug_log.h"
#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/base/settings.h"
#include "framework/io/http.h"
#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/menus/sub_form.h"
#include "game/screens/startup/title_form.h"

namespace game {
namespace {

constexpr int GC_PAUSE_MILLIS = 100;

std::string serverBase;
FixedArray<int64_t, 10> freeMemoryMarks;

Ptr<TitleForm> FindTitleScreen() {
  return Lib::apdat_ ? Lib::apdat_->frmTitle_.get() : nullptr;
}

std::string_view GetPlatformFolder() {
  switch (Config::APPLI_TYPE) {
    case Config::APPLI_TYPE_ANDROID: return "android";
    case Config::APPLI_TYPE_DOCOMO: return "docomo";
    case Config::APPLI_TYPE_SOFTBANK: return "softbank";
    default: return "";
  }
}

}  // namespace

void Lib::Setup(AppData& apdat) {
  apdat_ = &apdat;
  DrawCommaNumSeb_ = -1;
  ClearCornerImages();
  ResetFrameSkip();
  ResetRandom();
}

void Lib::LoadCount() {
  if (const Ptr<TitleForm> title = FindTitleScreen()) title->loadCount_++;
}

void Lib::LoadEnd() {
  if (const Ptr<TitleForm> title = FindTitleScreen()) title->loadCount_ = title->loadMax_.load();
}

void Lib::ShowDialog(const std::string& str) {
  Dialog::Show(Dialog::TYPE_INFO, "错误", str);
}

Shared<SubForm> Lib::CreateTutorial(const std::string& text) {
  return SubForm::MakeDialog(LT("※教程<br><0>", text));
}

void Lib::Log(std::string_view str) {
  if (Config::DEBUG) engine::WriteDebugLog(str);
}

void Lib::Log(int64_t val) {
  Log(std::to_string(val));
}

void Lib::Gc() {
  JSystem::Gc();
  JThread::Sleep(GC_PAUSE_MILLIS);
}

void Lib::MeasureMemory(int id, const std::optional<std::string>& log) {
  if (log) {
    Gc();
    const int64_t used = freeMemoryMarks[id] - JRuntime::GetRuntime().FreeMemory();
    orvo::Log::Info(fmt::format("{}{:5}.{:02}k", log->empty() ? "" : *log + " : ", used / 1024,
                                std::abs(used) % 1024 * 100 / 1024));
  }

  Gc();
  freeMemoryMarks[id] = JRuntime::GetRuntime().FreeMemory();
}

std::string Lib::GetNotesUrl() {
  return fmt::format("{}/android/policy/{}app_gm{}_kiyaku.html",
                     WithScheme(Settings::Current().siteHost), Language::Japanese() ? "" : "en/",
                     Config::PID);
}

void Lib::OpenNotesPage(Ptr<FormBase> form) {
  const std::string url = GetNotesUrl();
  const bool opened = HasHost(url) && Canvas::OpenBrowser(url);
  if (!opened && form) form->Push(SubForm::MakeDialog(LT("通信失败")));
}

void Lib::SetHost(const std::string& host) {
  serverBase = WithScheme(host) + "/";
}

const std::string& Lib::GetHost() {
  return serverBase;
}

Bytes Lib::ConnectPHP(const std::string& cgi) {
  if (serverBase.empty()) throw InvalidOperationException("the game server has not been set");
  return Http::Connect(
      fmt::format("{}{}/gm{}/cgi/{}", serverBase, GetPlatformFolder(), Config::PID, cgi));
}

}  // namespace game
