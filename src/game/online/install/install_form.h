#pragma once

#include "game/online/screens/online_form.h"

namespace game {

// The screens of the exchange with the companion application.
class InstallForm : public OnlineForm {
 public:
  enum Type {
    TYPE_INSTALL_BONUS,  // runs the exchange and closes, whatever came of it
    TYPE_NO_INSTALL,     // saves, then opens the application's web page
    TYPE_BOOT_WAIT,      // "please wait", until the exchange pops it
  };

  explicit InstallForm(Type type = TYPE_INSTALL_BONUS)
      : OnlineForm(FORMID_INSTALL_BONUS), type_(type) {}

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  std::string ToString() const override { return fmt::format("InstallForm:{}", int{type_}); }

 private:
  enum Step { STEP_SAVE, STEP_ACT, STEP_CLOSE };

  void UpdateInstallBonus();
  void UpdateNoInstall();
  void DrawBootWait(Graphics& g);

  Type type_;
  Step processStep_ = STEP_SAVE;
  bool untilActiveHide_ = true;
};

}  // namespace game
