#pragma once

#include "framework/app/screens/form_manager_base.h"
#include "game/prelude.h"

namespace game {

// The game's screen stack. Around each update it refreshes the resort's derived data, paces talk
// windows and plays the sound effects that the frame asked for.
class FormManager : public FormManagerBase {
 public:
  static constexpr int FRAMES_PER_SECOND = 20;

  static FormManager& GetInstance();

  int loopCounter_ = 0;  // completed frames

 protected:
  void PreUpdate() override;
  void Updated() override;

 private:
  FormManager();
  void PauseBetweenSpeakers();

  int lastTopFormId_ = -1;
  int lastTopFormType_ = -1;  // of the last menu seen on top
  int lastTopFormChara_ = 0;
};

}  // namespace game
