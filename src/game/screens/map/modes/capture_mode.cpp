// Framing a photograph of the resort and sharing it.

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/io/property.h"
#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/menus/sub_form.h"
#include "game/online/sns_share_util.h"
#include "game/screens/map/game_form.h"
#include "game/screens/startup/my_config.h"
#include "game/ui/form_manager.h"

namespace game {
namespace {

constexpr const char* SHARE_TEXT = "正在用Vantorra制造滑雪场<br>#欧沃游戏<br>";
// As with the game's other questions, confirming at once keeps things as they are.
constexpr int ANSWER_NO = 1;

}  // namespace

void GameForm::CaptureMode() {
  captured_ = false;
  captureBackupQuality_ = std::exchange(App().save_->ints[SAVEI_QUALITY], QUALITY_HI);
  ChangeState(STATE_CAPTURE);
}

void GameForm::ProCapture() {
  if (captured_) {
    // A capture that fails never reports back.
    if (!formMan_->IsCapturing()) FinishCapture();
    return;
  }

  MoveCursor();
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    Capture();
  } else if (AppData::IsPushSoftLabel(SOFT_MODORU)) {
    FinishCapture();
  }
}

void GameForm::Capture() {
  captured_ = true;

  const auto offerSave = [self = std::static_pointer_cast<GameForm>(shared_from_this())] {
    self->FinishCapture();
    self->OfferSave();
  };
  SNSShareUtil::ShareScreenshot(SHARE_TEXT, MyConfig::SHARE_URL,
                                [app = app_, offerSave] { app->RunOnUiThread(offerSave, true); });
}

// The manual save holds what the player chose to keep; a photograph alone never replaces it.
void GameForm::OfferSave() {
  saveOffer_ = SubForm::MakeDialog(LT("要保存游戏吗？"), SubForm::BUTTONSTR_HAI_IIE, ANSWER_NO);
  Push(saveOffer_);
}

bool GameForm::TakeSaveOffer() {
  if (!saveOffer_) return false;
  if (std::exchange(saveOffer_, nullptr)->result_ != SubForm::ANSWER_YES) return false;
  return Push(MakeShared<SubForm>(SubForm::TYPE_SAVE));
}

void GameForm::FinishCapture() {
  ChangeState(STATE_MAIN);
  App().save_->ints[SAVEI_QUALITY] = captureBackupQuality_;
  formMan_->DrawAllForms();
}

}  // namespace game
