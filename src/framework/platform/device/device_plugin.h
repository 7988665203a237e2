#pragma once

#include "framework/base/prelude.h"

namespace orvo {

// A list of texts packed into one; see native::StringUtil.
using PackedStrings = std::optional<std::string>;

struct InputPanelRequest {
  std::string title;
  std::string text;
  int mode = 0;
  std::string positive;  // the labels of the two buttons
  std::string negative;
  int maxLength = 0;
};

struct LanguagePanelRequest {
  enum Mode { MODE_NORMAL, MODE_DOWNLOAD_FAILED, MODE_NO_TEMPLATES };

  Array<std::string> languages;
  int index = 0;  // the current one
  std::string customPackLocation;
  int mode = 0;
};

struct BatteryInfo {
  static constexpr int CHARGING = 2;

  int state = 0;
  int level = 0;  // percent
};

struct DeviceLocale {
  std::string language;
  std::string country;
};

// Work that the device does in the background.
class DeviceWorker {
 public:
  virtual ~DeviceWorker() = default;
  virtual bool IsRunning() = 0;
  virtual std::optional<std::string> GetResult() = 0;
};

class DeviceBanner {
 public:
  virtual ~DeviceBanner() = default;
  virtual void Start() = 0;
  virtual bool IsStart() = 0;
  virtual bool IsLoad() = 0;
  virtual int GetAdHeight() = 0;
};

// Everything that the framework asks of the device. It is called on the UI thread only, through
// OrvoPlugin and its siblings. What a device may lack answers "not available" by default.
class DevicePlugin {
 public:
  virtual ~DevicePlugin() = default;

  // Before the application starts. The caller keeps the plug-in alive.
  static void Install(DevicePlugin* plugin);
  static DevicePlugin& Current();

  virtual void Init(int /*language*/, bool /*log*/) {}
  virtual void Finish() {}

  // Facts. Sizes are device pixels.
  virtual std::string GetRelease() = 0;
  virtual std::string GetPackageName() = 0;
  virtual DeviceLocale GetDefaultLocale() = 0;
  virtual std::string GetDefaultTimeZone() = 0;
  virtual int GetUtcOffset(const std::string& timeZone) = 0;
  virtual int64_t FreeMemory() = 0;
  virtual BatteryInfo GetBatteryInfo() = 0;
  virtual bool IsNetworkReachable() = 0;
  virtual Size GetAppSize() = 0;
  // In percent, for content designed at that size.
  virtual float GetScaleRatio(int width, int height) = 0;
  virtual bool IsTablet() { return false; }
  virtual int GetSystemBarHeight() { return 0; }
  virtual int GetStatusBarHeight() { return 0; }
  // With 0, touches are shifted by the status bar.
  virtual int GetStatusBarPosition() { return 1; }
  virtual std::string GetGlExtensions() { return "GL_OES_depth24"; }
  virtual void Fullscreen(bool /*enable*/) {}

  // Dialogs; see Dialog for the kinds and buttons. The Show forms block, the Start forms are
  // polled. A text panel's result is the positive label (none for the negative button) and the
  // text. `preselected` is the Dialog::Button that confirming presses, or 0 for the first.
  virtual int ShowDialog(int kind, const std::string& title, const std::string& message,
                         const std::optional<std::string>& buttons, int preselected) = 0;
  virtual std::string ImeOnBlock(const std::string& text, int displayMode, int inputMode) = 0;
  virtual PackedStrings ShowInputPanel(const InputPanelRequest& request) = 0;
  virtual void StartInputPanel(const InputPanelRequest& request) = 0;
  virtual bool IsInputPanelFinish() = 0;
  virtual PackedStrings GetInputPanelResult() = 0;
  virtual void StartLanguagePanel(const LanguagePanelRequest& request) = 0;
  virtual bool IsLanguagePanelFinish() = 0;
  virtual PackedStrings GetLanguagePanelResult() = 0;
  virtual void ShowToast(const std::string& text, int duration) = 0;

  // The store that holds the saves. A failed write throws.
  virtual void PutPreference(const std::string& key, ByteView data) = 0;
  virtual std::optional<Bytes> GetPreference(const std::string& key) = 0;
  virtual PackedStrings GetPreferenceKeys() = 0;
  virtual void RemovePreference(const std::string& key) = 0;
  // Between the beginning and the commit, the writes are one: a crash keeps all of them or none.
  // Reads see them. A rollback, also after a failed commit or with none open, forgets them. A
  // device without transactions writes each at once.
  virtual void BeginPreferenceTransaction() {}
  virtual void CommitPreferenceTransaction() {}
  virtual void RollbackPreferenceTransaction() {}

  // Pictures.
  virtual bool SaveToSd(const std::string& file, ByteView data) = 0;
  virtual void Share(const std::string& /*text*/, const std::string& /*url*/,
                     const std::string& /*picturePath*/) {}

  virtual void SetClockTime(int64_t time, int precision) = 0;
  virtual int64_t GetClockTime() = 0;

  // Notifications.
  virtual void CancelNotifications(bool /*shown*/, bool /*alarms*/) {}
  virtual std::optional<std::string> GetGCMRegistrationId() { return std::nullopt; }
  virtual Array<std::string> GetNotificationData() { return {}; }
  virtual void RemoveNotificationData() {}
  virtual int GetNotificationFilter() { return 0; }
  virtual void SetNotificationBackground(bool /*enable*/) {}

  // Other applications.
  virtual void OpenUrl(const std::string& /*url*/) {}
  virtual void LaunchMailer(const std::string& /*subject*/, const std::string& /*text*/) {}
  virtual bool CloseOrvoClub() { return false; }
  virtual std::optional<std::string> GetInstallReferrer() { return std::nullopt; }
  virtual void Vibrator(const Array<int64_t>& /*pattern*/) {}

  // The game's own side.
  virtual void InitGame(int /*language*/, bool /*log*/) {}
  virtual void FinishGame() {}
  virtual Shared<DeviceWorker> LaunchBonusFlowAsync(const std::string& /*data*/,
                                                    int /*requestCode*/) {
    return nullptr;
  }

  // The embedded web view.
  virtual void CreateWebBox() {}
  virtual void SetWebBoxRect(Rect /*area*/) {}
  virtual void LoadWebBoxUrl(const std::string& /*url*/) {}
  virtual bool IsWebBoxVisible() { return false; }
  virtual void SetWebBoxVisible(bool /*visible*/) {}
  virtual void DisposeWebBox() {}

  // Ads.
  virtual Shared<DeviceBanner> CreateAdMobView(int /*sizeCode*/, const std::string& /*unitId*/) {
    return nullptr;
  }
  virtual void RemoveAdMobView() {}
};

}  // namespace orvo
