#pragma once

#include "desktop/device/language_panel.h"
#include "desktop/device/prompt_overlay.h"
#include "engine/core/files.h"
#include "engine/system/preferences.h"
#include "framework/platform/device/device_plugin.h"

namespace desktop {

// The folder is held by another game that is running.
class FolderInUseException : public engine::IOException {
 public:
  using IOException::IOException;
  const char* TypeName() const override { return "FolderInUseException"; }
};

// Nothing says where the player's home is, so there is no folder for the saves by default.
class NoHomeFolderException : public engine::IOException {
 public:
  using IOException::IOException;
  const char* TypeName() const override { return "NoHomeFolderException"; }
};

struct DeviceOptions {
  std::string dataFolder;
  std::optional<std::string> language;  // "zh" or "en"; by default the machine's
};

// The desktop in the role of the phone. While it exists it is the installed plug-in, and it holds
// the player's folder:
//
//   saves.sqlite      the system save and the game slots
//   settings.sqlite   the chosen language and other small values; one that cannot be used is put
//                     aside as settings.damaged-<date>-<time>.sqlite (or unreadable, not-a-file),
//                     and the game starts with the defaults
//   Android/          the framework's own files
//   brantel/          shared pictures
//
// Ads, vibration, notifications, the web view and the companion application have nothing to talk
// to here, and keep the plug-in's "not available" answers.
class DesktopDevice : public orvo::DevicePlugin {
 public:
  // Fails with a message for the player when the folder or the saves file is unusable
  // (UnusableStoreException names the file), or another game has the folder.
  explicit DesktopDevice(DeviceOptions options);
  ~DesktopDevice() override;

  // $XDG_DATA_HOME/vantorra, by default ~/.local/share/vantorra. Without a home, or with one that
  // is no full path, it throws NoHomeFolderException: the saves would land wherever the game was
  // started from, and the next start from elsewhere would not find them.
  static std::string DefaultDataFolder();
  std::string PictureFolder() const;

  // Facts and services (desktop_device.cpp).
  std::string GetRelease() override;
  std::string GetPackageName() override;
  orvo::DeviceLocale GetDefaultLocale() override;
  std::string GetDefaultTimeZone() override;
  int GetUtcOffset(const std::string& timeZone) override;
  int64_t FreeMemory() override;
  orvo::BatteryInfo GetBatteryInfo() override;
  bool IsNetworkReachable() override;
  orvo::Size GetAppSize() override;
  float GetScaleRatio(int width, int height) override;

  void PutPreference(const std::string& key, orvo::ByteView data) override;
  std::optional<orvo::Bytes> GetPreference(const std::string& key) override;
  orvo::PackedStrings GetPreferenceKeys() override;
  void RemovePreference(const std::string& key) override;
  void BeginPreferenceTransaction() override;
  void CommitPreferenceTransaction() override;
  void RollbackPreferenceTransaction() override;

  bool SaveToSd(const std::string& file, orvo::ByteView data) override;
  void Share(const std::string& text, const std::string& url,
             const std::string& picturePath) override;
  void SetClockTime(int64_t time, int precision) override;
  int64_t GetClockTime() override;
  void OpenUrl(const std::string& url) override;
  void LaunchMailer(const std::string& subject, const std::string& text) override;

  // Dialogs (desktop_dialogs.cpp).
  int ShowDialog(int kind, const std::string& title, const std::string& message,
                 const std::optional<std::string>& buttons, int preselected) override;
  std::string ImeOnBlock(const std::string& text, int displayMode, int inputMode) override;
  orvo::PackedStrings ShowInputPanel(const orvo::InputPanelRequest& request) override;
  void StartInputPanel(const orvo::InputPanelRequest& request) override;
  bool IsInputPanelFinish() override;
  orvo::PackedStrings GetInputPanelResult() override;
  void StartLanguagePanel(const orvo::LanguagePanelRequest& request) override;
  bool IsLanguagePanelFinish() override;
  orvo::PackedStrings GetLanguagePanelResult() override;
  void ShowToast(const std::string& text, int duration) override;

 protected:
  const PromptOverlay& Overlay() const { return overlay_; }

 private:
  DeviceOptions options_;
  engine::files::Lock folderLock_;
  engine::PreferenceStore saves_;
  std::optional<engine::PreferenceStore::Transaction> savesTransaction_;

  PromptOverlay overlay_;
  orvo::Shared<Prompt> inputPanel_;
  std::optional<LanguagePanel> languagePanel_;

  int64_t clockOffset_ = 0;  // from the monotonic clock to the service's, in milliseconds
  orvo::BatteryInfo battery_;
  int64_t nextBatteryReading_ = 0;
};

}  // namespace desktop
