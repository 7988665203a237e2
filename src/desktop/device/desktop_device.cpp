#include "desktop/device/desktop_device.h"

#include <SDL.h>
#include <fmt/chrono.h>

#include <ctime>

#include "engine/core/printable.h"
#include "engine/system/clock.h"
#include "engine/system/data_folder.h"
#include "engine/system/machine.h"
#include "engine/window/window.h"
#include "framework/base/log.h"
#include "framework/base/settings.h"
#include "framework/base/text/string_util.h"
#include "framework/base/text/url_coding.h"
#include "framework/io/errors.h"
#include "framework/locale/translate.h"
#include "framework/platform/device/process_state.h"
#include "framework/platform/device/string_list.h"

namespace desktop {
namespace {

using namespace orvo;

// Sharing finds the picture folder by cutting the data path at this name, as it does on a phone.
constexpr const char* FRAMEWORK_FOLDER = "/Android";
constexpr const char* PICTURE_FOLDER = "/brantel";
constexpr const char* SAVES_FILE = "/saves.sqlite";
constexpr const char* SETTINGS_FILE = "/settings.sqlite";
constexpr const char* JOURNAL_SUFFIX = "-journal";  // SQLite's, beside its file
constexpr int MOST_SETTINGS_ASIDE = 1000;           // of one kind in one second
constexpr int BATTERY_READING_MILLIS = 30000;

using UnusableStore = engine::UnusableStoreException;
using Problem = UnusableStore::Problem;

int64_t MonotonicMillis() {
  return engine::Clock::MonotonicMicros() / 1000;
}

engine::files::Lock LockFolder(const std::string& folder) {
  engine::files::CreateFolder(folder);
  std::optional<engine::files::Lock> lock = engine::files::Lock::Take(folder);
  if (!lock) {
    throw FolderInUseException("another Vantorra is already running with the saves in " + folder);
  }
  return std::move(*lock);
}

// settings.damaged-20261229-131500.sqlite beside it, or with -2 and so on when that name is taken:
// an earlier one is never replaced.
std::string PutAside(const std::string& path, Problem problem) {
  const std::time_t now = engine::Clock::NowMillis() / 1000;
  std::tm local{};
  localtime_r(&now, &local);
  const std::string folder = path.substr(0, path.rfind('/'));
  const std::string name = StringUtil::ReplaceEach(UnusableStore::NameOf(problem), " ", "-");
  const std::string stem = fmt::format("{}/settings.{}-{:%Y%m%d-%H%M%S}", folder, name, local);

  for (int copy = 1; copy <= MOST_SETTINGS_ASIDE; ++copy) {
    std::string aside = copy == 1 ? stem + ".sqlite" : fmt::format("{}-{}.sqlite", stem, copy);
    if (!engine::files::Rename(path, aside)) continue;

    // A journal left beside the file is its own, and would be rolled into the new one.
    const std::string journal = path + JOURNAL_SUFFIX;
    if (engine::files::Exists(journal)) engine::files::Rename(journal, aside + JOURNAL_SUFFIX);
    return aside;
  }
  throw engine::IOException(path + ": every name to put it aside under is taken");
}

// The settings hold nothing that a game needs, so one that cannot be used does not keep the player
// from the saves: it is put aside, and the game starts with the default settings. The player hears
// of it on standard error and in a notice; the saves are not touched.
void OpenSettings(const std::string& folder, PromptOverlay& overlay) {
  const std::string path = folder + SETTINGS_FILE;
  try {
    engine::Preferences::Open(path);
    return;
  } catch (const UnusableStore& unusable) {
    try {
      const std::string aside = PutAside(path, unusable.GetProblem());
      engine::Preferences::Open(path);
      fmt::print(stderr,
                 "vantorra: {}; it is now {}, and the game starts with the default settings\n",
                 engine::Printable(unusable.Message()), engine::Printable(aside));
      overlay.ShowToastOnceShown([aside] {
        return LT("设置文件无法使用，游戏以默认设置启动。原来的文件已改名为 <0>",
                  aside + Language::NO_TRANSLATION_MARK);
      });
    } catch (const std::exception& error) {
      engine::Preferences::Open(engine::PreferenceStore::IN_MEMORY);
      fmt::print(stderr,
                 "vantorra: {}; it cannot be put aside ({}), so the game starts with the default "
                 "settings and does not keep them\n",
                 engine::Printable(unusable.Message()), engine::Printable(MessageOf(error)));
      overlay.ShowToastOnceShown(
          [] { return LT("设置文件无法使用，游戏以默认设置启动，设置不会被保存。"); });
    }
  }
}

// "zh_CN.UTF-8" gives zh and CN.
DeviceLocale MachineLocale() {
  const std::string name = engine::machine::LocaleName();
  const Array<std::string> parts = StringUtil::Split(name.substr(0, name.find_first_of(".@")), "_");
  if (parts.Length() < 2) return {name.starts_with("zh") ? "zh" : "en", "US"};
  return {parts[0], parts[1]};
}

// A machine without a battery is full and on the mains.
BatteryInfo ReadBattery() {
  int percent = -1;
  const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
  return {.state = state == SDL_POWERSTATE_CHARGING ? BatteryInfo::CHARGING : 0,
          .level = percent < 0 ? 100 : percent};
}

}  // namespace

DesktopDevice::DesktopDevice(DeviceOptions options)
    : options_(std::move(options)),
      folderLock_(LockFolder(options_.dataFolder)),
      saves_(options_.dataFolder + SAVES_FILE) {
  OpenSettings(options_.dataFolder, overlay_);
  engine::DataFolder::Set(options_.dataFolder + FRAMEWORK_FOLDER);
  ResetProcessState();

  Install(this);
  engine::MainLoop::SetOverlay(&overlay_);
}

DesktopDevice::~DesktopDevice() {
  engine::MainLoop::SetOverlay(nullptr);
  Install(nullptr);
  engine::Preferences::Open(engine::PreferenceStore::IN_MEMORY);
}

std::string DesktopDevice::DefaultDataFolder() {
  const char* dataHome = SDL_getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return fmt::format("{}/vantorra", dataHome);

  const char* home = SDL_getenv("HOME");
  if (!home || home[0] == '\0') throw NoHomeFolderException("HOME is not set");
  if (home[0] != '/') throw NoHomeFolderException(fmt::format("HOME is not a full path: {}", home));
  return fmt::format("{}/.local/share/vantorra", home);
}

std::string DesktopDevice::PictureFolder() const {
  const std::string& path = engine::DataFolder::Path();
  return path.substr(0, path.rfind(FRAMEWORK_FOLDER)) + PICTURE_FOLDER;
}

// The game lays itself out for the phone's version; a recent one has no system keys to avoid.
std::string DesktopDevice::GetRelease() {
  return "7.0";
}

std::string DesktopDevice::GetPackageName() {
  return Settings::Current().packageName;
}

// The framework's code for its local language is ja-JP, and in this game that language is Chinese.
DeviceLocale DesktopDevice::GetDefaultLocale() {
  DeviceLocale locale =
      options_.language ? DeviceLocale{*options_.language, "US"} : MachineLocale();
  if (locale.language == "zh") return {"ja", "JP"};
  if (locale.language == "ja") return {"en", locale.country};
  return locale;
}

std::string DesktopDevice::GetDefaultTimeZone() {
  return engine::machine::TimeZoneName();
}

int DesktopDevice::GetUtcOffset(const std::string& timeZone) {
  return engine::machine::StandardUtcOffset(timeZone).value_or(0);
}

int64_t DesktopDevice::FreeMemory() {
  return engine::machine::FreeMemory();
}

// The map screen asks in every frame, and the answer takes a trip to the system.
BatteryInfo DesktopDevice::GetBatteryInfo() {
  if (MonotonicMillis() >= nextBatteryReading_) {
    battery_ = ReadBattery();
    nextBatteryReading_ = MonotonicMillis() + BATTERY_READING_MILLIS;
  }
  return battery_;
}

bool DesktopDevice::IsNetworkReachable() {
  return engine::machine::HasNetwork();
}

Size DesktopDevice::GetAppSize() {
  const engine::Window& window = Deref(engine::Window::Current());
  return {window.Width(), window.Height()};
}

float DesktopDevice::GetScaleRatio(int width, int height) {
  const Size window = GetAppSize();
  return std::min(window.width * 100.0f / width, window.height * 100.0f / height);
}

void DesktopDevice::PutPreference(const std::string& key, ByteView data) {
  Permitted([&] { saves_.Put(key, data); });
}

std::optional<Bytes> DesktopDevice::GetPreference(const std::string& key) {
  return saves_.Get(key);
}

PackedStrings DesktopDevice::GetPreferenceKeys() {
  const Array<std::string> keys = saves_.Keys();
  return native::StringUtil::Pack({keys.begin(), keys.end()});
}

void DesktopDevice::RemovePreference(const std::string& key) {
  Permitted([&] { saves_.Remove(key); });
}

void DesktopDevice::BeginPreferenceTransaction() {
  Permitted([&] { savesTransaction_.emplace(saves_); });
}

// The transaction is over whether or not the commit succeeded.
void DesktopDevice::CommitPreferenceTransaction() {
  if (!savesTransaction_) throw IOException("no transaction of the saves is open");
  const ScopeExit end([&] { savesTransaction_.reset(); });
  Permitted([&] { savesTransaction_->Commit(); });
}

void DesktopDevice::RollbackPreferenceTransaction() {
  savesTransaction_.reset();
}

bool DesktopDevice::SaveToSd(const std::string& file, ByteView data) {
  try {
    engine::files::Write(PictureFolder() + "/" + file, data);
    return true;
  } catch (const std::exception& error) {
    Log::Info(error);
    return false;
  }
}

// There is no share sheet: the player is told where the picture is, or finds the text ready to
// paste.
void DesktopDevice::Share(const std::string& text, const std::string& url,
                          const std::string& picturePath) {
  if (!picturePath.empty()) {
    return ShowToast(LT("图片已保存到 <0>", picturePath + Language::NO_TRANSLATION_MARK), 0);
  }
  SDL_SetClipboardText((HasHost(url) ? text + "\n" + url : text).c_str());
  ShowToast(LT("已复制到剪贴板。"), 0);
}

void DesktopDevice::SetClockTime(int64_t time, int /*precision*/) {
  clockOffset_ = time - MonotonicMillis();
}

int64_t DesktopDevice::GetClockTime() {
  return MonotonicMillis() + clockOffset_;
}

// Links also come from the service, so only web pages are opened.
void DesktopDevice::OpenUrl(const std::string& url) {
  const bool isWebPage =
      (url.starts_with("http://") || url.starts_with("https://")) && HasHost(url);
  if (!isWebPage || SDL_OpenURL(url.c_str()) != 0) ShowToast(LT("无法打开这个网页。"), 0);
}

void DesktopDevice::LaunchMailer(const std::string& subject, const std::string& text) {
  const std::string url = fmt::format("mailto:?subject={}&body={}", URLEncoder::EscapeData(subject),
                                      URLEncoder::EscapeData(text));
  if (SDL_OpenURL(url.c_str()) != 0) ShowToast(LT("无法打开邮件程序。"), 0);
}

}  // namespace desktop
