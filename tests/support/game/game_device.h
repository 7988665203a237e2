#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/device/desktop_device.h"

namespace support {

// The desktop's own plug-in, with a script in place of the player at its dialogs.
class ScriptedDevice : public desktop::DesktopDevice {
 public:
  using DesktopDevice::DesktopDevice;

  // Forgets the script and the notes.
  void Reset();

  // Questions and text panels as a player meets them: the desktop's own prompts, drawn over the
  // game and waited on. A watcher reads each picture that reaches the window, and answers from the
  // script only once the prompt shows there; one that a few pictures in a row do not show is noted
  // in `unseenPrompts` and then answered all the same. Off, the script answers at once.
  void ShowPrompts(bool show);
  orvo::Array<std::string> unseenPrompts;  // "title: message"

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
  bool IsInputPanelFinish() override;
  orvo::PackedStrings GetInputPanelResult() override;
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
  struct PlannedAnswer {
    int button = 0;                   // of a question
    std::optional<std::string> text;  // of a panel; none presses its negative button
  };

  void Plan(PlannedAnswer answer);
  void WatchWindow();
  void Answer(const desktop::Prompt& prompt);

  orvo::PackedStrings panelResult_;
  bool showPrompts_ = false;
  std::vector<PlannedAnswer> plans_;  // of the prompts that are open, the top one's last
  orvo::Shared<desktop::Prompt> watched_;
  int unseenPictures_ = 0;
  bool answered_ = false;
};

}  // namespace support
