/*
 * Shows the exchange's screens as small state machines that advance by one step per Update.
 * TYPE_INSTALL_BONUS saves in one update, starts the exchange on a thread in a later one and
 * closes when the thread ends. TYPE_NO_INSTALL goes through saving, opening the page and closing,
 * while TYPE_BOOT_WAIT has no steps and only draws its window.
 */
#include "game/online/install/install_form.h"

#include <bit>

#include "framework/app/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/platform/service/notify_manager.h"
#include "game/online/install/install_manager.h"
#include "game/online/orvo_service.h"
#include "game/online/orvo_text.h"

namespace game {

bool InstallForm::Init() {
  MyFormBase::Init();
  return true;
}

bool InstallForm::Update() {
  MyFormBase::Update();
  // Set on every way out, so the label also follows a thread that this very update starts or finds
  // finished.
  ScopeExit labels([&] {
    SetSoftLabel(SOFT_NONE, type_ == TYPE_INSTALL_BONUS && !IsBusy() ? SOFT_MODORU : SOFT_NONE);
  });
  untilActiveHide_ = false;

  const ThreadState outcome = TakeThreadState();
  if (outcome == THSTATE_RUN) return true;
  // Success and failure both close the form.
  if (outcome != THSTATE_NONE) return Pop();

  constexpr unsigned DIRECTIONS =
      Canvas::KEY_LEFT | Canvas::KEY_UP | Canvas::KEY_RIGHT | Canvas::KEY_DOWN;
  // Two directions at once, such as left and up, empty the key buffer.
  if (std::popcount(canvas_->GetKeypadState() & DIRECTIONS) >= 2) canvas_->ClearKeyBuffer();

  if (type_ == TYPE_INSTALL_BONUS) UpdateInstallBonus();
  if (type_ == TYPE_NO_INSTALL) UpdateNoInstall();
  return true;
}

void InstallForm::UpdateInstallBonus() {
  // The step moves on before the save, so a save that throws is not repeated. Later updates start
  // the thread.
  if (std::exchange(processStep_, STEP_ACT) == STEP_SAVE)
    return OrvoService::GetInstance().SaveAll();
  ThreadStart([] { MyInstall::GetInstance().LaunchBonusFlow(); });
}

void InstallForm::UpdateNoInstall() {
  switch (processStep_) {
    case STEP_SAVE:
      processStep_ = STEP_ACT;
      App().AutoSave();
      break;
    case STEP_ACT:
      processStep_ = STEP_CLOSE;
      if (!Canvas::OpenBrowser(OrvoClub::SiteUrl())) Push(OrvoText::LT("通信失败"));
      break;
    case STEP_CLOSE: Pop(); break;
  }
}

void InstallForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  // The window stays hidden until the first Update has cleared untilActiveHide_.
  if (type_ == TYPE_BOOT_WAIT && !untilActiveHide_ && App().IsTopForm(this)) DrawBootWait(g);
}

void InstallForm::DrawBootWait(Graphics& g) {
  ScopeExit resetOrigin([&] { g.SetOrigin(0, 0); });
  const Edges box = DrawWindow(g, 212, 102, "", 5, 6, 7, WNDFLAG_BOX).box;
  g.SetColor(COLOR_FONT_BLACK);
  const int top = (box.top + box.bottom) / 2 - 6;
  // 106 is half of the window's width of 212.
  g.DrawString(OrvoText::LT(Jp() ? "请稍等" : "Please wait..."), box.left + 106, top,
               ANCHOR_CENTER);
}

}  // namespace game
