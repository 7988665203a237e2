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
  msg_ = StringUtil::ReplaceEach(text, "<br>", "\n");

  url_.reset();
  if (parts.Length() > 1) url_ = parts[1];
}

int Dialog::Show() {
  std::optional<std::string> buttons;
  if (cmds_) buttons = StringUtil::Join(*cmds_, ",");

  const int answer = OrvoPlugin::ShowDialog(type_, title_, msg_, buttons);
  if (url_ && (answer == BUTTON_OK || answer == BUTTON_YES)) Canvas::OpenBrowser(*url_);
  return answer;
}

int Dialog::Show(int type, const std::string& title, const std::string& message) {
  Dialog dialog(type, title);
  dialog.SetText(message);
  return dialog.Show();
}

}  // namespace orvo
