#include "game/ui/form_manager.h"

#include <climits>

#include "game/core/app_data.h"
#include "game/menus/sub_form.h"
#include "game/state/player.h"

namespace game {

FormManager::FormManager() {
  SetTargetFps(FRAMES_PER_SECOND);
}

FormManager& FormManager::GetInstance() {
  // Never destroyed: its screens hold textures, and the GL context goes before statics do.
  static FormManager& instance = *new FormManager;
  return instance;
}

void FormManager::PreUpdate() {
  FormManagerBase::PreUpdate();
  if (GetFormsNum() == 0) return;

  // Under the boot and title screens a worker may be building the resort.
  const int bottomId = GetForm(0)->GetId();
  const bool loading = bottomId == FORMID_BOOT || bottomId == FORMID_TITLE;
  if (!loading && App().player_) Resort().UpdateDatas();

  PauseBetweenSpeakers();
  lastTopFormId_ = GetTopForm()->GetId();
}

void FormManager::PauseBetweenSpeakers() {
  constexpr int PAUSE_FRAMES = 5;
  const Shared<SubForm> menu = DynamicCast<SubForm>(GetTopForm());
  if (!menu) return;

  const bool talkFollowsTalk = lastTopFormId_ == FORMID_SUB && menu->type_ == SubForm::TYPE_TALK &&
                               lastTopFormType_ == SubForm::TYPE_TALK;
  if (talkFollowsTalk && lastTopFormChara_ != menu->humanCharaIndex_) menu->wait_ = PAUSE_FRAMES;
  lastTopFormType_ = menu->type_;
  lastTopFormChara_ = menu->humanCharaIndex_;
}

void FormManager::Updated() {
  App().PlaySeFinal();
  loopCounter_ = (loopCounter_ + 1) % INT_MAX;
}

}  // namespace game
