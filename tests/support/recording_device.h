/*
 * Plays the phone's side of the framework with fixed values and with public fields, which a test
 * can change at any time since they are read anew at each call. Calls that would show or send
 * something are written down by Note() instead. Constructing the device installs it and destroying
 * it leaves no plug-in installed, so it must outlive the code that asks it, and two should not
 * overlap.
 */
#pragma once

#include <deque>
#include <map>

#include "framework/platform/device/device_plugin.h"

namespace support {

// A device that keeps everything in memory, answers as a test tells it to and notes what it was
// asked. While it exists it is the installed plug-in.
class RecordingDevice : public orvo::DevicePlugin {
 public:
  RecordingDevice() { Install(this); }
  ~RecordingDevice() override { Install(nullptr); }

  orvo::DeviceLocale locale{"ja", "JP"};
  std::string timeZone = "UTC";
  bool online = true;
  // Used up from the front, one for each dialog.
  std::deque<int> dialogAnswers;                      // without one, a dialog is cancelled
  std::deque<std::optional<std::string>> typedTexts;  // none presses the negative button
  orvo::Array<std::string> notificationData;
  std::optional<std::string> pushId;
  std::optional<std::string> referrer;

  // Open to tests both ways: filled beforehand, it is what the code finds stored.
  std::map<std::string, orvo::Bytes> preferences;
  orvo::Bytes lastPicture;
  orvo::Array<std::string> calls;  // such as "ShowDialog(3, title, message)"

  std::string GetRelease() override { return "7.1.2"; }
  std::string GetPackageName() override { return "net.brantel.vantorra"; }
  orvo::DeviceLocale GetDefaultLocale() override { return locale; }
  std::string GetDefaultTimeZone() override { return timeZone; }
  int GetUtcOffset(const std::string& zone) override;
  int64_t FreeMemory() override { return 1 << 30; }
  orvo::BatteryInfo GetBatteryInfo() override { return {.level = 100}; }
  bool IsNetworkReachable() override { return online; }
  orvo::Size GetAppSize() override;
  float GetScaleRatio(int width, int height) override;

  int ShowDialog(int kind, const std::string& title, const std::string& message,
                 const std::optional<std::string>& buttons, int preselected) override;
  std::string ImeOnBlock(const std::string& text, int, int) override { return text; }
  orvo::PackedStrings ShowInputPanel(const orvo::InputPanelRequest& request) override;
  void StartInputPanel(const orvo::InputPanelRequest& request) override;
  // StartInputPanel has its answer at once, so there is no wait for the player.
  bool IsInputPanelFinish() override { return true; }
  orvo::PackedStrings GetInputPanelResult() override { return panelResult_; }
  void StartLanguagePanel(const orvo::LanguagePanelRequest&) override {}
  bool IsLanguagePanelFinish() override { return true; }
  orvo::PackedStrings GetLanguagePanelResult() override { return ","; }
  void ShowToast(const std::string& text, int) override { Note("ShowToast", text); }

  void PutPreference(const std::string& key, orvo::ByteView data) override;
  std::optional<orvo::Bytes> GetPreference(const std::string& key) override;
  orvo::PackedStrings GetPreferenceKeys() override;
  void RemovePreference(const std::string& key) override { preferences.erase(key); }
  // Noted only: the writes are kept at once.
  void BeginPreferenceTransaction() override { Note("BeginPreferenceTransaction"); }
  void CommitPreferenceTransaction() override { Note("CommitPreferenceTransaction"); }
  // Takes nothing back: a value put after the begin stays.
  void RollbackPreferenceTransaction() override { Note("RollbackPreferenceTransaction"); }

  bool SaveToSd(const std::string& file, orvo::ByteView) override;
  // The second argument is dropped; GetClockTime() gives back the same time.
  void SetClockTime(int64_t time, int) override { clockTime_ = time; }
  int64_t GetClockTime() override { return clockTime_; }

  void CancelNotifications(bool shown, bool alarms) override {
    Note("CancelNotifications", shown, alarms);
  }
  std::optional<std::string> GetGCMRegistrationId() override { return pushId; }
  orvo::Array<std::string> GetNotificationData() override { return notificationData; }
  // Empties the field itself, so the data is handed out until the code removes it, and not after.
  void RemoveNotificationData() override { notificationData.clear(); }
  std::optional<std::string> GetInstallReferrer() override { return referrer; }
  void OpenUrl(const std::string& url) override { Note("OpenUrl", url); }

 protected:
  // Open to derived devices too. Takes what fmt can print: Note("CancelNotifications", true,
  // false) adds "CancelNotifications(true, false)".
  template <class... Arguments>
  void Note(const char* call, const Arguments&... arguments) {
    // Empty for a call without arguments, which then reads "BeginPreferenceTransaction()".
    const orvo::Array<std::string> texts{fmt::to_string(arguments)...};
    calls.push_back(fmt::format("{}({})", call, fmt::join(texts, ", ")));
  }

 private:
  // The answer of the latest StartInputPanel, kept until GetInputPanelResult() asks for it.
  orvo::PackedStrings panelResult_;
  int64_t clockTime_ = 0;
};

}  // namespace support
