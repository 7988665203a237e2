/*
 * Runs the screens that send, approve and refuse friend applications. A choice that needs the
 * service goes to Start as a request, and its done callback changes screens afterwards. The
 * approve screen stays open beneath the screens it pushes and uses next_ to tell which of them it
 * has come back from.
 */
#include "framework/app/canvas.h"
#include "framework/media/resource_manager.h"
#include "game/ids/interface/com.h"
#include "game/online/friends/friend_form.h"
#include "game/online/orvo_text.h"

namespace game {
namespace {

constexpr int LEFT_OR_RIGHT = Canvas::KEY_LEFT | Canvas::KEY_RIGHT;

}  // namespace

void FriendForm::UpdateApply() {
  if (!friend_) {
    Push(OrvoText::LT("該当　無し"));  // the search found nobody
    Pop();
    return;
  }

  const std::optional<int> choice = TakeChoice(LEFT_OR_RIGHT);
  if (choice == SELECT_NO) Pop();
  if (choice != SELECT_YES) return;

  // The id is copied into the request, so the request does not read friend_ while it runs.
  Start({.request = [this, id = FriendId()] { friendData_.CgiApplyFriend(id); },
         .done =
             [this] {
               PushNext(TYPE_APPLY_CONFIRM);
               Pop();
             }});
}

void FriendForm::UpdateApplySent() {
  const std::optional<int> choice = TakeChoice(LEFT_OR_RIGHT);
  if (choice == SELECT_YES) FriendData::ActionSendMail(friendData_.ApplicationMail());
  if (choice == SELECT_NO) Pop();
}

void FriendForm::UpdateApprove() {
  // The approval callback below takes a copy of this, because this method has returned by the time
  // the request is done.
  const auto pushAndRemember = [this](Type type) {
    next_ = type;
    PushNext(type);
  };

  // The refuse screen has refreshed the list itself, if it changed anything.
  const std::optional<Type> returnedFrom = std::exchange(next_, std::nullopt);
  if (returnedFrom == TYPE_REFUSE || !friend_) return ShowNextApplicant();
  // Back from the approval notice: the list can still hold the approved applicant until it is
  // refreshed.
  if (returnedFrom) {
    return Start({.request = [this] { friendData_.RefreshFriendList(); },
                  .done = [this] { ShowNextApplicant(); }});
  }

  const std::optional<int> choice = TakeChoice(LEFT_OR_RIGHT);
  if (choice == SELECT_NO) pushAndRemember(TYPE_REFUSE);
  if (choice != SELECT_YES) return;

  Start({.request = [this, id = FriendId()] { friendData_.CgiApproveFriend(id); },
         .done = [pushAndRemember] { pushAndRemember(TYPE_APPROVE2); }});
}

void FriendForm::ShowNextApplicant() {
  if (friendData_.applyList_.empty()) {
    Pop();
  } else {
    friend_ = friendData_.applyList_[0];
  }
}

// Deleting a friend is the same request as refusing an applicant, asked twice.
void FriendForm::UpdateRefuse() {
  const std::optional<int> choice = TakeChoice(LEFT_OR_RIGHT);
  if (!choice) return;

  // A friend takes two confirmations: yes in TYPE_REFUSE leads to TYPE_REFUSE2, where this is
  // false and the request goes out. An applicant is refused at the first yes.
  const bool asksAgain = type_ == TYPE_REFUSE && friend_ && friend_->state_ == Friend::STATE_FRIEND;
  if (choice == SELECT_YES && asksAgain) PushNext(TYPE_REFUSE2);
  if (choice == SELECT_NO || asksAgain || !friend_) {
    Pop();
    return;
  }

  const auto refuse = [this, id = FriendId()] {
    friendData_.CgiRefuseFriend(id);
    friendData_.RefreshFriendList();
  };
  Start({.request = refuse, .done = [this] { Pop(); }});
}

// A window that only waits to be confirmed.
void FriendForm::UpdateNotice(int firstFrame) {
  Tick(frame_);
  if (frame_ < firstFrame) return;

  App().resCom_->seb[RESCOM_SEB_CONTINUE_MARK]->Frame();
  if (IsSelectPressed()) Pop();
}

}  // namespace game
