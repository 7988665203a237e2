/*
 * Handles the offers and receipts of two bonuses, one for friends' play time and one for new
 * friends. An accepted offer pushes its receipts and closes; PlayBonus is called when a receipt is
 * confirmed, not when the offer is accepted. BonusAmount serves both that call and the drawing, so
 * the two agree on the number.
 */
#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "framework/media/resource_manager.h"
#include "framework/platform/service/orvo_base.h"
#include "game/ids/interface/com.h"
#include "game/menus/sub_form.h"
#include "game/online/friends/friend_form.h"
#include "game/online/orvo_text.h"
#include "game/ui/form_manager.h"

namespace game {
namespace {

// A failed save is logged and goes no further, so the screens carry on.
void TryToSaveAll() {
  try {
    OrvoBase::GetInstance().SaveAll();
  } catch (const std::exception& error) {
    Log::Info(error);
  }
}

Shared<SubForm> SecretarySays(const char* text) {
  return SubForm::MakeTalkForm(OrvoText::LT(text), "", Talk::TYPE_OPERATOR);
}

}  // namespace

// The offer for new friends shows the sum and its receipts one share each: 3 friends at 7 make 21,
// then come three receipts of 7.
int FriendForm::BonusAmount() const {
  switch (type_) {
    case TYPE_PLAY_BONUS1: return friendData_.GetPlayBonus();
    case TYPE_PLAY_BONUS2: return value1_;
    case TYPE_NEW_FRIEND_BONUS1:
      return friendData_.newFriendList_.Length() * friendData_.PLAY_NEW_FRIEND_BONUS;
    default: return friendData_.PLAY_NEW_FRIEND_BONUS;
  }
}

void FriendForm::UpdateBonusOffer() {
  Tick(frame_);
  formMan_->DrawAllForms();
  if (frame_ < PLAY_BONUS_END_FRAME) return;

  const std::optional<int> choice = TakeChoice(Canvas::KEY_LEFT | Canvas::KEY_RIGHT);
  if (!choice) return;

  const bool forPlayTime = type_ == TYPE_PLAY_BONUS1;
  if (choice == SELECT_YES) {
    forPlayTime ? TakePlayBonus() : TakeNewFriendBonus();
  } else {
    (forPlayTime ? friendData_.alreadyCheckPlayTimeBonus_
                 : friendData_.alreadyCheckNewFriendBonus_) = true;
  }
  Pop();
}

void FriendForm::TakePlayBonus() {
  const Shared<FriendForm> receipt = MakeShared<FriendForm>(TYPE_PLAY_BONUS2);
  // Taken before the minutes are cleared, since GetPlayBonus would return 0 afterwards.
  receipt->value1_ = BonusAmount();
  friendData_.friSave_.ints[FriendData::FRISAVEI_MINUTE_DIFF] = 0;
  TryToSaveAll();
  Push(receipt);
}

// Each push goes directly above this screen, so the player sees them in this order.
void FriendForm::TakeNewFriendBonus() {
  Push(SecretarySays("恭喜！<br>您得到了新的<co=60,100,200>好友</co>奖励！"));
  Push(
      SecretarySays("另外请<co=255,0,0>不要删除游戏</co>。删除后所有的好友都会消失，且无法恢复。"));
  for (const Friend& newFriend : friendData_.newFriendList_) {
    Push(MakeShared<FriendForm>(TYPE_NEW_FRIEND_BONUS2, newFriend));
  }
}

void FriendForm::UpdateBonusReceipt() {
  Tick(frame_);
  formMan_->DrawAllForms();
  const bool revealed = frame_ >= PLAY_BONUS2_END_FRAME;
  if (revealed) App().resCom_->seb[RESCOM_SEB_CONTINUE_MARK]->Frame();
  if (!IsSelectPressed()) return;

  if (!revealed) {
    // A press during the animation skips to its end; confirming takes another press.
    frame_ = PLAY_BONUS2_END_FRAME;
    return;
  }

  friendData_.PlayBonus(BonusAmount());
  if (type_ == TYPE_PLAY_BONUS2) {
    OrvoBase::GetInstance().SaveAll();
  } else {
    // The rewarded friend leaves the list, so a later offer does not count them again.
    std::erase_if(friendData_.newFriendList_, [&](const Friend& person) {
      return person.friendId_ == Deref(friend_).friendId_;
    });
    TryToSaveAll();
  }
  Pop();
}

}  // namespace game
