#pragma once

#include "game/online/screens/online_form.h"

namespace game {

// Asks for one text and closes. The opener reads the result once the screen has gone.
class KeyboardForm : public MyFormBase {
 public:
  KeyboardForm() : MyFormBase(FORMID_KEYBOARD) {}
  static Shared<KeyboardForm> MakeKeyboardForm(int inputID, std::string title, std::string text,
                                               int maxLength);

  bool Init() override;
  bool Update() override;

  int inputID_ = -1;                       // the opener's own tag
  std::optional<std::string> resultText_;  // the preset text when the player went back
  bool isChange_ = false;                  // the player confirmed

 private:
  std::string title_;
  std::string text_;
  int maxLength_ = 0;
};

}  // namespace game
