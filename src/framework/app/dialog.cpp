/*
 * Puts a message to the player in the device's message box and opens an attached link when the
 * answer is OK or Yes.
 */
#include "framework/app/dialog.h"

#include "framework/app/canvas.h"
#include "framework/base/text/string_util.h"
#include "framework/locale/language.h"
#include "framework/platform/device/orvo_plugin.h"

namespace orvo {

Dialog::Dialog(int type, const std::string& title)
    : type_(type), title_(Language::TranslateText(title, true)) {}

void Dialog::SetText(const std::string& message) {
  const Array<std::string> parts = StringUtil::Split(message, "\t");
  const std::string text = parts.empty() ? "" : Language::TranslateText(parts[0], true);
  // Replaced after the translation, which therefore sees the break marks in the text.
  msg_ = StringUtil::ReplaceEach(text, "<br>", "\n");

  // A dialog may get a new text; the link of the former one must not stay.
  url_.reset();
  if (parts.Length() > 1) url_ = parts[1];
}

int Dialog::Show() {
  std::optional<std::string> buttons;
  // Without buttons of its own the dialog passes no list.
  if (cmds_) buttons = StringUtil::Join(*cmds_, ",");

  const int answer = OrvoPlugin::ShowDialog(type_, title_, msg_, buttons, preselected_);
  if (url_ && (answer == BUTTON_OK || answer == BUTTON_YES)) Canvas::OpenBrowser(*url_);
  return answer;
}

int Dialog::Show(int type, const std::string& title, const std::string& message) {
  Dialog dialog(type, title);
  dialog.SetText(message);
  return dialog.Show();
}

bool Dialog::AskToReconnect(const std::string& localText, const std::string& englishText) {
  const bool local = Language::Japanese();
  Dialog dialog(TYPE_YES_NO, local ? "连接确认" : "Connection");
  dialog.SetText(local ? localText : englishText);
  // The captions change but not the answer: Retry still comes back as BUTTON_YES.
  dialog.SetButtons(StringUtil::Split(local ? "再接続,中止" : "Retry,Cancel", ","));
  return dialog.Show() == BUTTON_YES;
}

}  // namespace orvo
