/*
 * Handles what the player types: nicknames to register or change, and ids to search for. The input
 * panel writes into text_, and a later press on the submit choice checks that text and starts a
 * request with it. Faults found locally push a message and send nothing. What follows a request is
 * passed to Start and happens only when it has succeeded.
 */
#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "framework/base/text/string_util.h"
#include "framework/platform/device/device_call.h"
#include "framework/platform/service/orvo_base.h"
#include "game/online/friends/friend_form.h"
#include "game/online/orvo_text.h"
#include "game/ui/form_manager.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int NICKNAME_LENGTH = 12;
constexpr int FRIEND_ID_LENGTH = 9;
constexpr int UP_OR_DOWN = Canvas::KEY_UP | Canvas::KEY_DOWN;

// Null when the name will do.
const char* FaultOf(const std::string& nickname) {
  if (nickname.empty()) return "请输入昵称";
  // Catches a name such as three spaces. The trimmed copy serves only this test, so blanks around
  // an accepted name are kept.
  if (StringUtil::Trim(nickname).empty()) return "请输入空格以外的字符";
  return FriendData::IsEffectiveRegistName(nickname) ? nullptr : "有无法使用的文字";
}

bool IsBooting() {
  // Looks through the whole stack, as the boot form may lie well below this one.
  return std::ranges::any_of(FormManager::GetInstance().FormsFromTop(),
                             [](const auto& form) { return form->GetId() == FORMID_BOOT; });
}

}  // namespace

void FriendForm::AskFor(const char* label, const char* itemName, int maxLength, int inputMode) {
  // The labels are cleared and all forms repainted at once, before the panel opens over them.
  SetSoftLabel(SOFT_NONE, SOFT_NONE);
  canvas_->UpdateSoftLabel();
  formMan_->DrawAllForms();

  // The captured pointer keeps the form alive until the panel has answered.
  const auto keep = [this, keepAlive = shared_from_this()](const InputPanel::Result& entered) {
    // A cancelled or empty entry leaves the earlier text as it was.
    if (entered && !entered->empty()) text_ = *entered;
  };
  MakeShared<InputPanel>(OrvoText::LT(label), text_, maxLength, inputMode,
                         StringUtil::Trim(OrvoText::LT(itemName)))
      ->Show(*canvas_, keep);
}

bool FriendForm::CheckNickname() {
  const char* fault = FaultOf(text_);
  if (fault) Push(OrvoText::LT(fault));
  return !fault;
}

void FriendForm::Register(std::optional<int> minute, std::function<void()> done) {
  // The name is copied, so the value sent and the value stored are the same whatever happens to
  // text_. If the registration throws, the name is neither stored nor saved.
  const auto request = [&friends = friendData_, name = text_, minute] {
    friends.CgiRegistFriend(name, minute);
    OnUiThread([&] { friends.SetFriendName(name); });
    OrvoBase::GetInstance().Save();
  };
  Start({.request = request, .done = std::move(done), .serviceWordsError = false});
}

void FriendForm::ProInputName() {
  MoveSelection(select_, NAME_INPUT_CHOICES);
  if (!IsSelectPressed()) return;

  if (select_ == SELECT_FIELD)
    return AskFor("昵称", "昵称 ", NICKNAME_LENGTH, TextBox::MODE_ANY_TEXT);
  if (select_ == SELECT_RULES) return Lib::OpenNotesPage(this);
  if (!CheckNickname()) return;

  Register(friendData_.friSave_.ints[FriendData::FRISAVEI_MINUTE_MY], [this] {
    // In the other modes, and during boot, the form just closes and gives way to whatever lies
    // beneath.
    if (mode_ == NAME_INPUT_MODE_NORMAL && !IsBooting())
      Push(MakeShared<FriendForm>(TYPE_FRIEND_LIST));
    Pop();
  });
}

void FriendForm::UpdateRename() {
  const std::optional<int> choice = TakeChoice(UP_OR_DOWN);
  if (choice == SELECT_FIELD)
    return AskFor("昵称", "昵称 ", NICKNAME_LENGTH, TextBox::MODE_ANY_TEXT);
  // The name is checked only after a press; otherwise a bad one would push its message on every
  // pass.
  if (!choice || !CheckNickname()) return;

  if (text_ == friendData_.GetFriendName()) {
    Pop();
  } else {
    Register(std::nullopt, [this] { Pop(); });
  }
}

void FriendForm::UpdateSearch() {
  const std::optional<int> choice = TakeChoice(UP_OR_DOWN);
  if (!choice) return;

  // Tested first, since select_ still holds an older choice after a tap on the own id. The
  // exchange clears the tap, so the next press does not send the invitation again.
  if (std::exchange(select2_, 0) != 0) return SendInvitation();
  if (choice == SELECT_FIELD)
    return AskFor("好友的ID", "好友的ID ", FRIEND_ID_LENGTH, InputPanel::MODE_CODE);
  Search();
}

void FriendForm::SendInvitation() {
  try {
    FriendData::ActionSendMail(friendData_.IntroductionMail());
  } catch (const std::exception& error) {
    Log::Info(error);
    Push(MakeErrorDialog("", "", 0));
  }
}

void FriendForm::Search() {
  std::string id = text_;
  // Ids are displayed with commas, so "123,456" is accepted and searched as "123456".
  std::erase(id, ',');
  if (id.empty()) {
    Push(OrvoText::LT("请输入好友ID"));
    return;
  }

  // Shared by both steps: the request fills it on its thread, and done reads it after success. It
  // stays empty if the search finds nobody.
  const auto found = MakeShared<std::optional<Friend>>();
  Start({.request = [this, id, found] { *found = friendData_.CgiSearchFriend(id); },
         .done = [this, found] { Push(MakeShared<FriendForm>(TYPE_APPLY, *found)); }});
}

}  // namespace game
