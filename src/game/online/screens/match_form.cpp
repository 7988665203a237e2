/*
 * Starts a request when the form opens, waits for its outcome in Update, and only then lets keys
 * and touch act. Both work on select_ and command_, which the form's drawing reads as well.
 */
#include "game/online/screens/match_form.h"

#include "game/screens/map/game_form.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_view.h"

namespace game {

bool MatchForm::Init() {
  MyFormBase::Init();
  if (type_ == TYPE_MATCHING) formMan_->DrawAllForms();
  Fetch(type_ == TYPE_MATCHING ? THTYPE_MATCHING : THTYPE_RANKING);
  SetSoftlabel();
  return true;
}

void MatchForm::Fetch(ThreadType type) {
  threadType_ = type;
  ThreadStart([] { throw NotSupportedException("施工中"); });
}

void MatchForm::SetSoftlabel() {
  SetSoftLabel(SOFT_NONE, IsBusy() ? SOFT_NONE : SOFT_MODORU);
}

bool MatchForm::Update() {
  MyFormBase::Update();
  // Runs on every return, so the back label follows a request that starts or ends within this
  // Update.
  ScopeExit labels([&] { SetSoftlabel(); });
  untilActiveHide_ = false;

  const ThreadState outcome = TakeThreadState();
  if (outcome == THSTATE_RUN) return true;
  Finished(outcome);

  Tick(loopCounter_);
  AnimatePointers();
  if (type_ == TYPE_MATCHING) UpdateMatching();
  return IsBackPressed() ? Pop() : true;
}

void MatchForm::Finished(ThreadState outcome) {
  if (outcome == THSTATE_FAILURE) {
    Push(failure_.TextForPlayer());
    // The ranking closes after the message, while the matching list stays open for another try.
    if (type_ == TYPE_RANKING) Pop();
  } else if (outcome == THSTATE_SUCCESS && threadType_ == THTYPE_DOWNLOAD) {
    App().frmGame_->Init();
    Pop();
  }
}

void MatchForm::UpdateMatching() {
  // The rows, and one more position for the commands.
  MoveSelection(select_, USER_MAX + 1);
  if (!IsSelectPressed()) return;

  if (select_ == USER_MAX && command_ == COMMAND_RANKING) {
    Push(MakeShared<MatchForm>(TYPE_RANKING));
  } else if (select_ == USER_MAX) {
    Fetch(THTYPE_MATCHING);
  } else if (userList_.HasIndex(select_)) {
    dlUser_ = userList_[select_];
    Fetch(THTYPE_DOWNLOAD);
  }
}

// Gives reading and writing one shared mapping; null passes the value on to the base class.
int* MatchForm::TouchField(int type) {
  switch (GameView::KindOf(type)) {
    case GameView::VALUE_SELMENU: return &command_;
    case GameView::VALUE_SELECT: return &select_;
    default: return nullptr;
  }
}

int MatchForm::GetTouchValue(int type, int index) {
  const int* field = TouchField(type);
  return field ? *field : MyFormBase::GetTouchValue(type, index);
}

void MatchForm::SetTouchValue(int type, int value) {
  int* field = TouchField(type);
  field ? void(*field = value) : MyFormBase::SetTouchValue(type, value);
}

}  // namespace game
