/*
 * Runs a text-input panel through the platform plugin, polled or blocking. Start opens the native
 * panel and Update is polled until the plugin reports the end, while Show does both in one call.
 * Either way leads to Finish, which stores the text and passes the pressed button to the
 * subclass's ComponentAction. The label, the text box and both buttons must be added first, as the
 * request reads them unchecked.
 */
#include "framework/media/fep_panel.h"

#include "engine/core/utf.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/text/string_util.h"
#include "framework/locale/language.h"
#include "framework/platform/device/orvo_plugin.h"

namespace orvo {
namespace {

constexpr int EDITOR_DELAY = 2;

Shared<FepPanel> current;

}  // namespace

Label::Label(std::string_view text) : text_(Language::TranslateText(text, true)) {}

TextBox::TextBox(std::string_view text, int columns)
    : text_(StringUtil::ReplaceEach(text, "\b", "")), columns_(columns) {}

PanelButton::PanelButton(std::string_view label)
    : label_(Language::TranslateSoftLabel(Language::TranslateText(label, true))) {}

Shared<FepPanel> FepPanel::Current() {
  return current;
}

void FepPanel::ClearCurrent() {
  current = nullptr;
}

void FepPanel::Add(const Shared<Component>& component) {
  if (const auto label = DynamicCast<Label>(component)) label_ = label;
  if (const auto textBox = DynamicCast<TextBox>(component)) text_ = textBox;
  if (const auto button = DynamicCast<PanelButton>(component)) (btn1_ ? btn2_ : btn1_) = button;
}

InputPanelRequest FepPanel::MakeRequest() const {
  return {label_->text_, text_->text_,  text_->mode_,
          btn1_->label_, btn2_->label_, text_->maxLength_};
}

void FepPanel::Start() {
  current = shared_from_this();
  delay_ = EDITOR_DELAY;
  OrvoPlugin::StartFepPanel(MakeRequest());
}

bool FepPanel::Update() {
  // Counts down from 2 after Start: the first poll leaves 1 and returns, the second leaves 0 and
  // asks the plugin.
  if (Config::ZUNO_EDITOR && --delay_ > 0) return false;
  if (!OrvoPlugin::IsFepPanelFinish()) return false;

  // Cleared before Finish, because ComponentAction may call Start again and set current anew. The
  // local reference keeps this object alive until the return.
  const Shared<FepPanel> keepAlive = std::exchange(current, nullptr);
  Finish(OrvoPlugin::GetFepPanelResult());
  return true;
}

void FepPanel::Show() {
  Log::Info(
      "入力パネルはiPhone対応に向けて処理をブロックさせず、tgw.paenl.MainPanel.Show() "
      "の第二引数にイベントハンドラを指定する方式に書き換えてください。");
  Finish(OrvoPlugin::ShowFepPanel(MakeRequest()));
}

// The first item is set when the positive button was pressed, and the second is the text.
void FepPanel::Finish(const PanelResult& result) {
  text_->text_ = result[1].value_or("");
  ComponentAction(result[0] ? *btn1_ : *btn2_, BUTTON_PRESSED, 0);
}

int FepPanel::GetStringLength(std::string_view text) {
  int length = 0;
  for (const char16_t unit : engine::ToUtf16(text)) length += IsSimpleChara(unit) ? 1 : 2;
  return length;
}

bool FepPanel::IsSimpleChara(char16_t c) {
  return (c >= u' ' && c <= u'~') || (c >= u'\uFF61' && c <= u'\uFF9F');
}

}  // namespace orvo
