/*
 * Hands the preset text to the input panel on the first Update, stores the answer in the public
 * result fields and closes at once.
 */
#include "game/online/screens/keyboard_form.h"

#include "game/ui/main_panel.h"

namespace game {

Shared<KeyboardForm> KeyboardForm::MakeKeyboardForm(int inputID, std::string title,
                                                    std::string text, int maxLength) {
  Shared<KeyboardForm> form = MakeShared<KeyboardForm>();
  form->inputID_ = inputID;
  form->title_ = std::move(title);
  form->text_ = std::move(text);
  form->maxLength_ = maxLength;
  return form;
}

bool KeyboardForm::Init() {
  MyFormBase::Init();
  SetSoftLabel(SOFT_NONE, SOFT_NONE);
  return true;
}

bool KeyboardForm::Update() {
  MyFormBase::Update();
  const std::optional<std::string> entered =
      MakeShared<panel::MainPanel>(title_, text_, maxLength_)->Show(*canvas_);
  // A panel that returns nothing counts as going back: isChange_ is false and resultText_ falls
  // back to the preset.
  isChange_ = entered.has_value();
  resultText_ = entered.value_or(text_);
  return Pop();
}

}  // namespace game
