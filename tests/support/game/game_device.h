#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "desktop/device/desktop_device.h"

namespace support {

// The desktop's own plug-in, with a script in place of the player at its dialogs.
class ScriptedDevice : public desktop::DesktopDevice {
 public:
  using DesktopDevice::DesktopDevice;

  // Forgets the script and the notes.
  void Reset();

  // Taken from the front. Without an answer a notice gets OK and a question no; without a text
  // the panel confirms what it shows. None presses its negative button.
  std::deque<int> dialogAnswers;
  std::deque<std::optional<std::string>> typedTexts;
  bool failWrites = false;  // as if the disk were full
  // Runs before each write to the saves: a record stored or removed, a transaction committed. It
  // may throw, as a full disk would, or end the process, as a crash would.
  std::function<void()> beforeWrite;
  // The language panel's, taken from the front: the choice (a row, or one of the panel's negative
  // codes) and the text typed with it. Without one the panel is left with nothing chosen.
  std::deque<std::pair<std::optional<std::string>, std::string>> languageAnswers;

  // What the player was shown, oldest first.
  orvo::Array<std::string> dialogs;    // "title: message"
  orvo::Array<int> dialogPreselected;  // for each of them, the button that confirming presses
  orvo::Array<std::string> toasts;
  orvo::Array<std::string> openedUrls;
  orvo::Array<std::string> mails;  // "subject: text"
  orvo::Array<orvo::LanguagePanelRequest> languagePanels;

  int ShowDialog(int kind, const std::string& title, const std::string& message,
                 const std::optional<std::string>& buttons, int preselected) override;
  std::string ImeOnBlock(const std::string& text, int displayMode, int inputMode) override;
  orvo::PackedStrings ShowInputPanel(const orvo::InputPanelRequest& request) override;
  void StartInputPanel(const orvo::InputPanelRequest& request) override;
  bool IsInputPanelFinish() override { return true; }
  orvo::PackedStrings GetInputPanelResult() override { return panelResult_; }
  void StartLanguagePanel(const orvo::LanguagePanelRequest& request) override;
  bool IsLanguagePanelFinish() override { return true; }
  orvo::PackedStrings GetLanguagePanelResult() override { return panelResult_; }
  void ShowToast(const std::string& text, int duration) override;
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void LaunchMailer(const std::string& subject, const std::string& text) override;
  void PutPreference(const std::string& key, orvo::ByteView data) override;
  void RemovePreference(const std::string& key) override;
  void CommitPreferenceTransaction() override;

  // The same on every machine.
  std::string GetDefaultTimeZone() override { return "UTC"; }
  orvo::BatteryInfo GetBatteryInfo() override { return {.level = 80}; }
  bool IsNetworkReachable() override { return true; }

 private:
  orvo::PackedStrings panelResult_;
};

}  // namespace support
