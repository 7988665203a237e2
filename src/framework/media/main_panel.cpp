/*
 * Asks the player for a text, checks it and returns it, either from a blocking call or through a
 * handler. Init builds the parts of the panel, and the base class reports the pressed button to
 * ComponentAction. Confirm then sets the result or shows a refusal, after which the panel opens
 * again with the typed text still in it. Length is judged by character counts in Japanese and by
 * measured width in other languages.
 */
#include "framework/media/main_panel.h"

#include "engine/core/utf.h"
#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/base/text/string_util.h"
#include "framework/locale/translate.h"
#include "framework/media/font.h"

namespace orvo {
namespace {

constexpr int COLUMNS = 20;

// Also of the ideographic space, which Chinese keyboards type.
std::string TrimWhiteSpace(std::string_view text) {
  const auto isBlank = [](char16_t unit) {
    return unit <= u' ' || unit == u'\u00A0' || unit == u'\u3000';
  };

  std::u16string units = engine::ToUtf16(text);
  while (!units.empty() && isBlank(units.back())) units.pop_back();
  units.erase(units.begin(), std::ranges::find_if_not(units, isBlank));
  return engine::ToUtf8(units);
}

}  // namespace

MainPanel::MainPanel(std::string_view label, std::string_view defaultText, int maxLength,
                     int inputMode, const std::optional<std::string>& itemName) {
  Init(label, defaultText, maxLength, inputMode, itemName);
}

void MainPanel::Init(std::string_view label, std::string_view defaultText, int maxLength,
                     int inputMode, const std::optional<std::string>& itemName) {
  originalText_ = defaultText;
  maxLength_ = maxLength;
  // The width limit is that of maxLength letters w. A negative length would turn into a huge
  // string size, so it is raised to 0.
  maxWidth_ = GetStringWidth(std::string(std::max(maxLength, 0), 'w'));
  inputMode_ = inputMode;
  if (itemName) itemName_ = *itemName;
  if (inputMode != TextBox::MODE_ANY_TEXT) {
    endMark_ = false;
    trim_ = true;
  }

  txtBox =
      MakeShared<TextBox>(Language::Japanese() ? defaultText : FitToWidth(defaultText), COLUMNS);
  txtBox->SetInputMode(inputMode);
  txtBox->SetMaxLength(maxLength);
  // Read back from the box, which drops END_MARK, and after any cut to the width, because Confirm
  // compares the entry with what was shown.
  defaultText_ = txtBox->GetText();
  btn = MakeShared<PanelButton>("确定");

  // The confirming button has to be added before the other, since FepPanel::Add gives the first
  // one the positive role.
  Add(MakeShared<Label>(label));
  Add(txtBox);
  Add(btn);
  Add(MakeShared<PanelButton>("返回"));
}

std::string_view MainPanel::FitToWidth(std::string_view text) const {
  size_t fitting = 0;
  // Measures ever longer prefixes that end at whole characters. With a limit of 30 and characters
  // of 8 units, 24 fits and 32 does not, so three remain.
  for (std::string_view rest = text; !rest.empty();) {
    engine::TakeCharacter(rest);
    if (GetStringWidth(text.substr(0, text.size() - rest.size())) > maxWidth_) break;
    fitting = text.size() - rest.size();
  }
  return text.substr(0, fitting);
}

// What the player typed is never translated, so it is measured as it stands.
int MainPanel::GetStringWidth(std::string_view str) {
  return ToInt(Font().MeasurePlain(str) + 0.01f);
}

MainPanel::Result MainPanel::Show(Canvas& canvas) {
  bkCanvas_ = &canvas;
  blocking_ = true;
  end_ = false;
  // ComponentAction runs inside FepPanel::Show and sets end_, unless the entry was refused.
  while (!end_) {
    FepPanel::Show();
    IApplication::Sleep(1);
  }
  return result_;
}

void MainPanel::Show(Canvas& canvas, OnFinishMethod onFinishMethod) {
  bkCanvas_ = &canvas;
  // Read before they are cleared below; ComponentAction puts them back at the end.
  bkSoftLabels_ = {canvas.GetSoftLabelL(), canvas.GetSoftLabelR(),
                   canvas.GetSoftLabel(Canvas::SOFT_KEY_3),
                   canvas.GetSoftLabel(Canvas::SOFT_KEY_4)};
  canvas.SetSoftLabel({});
  canvas.UpdateSoftLabel();

  blocking_ = false;
  end_ = false;
  onFinishMethod_ = std::move(onFinishMethod);
  Start();
}

void MainPanel::ComponentAction(const Component& c, int type, int /*param*/) {
  // The button is known by its address, so btn must be the very object that was added. A press of
  // the other one means going back.
  if (type == BUTTON_PRESSED && &c == btn.get()) {
    Confirm();
  } else if (type == BUTTON_PRESSED) {
    result_.reset();
    end_ = true;
  }

  if (!end_) {
    // The blocking form's own loop opens the panel again.
    if (!blocking_) Start();
    return;
  }
  // Called through a copy, since the handler may open this panel again and so replace
  // onFinishMethod_.
  if (const OnFinishMethod onFinish = onFinishMethod_) onFinish(result_);
  bkCanvas_->SetSoftLabel(bkSoftLabels_);
}

void MainPanel::Confirm() {
  std::string entry = StringUtil::ReplaceEach(txtBox->GetText(), "\n", " ");
  if (trim_) entry = TrimWhiteSpace(entry);
  if (const std::optional<std::string> refusal = FindRefusal(entry)) {
    Dialog::Show(Dialog::TYPE_WARNING, "信息", *refusal);
    return;
  }

  // If the caller gave "Bob" with END_MARK, the box shows "Bob". Confirmed unchanged, the caller's
  // text comes back as it was; changed to "Bo", it gets a new mark, which the loop below removes
  // when endMark_ is off.
  result_ = entry == defaultText_ ? originalText_ : entry + END_MARK;
  while (!endMark_ && result_->ends_with(END_MARK)) result_->pop_back();
  end_ = true;
}

std::optional<std::string> MainPanel::FindRefusal(const std::string& entry) const {
  // Tested on a trimmed copy, so blanks alone are refused even when trim_ is off.
  if (TrimWhiteSpace(entry).empty()) return LT("请输入<0>", itemName_);

  if (entry.find_first_of(prohibition_) != entry.npos) {
    return LT("由于系统原因无法使用<0>", fmt::format("{}", fmt::join(prohibition_, " ")));
  }

  if (!Language::Japanese()) {
    if (GetStringWidth(entry) > maxWidth_) return LT("请缩短内容");
  } else if (GetStringLength(entry) > maxLength_) {
    // A full-width character counts 2, so a limit of 12 is told to the player as 6.
    return inputMode_ == TextBox::MODE_ANY_TEXT ? LT("请输入全角<0>以内的字", maxLength_ / 2)
                                                : LT("请控制在<0>字以下", maxLength_);
  }
  return std::nullopt;
}

}  // namespace orvo
