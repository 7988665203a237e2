/*
 * Turns requests for messages, typed text and a language into prompts on the device's overlay, and
 * their answers into button codes or packed strings. A blocking call opens a prompt and waits for
 * it in Await; the Start calls keep the prompt or panel in the device instead. After a Start call
 * the caller polls the matching Finish method, and fetches the result once that says true.
 */
#include "desktop/device/desktop_device.h"
#include "framework/app/dialog.h"
#include "framework/base/text/string_util.h"
#include "framework/locale/translate.h"
#include "framework/platform/device/string_list.h"

namespace desktop {
namespace {

using namespace orvo;

Array<Prompt::Button> ButtonsOf(int kind, const std::optional<std::string>& labels) {
  Array<Prompt::Button> buttons{{LT("确定"), Dialog::BUTTON_OK}};
  if (kind == Dialog::TYPE_YES_NO || kind == Dialog::TYPE_YES_NO_CANCEL) {
    buttons = {{LT("是"), Dialog::BUTTON_YES}, {LT("否"), Dialog::BUTTON_NO}};
  }
  if (kind == Dialog::TYPE_YES_NO_CANCEL) buttons.push_back({LT("取消"), Dialog::BUTTON_CANCEL});

  // The caller's labels replace the default ones from the left and leave the codes alone:
  // "Buy,Later" on a yes/no dialog still answers BUTTON_YES or BUTTON_NO. Labels beyond the last
  // button are dropped.
  const Array<std::string> own = StringUtil::Split(labels.value_or(""), ",");
  for (int i = 0; i < std::min(own.Length(), buttons.Length()); ++i) buttons[i].label = LT(own[i]);
  return buttons;
}

// A title of several lines would not fit the bar, so the rest of it becomes the message.
Prompt InputPrompt(const InputPanelRequest& request) {
  const std::string title = StringUtil::ReplaceEach(LT(request.title), "<br>", "\n");
  // Without a line feed find gives npos, which substr would reject as a start; the minimum makes
  // it the end of the title, and the message stays empty.
  const std::size_t firstLineEnd = std::min(title.find('\n'), title.size());
  return {.title = title.substr(0, firstLineEnd),
          .message = StringUtil::Trim(title.substr(firstLineEnd)),
          .field = TextField(request.text, request.maxLength),
          .buttons = {{LT(request.positive), Dialog::BUTTON_OK},
                      {LT(request.negative), Dialog::BUTTON_CANCEL}}};
}

// Of a prompt that InputPrompt made, which always has a field.
PackedStrings ResultOf(const Prompt& panel) {
  const bool confirmed = panel.answer == Dialog::BUTTON_OK;
  // A null first string means not confirmed; the typed text follows in both cases.
  return native::StringUtil::Pack({confirmed ? std::optional(panel.buttons[0].label) : std::nullopt,
                                   Deref(panel.field).Text()});
}

}  // namespace

int DesktopDevice::ShowDialog(int kind, const std::string& title, const std::string& message,
                              const std::optional<std::string>& buttons, int preselected) {
  Prompt prompt{.title = title, .message = message, .buttons = ButtonsOf(kind, buttons)};
  // `preselected` is a button's code, not its place; a code that no button has leaves the focus as
  // it was.
  const auto focus = std::ranges::find(prompt.buttons, preselected, &Prompt::Button::code);
  if (focus != prompt.buttons.end())
    prompt.focus = static_cast<int>(focus - prompt.buttons.begin());
  return overlay_.Await(*overlay_.Open(std::move(prompt)));
}

std::string DesktopDevice::ImeOnBlock(const std::string& text, int /*displayMode*/,
                                      int /*inputMode*/) {
  const Shared<Prompt> panel =
      overlay_.Open(InputPrompt({.text = text, .positive = "确定", .negative = "取消"}));
  // Cancelling gives back the text that came in, not what was typed.
  return overlay_.Await(*panel) == Dialog::BUTTON_OK ? Deref(panel->field).Text() : text;
}

PackedStrings DesktopDevice::ShowInputPanel(const InputPanelRequest& request) {
  const Shared<Prompt> panel = overlay_.Open(InputPrompt(request));
  overlay_.Await(*panel);
  return ResultOf(*panel);
}

void DesktopDevice::StartInputPanel(const InputPanelRequest& request) {
  inputPanel_ = overlay_.Open(InputPrompt(request));
}

bool DesktopDevice::IsInputPanelFinish() {
  return inputPanel_->answer.has_value();
}

PackedStrings DesktopDevice::GetInputPanelResult() {
  // Does not wait: before the prompt is answered, the result reads like a cancelled one.
  return ResultOf(*inputPanel_);
}

void DesktopDevice::StartLanguagePanel(const LanguagePanelRequest& request) {
  languagePanel_.emplace(overlay_, request);
}

bool DesktopDevice::IsLanguagePanelFinish() {
  // Poll also moves the panel to its next prompt, so this has to be called repeatedly.
  return Deref(languagePanel_).Poll();
}

PackedStrings DesktopDevice::GetLanguagePanelResult() {
  return Deref(languagePanel_).Result();
}

void DesktopDevice::ShowToast(const std::string& text, int /*duration*/) {
  overlay_.ShowToast(text);
}

}  // namespace desktop
