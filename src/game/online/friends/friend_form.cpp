/*
 * Runs the flow of the friend screens. Init prepares a form's text, and Update then sends each
 * pass to the routine for type_, but only while no request is under way. Start keeps an errand and
 * launches its request on a thread; a later Update sees the outcome and either runs the follow-up
 * or pushes an error dialog. Screens lead on by pushing forms and leave by popping. Touches write
 * the same selection fields that the keys move, so one path serves both.
 */
#include "game/online/friends/friend_form.h"

#include "framework/app/canvas.h"
#include "framework/base/text/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/locale/translate.h"
#include "game/menus/sub_form.h"
#include "game/online/orvo_text.h"
#include "game/ui/game_view.h"

namespace game {
namespace {

// The layout is worked out once, with Flush after all settings are in place, so that drawing needs
// only to paint it.
void LayOutCentered(TextLayout& layout, Size box, const std::string& text) {
  layout.SetSize(box.width, box.height);
  layout.SetColor(Graphics::BLACK);
  layout.SetAnchor(ANCHOR_CENTER | ANCHOR_MIDDLE);
  layout.SetLineSpace(4);
  layout.SetText(text);
  layout.Flush();
}

}  // namespace

Shared<FriendForm> FriendForm::CreateNameForceInput() {
  Shared<FriendForm> form = MakeShared<FriendForm>(TYPE_INPUT_NAME);
  // Has to be set before Init runs, because Init reads the mode to decide whether the saved name
  // is filled in.
  form->mode_ = NAME_INPUT_MODE_FORCE;
  return form;
}

Shared<FriendForm> FriendForm::CreateNameBackInput() {
  Shared<FriendForm> form = MakeShared<FriendForm>(TYPE_INPUT_NAME);
  form->mode_ = NAME_INPUT_MODE_BACK;
  return form;
}

Shared<FriendForm> FriendForm::MakeErrorMsgForm(const std::string& message, const std::string& note,
                                                int code) {
  Shared<FriendForm> form = MakeShared<FriendForm>(TYPE_ERROR_MSG);
  // Init leaves textLay_ alone for this type, so the layout made here is the one DrawErrorReport
  // paints.
  LayOutCentered(form->textLay_, {140, 44}, message);
  form->text_ = note;
  form->value1_ = code;
  return form;
}

Shared<FormBase> FriendForm::MakeErrorDialog(const std::string& message, const std::string& name,
                                             int code) {
  std::string text =
      !message.empty()
          ? message
          : OrvoText::LT(
                "无法通信。|请确认设定后过一段时间|再进行挑战。&好友可以登录<friend_max>人");
  text = StringUtil::ReplaceEach(text, "<friend_max>",
                                 std::to_string(MyFriend::GetInstance().FRIEND_MAX));
  // Bars are dropped before the name goes in, so a bar inside a name survives.
  std::erase(text, '|');

  // The name goes in last, as it may hold the very characters that cut the message.
  Array<std::string> parts = StringUtil::Split(text, "&");
  // Keeps parts[0] valid if the split gives nothing.
  if (parts.empty()) parts.emplace_back();
  for (std::string& part : parts) part = StringUtil::Replace(part, name);

  // A message without a note becomes a plain dialog, and the code is not used. "text&note" gives
  // two parts and the report form; a third part would be ignored.
  if (parts.Length() == 1) return SubForm::MakeDialog(parts[0]);
  return MakeErrorMsgForm(parts[0], parts[1], code);
}

bool FriendForm::Init() {
  MyFormBase::Init();
  // Renaming starts from the saved name, which also lets UpdateRename recognise an unchanged one.
  if (type_ == TYPE_RENAME || mode_ == NAME_INPUT_MODE_FORCE) text_ = friendData_.GetFriendName();
  if (type_ == TYPE_ABOUT_FRIEND) {
    LayOutCentered(textLay_, {204, 128},
                   LT("最多可以登录<br><0>个好友<br>和好友一起<br>参加活动，<br>或者是对战，<br>"
                      "都能获得奖励。<br>向你的朋友提出申请吧。",
                      friendData_.FRIEND_MAX));
  }
  ShowSoftLabels();
  return true;
}

void FriendForm::ShowSoftLabels() {
  // The comparison relies on the order of Type: the four bonus screens must stay together at its
  // end.
  const bool animated = type_ == TYPE_APPROVE2 || type_ >= TYPE_PLAY_BONUS1;
  const bool mustRegister = type_ == TYPE_INPUT_NAME && mode_ != NAME_INPUT_MODE_BACK;
  if (IsBusy() || animated || mustRegister) return SetSoftLabel(SOFT_NONE, SOFT_NONE);
  SetSoftLabel(type_ == TYPE_FRIEND_LIST ? SOFT_RENAME : SOFT_NONE, SOFT_MODORU);
}

void FriendForm::Start(Errand errand) {
  // Stored before the thread starts, since Update takes the follow-up from this member. UpdateType
  // runs only when no thread state is pending, so a screen cannot replace an errand that is still
  // running.
  errand_ = std::move(errand);
  ThreadStart(errand_.request);
}

bool FriendForm::Update() {
  MyFormBase::Update();
  // Runs on leaving, when a request may have just started or ended, so the labels match the new
  // state.
  ScopeExit labels([&] { ShowSoftLabels(); });
  Tick(loopCounter_);
  AnimatePointers();

  switch (TakeThreadState()) {
    case THSTATE_RUN: break;
    // errand_ is emptied before done is called, so done can start another errand without
    // overwriting the function that is being executed.
    case THSTATE_SUCCESS: std::exchange(errand_, {}).done(); break;
    case THSTATE_FAILURE:
      // The empty text makes MakeErrorDialog use its usual message.
      Push(MakeErrorDialog(errand_.serviceWordsError ? failure_.text : "",
                           friend_ ? friend_->name_ : "", failure_.code));
      break;
    case THSTATE_NONE:
      UpdateType();
      // The back key counts only if the screen's own routine has neither closed the form nor
      // started a request in this same pass.
      if (!IsAlive() || IsBusy() || !IsBackPressed()) break;
      if (type_ == TYPE_INPUT_NAME) result_ = RESULT_BACK;
      Pop();
      break;
  }
  return true;
}

void FriendForm::UpdateType() {
  switch (type_) {
    case TYPE_INPUT_NAME: return ProInputName();
    case TYPE_RENAME: return UpdateRename();
    case TYPE_SEARCH: return UpdateSearch();
    case TYPE_APPLY: return UpdateApply();
    case TYPE_APPLY_CONFIRM: return UpdateApplySent();
    case TYPE_APPROVE: return UpdateApprove();
    case TYPE_APPROVE2: return UpdateNotice(PLAY_BONUS_END_FRAME);
    case TYPE_REFUSE:
    case TYPE_REFUSE2: return UpdateRefuse();
    case TYPE_ERROR_MSG:
    case TYPE_ABOUT_FRIEND: return UpdateNotice(0);
    case TYPE_PLAY_BONUS1:
    case TYPE_NEW_FRIEND_BONUS1: return UpdateBonusOffer();
    case TYPE_PLAY_BONUS2:
    case TYPE_NEW_FRIEND_BONUS2: return UpdateBonusReceipt();
    case TYPE_FRIEND_LIST:
    case TYPE_END: return;
  }
}

// Either of the keys toggles between two choices. Gives the choice when select is pressed.
std::optional<int> FriendForm::TakeChoice(int keys) {
  const bool repeats =
      type_ == TYPE_RENAME || type_ == TYPE_PLAY_BONUS1 || type_ == TYPE_NEW_FRIEND_BONUS1;
  // The toggle comes before the select test, so if both happen in one pass the new choice is
  // returned.
  if (repeats ? canvas_->CheckKeyRepeat(keys) : canvas_->CheckKeyPulse(keys))
    select_ = select_ == 0 ? 1 : 0;
  if (!IsSelectPressed()) return std::nullopt;
  return select_;
}

void FriendForm::PushNext(Type type) {
  // The next screen receives its own copy of the person, so later changes to one form's friend_ do
  // not reach the other.
  Push(MakeShared<FriendForm>(type, friend_));
}

int FriendForm::GetTouchValue(int type, int index) {
  switch (GameView::KindOf(type)) {
    case VALUE_OWN_ID: return select2_;
    case GameView::VALUE_FOCUS: return focus_;
    case GameView::VALUE_SELECT: return select_;
    default: return MyFormBase::GetTouchValue(type, index);
  }
}

void FriendForm::SetTouchValue(int type, int value) {
  switch (GameView::KindOf(type)) {
    case VALUE_OWN_ID: select2_ = value; break;
    case GameView::VALUE_FOCUS: focus_ = value; break;
    case GameView::VALUE_SELECT:
      // On the list, rows past the fifth spill into select2_: 7 gives 5 and 2, while 3 gives 3 and
      // 0. On other screens select2_ becomes 0, so choosing something else cancels an earlier tap
      // on the own id.
      select_ = type_ == TYPE_FRIEND_LIST ? std::min(value, FRIEND_LIST_MAX) : value;
      select2_ = value - select_;
      break;
    default: MyFormBase::SetTouchValue(type, value);
  }
}

}  // namespace game
