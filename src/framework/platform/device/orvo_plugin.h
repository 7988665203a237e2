#pragma once

#include "framework/platform/device/device_plugin.h"

namespace orvo {

// What a panel answered; the items may be none. See DevicePlugin.
using PanelResult = Array<std::optional<std::string>>;

// The gateway to the device. Any thread may call it: the work runs on the UI thread while the
// caller waits. Off the device (see Config::OnDevice) the answers are fixed.
class OrvoPlugin {
 public:
  // Element 0 of the language panel's result, when it is not the index of a language.
  static constexpr int LANGUAGE_PANEL_CUSTOM_PACK = -1;
  static constexpr int LANGUAGE_PANEL_TEMPLATE = -2;
  static constexpr int LANGUAGE_PANEL_WEB_PAGE = -3;

  static void Init(int language, bool log);
  static void Finish();

  // Device and display (plugin_display.cpp). Sizes are pixels at the rendering resolution.
  static std::string GetRelease();
  static std::string GetReleaseNumber();
  static std::string GetPackageName();
  static int GetZunoVarsion();
  static bool IsTablet();
  static bool IsWeakDrawDevice() { return false; }
  static bool SupportsDepth24();
  static BatteryInfo GetBatteryInfo();
  static bool IsNetworkReachable();
  static int GetSystemBarHeight();
  static int GetStatusBarHeight();
  static int GetStatusBarPosition();
  static void Fullscreen(bool enable);
  static bool IsFullscreen();
  // The screen's, frozen while a text panel is open.
  static int GetWidth();
  static int GetHeight();
  static int GetAppWidth();
  static int GetAppHeight();
  // Every frame: follows a turned device.
  static void UpdateAppSize();
  static void ResetResolution();
  static float GetScaleRatio(int width, int height);

  // Dialogs (plugin_dialogs.cpp). `buttons` are labels joined with ","; `preselected` is the
  // Dialog::Button that confirming presses, or 0 for the first.
  static int ShowDialog(int type, const std::string& title, const std::string& message,
                        const std::optional<std::string>& buttons, int preselected = 0);
  static std::string ImeOnBlock(const std::string& text, int displayMode, int inputMode);
  static PanelResult ShowFepPanel(const InputPanelRequest& request);
  static void StartFepPanel(const InputPanelRequest& request);
  static bool IsFepPanelFinish();
  static PanelResult GetFepPanelResult();
  static void StartLanguagePanel(const LanguagePanelRequest& request);
  static bool IsLanguagePanelFinish();
  static PanelResult GetLanguagePanelResult();
  static void ShowToast(const std::string& text, int duration = 0);

  // Services (plugin_services.cpp).
  static void PutPreference(const std::string& key, ByteView data);
  static std::optional<Bytes> GetPreference(const std::string& key);
  static Array<std::string> GetPreferenceKeys();
  static void RemovePreference(const std::string& key);
  // See DevicePlugin; RecordStore::Transaction is the way to use them.
  static void BeginPreferenceTransaction();
  static void CommitPreferenceTransaction();
  static void RollbackPreferenceTransaction();
  // "{date}" in the name becomes the time. Returns the name, if the device saved the picture.
  static std::optional<std::string> SaveToSd(const std::string& file, ByteView data);
  static std::optional<std::string> SaveToTmpCaptureDirectory(const std::string& file,
                                                              ByteView data);
  static void DeleteTmpCaptureDirectory();
  static void Share(const std::string& text, const std::string& url,
                    const std::string& picturePath);
  static void OpenUrl(const std::string& url);
  static void SetClockTime(int64_t time, int precision);
  static int64_t GetClockTime();
  static void CancelNotifications(bool shown, bool alarms);
  static std::optional<std::string> GetGCMRegistrationId();
  static Array<std::string> GetNotificationData();
  static void RemoveNotificationData();
  static int GetNotificationFilter();
  static void SetNotificationBackground(bool enable);
  static void Vibrator(const Array<int64_t>& pattern);
  // The value of one key of the referrer, or all of it.
  static std::optional<std::string> GetInstallReferrer(
      const std::optional<std::string>& key = std::nullopt);
  static bool CloseOrvoClub();
};

}  // namespace orvo
