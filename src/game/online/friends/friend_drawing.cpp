/*
 * Paints the friend screens. Draw lets the base form paint first, then shows the connection
 * display while a request runs, or else picks one routine by type_. Small shared helpers paint a
 * control and register its touch area from the same rectangle, so what is seen and what can be
 * tapped stay together. Each choice's touch value joins a kind with an index, and SetTouchValue
 * uses the kind to decide whether select_ or select2_ receives the index.
 */
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/ids/interface/com.h"
#include "game/online/friends/friend_form.h"
#include "game/online/friends/friend_sprites.h"
#include "game/online/screens/connect_form.h"
#include "game/online/screens/panel_drawing.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int PANEL_TEXT = OpaqueColor(207, 245, 255);
constexpr int NOTE = OpaqueColor(181, 181, 186);
constexpr int ERROR_FRIEND_LIST_FULL = 205;
constexpr TouchMargin WIDE_MARGIN{40, 40, 10, 20};
constexpr TouchMargin ANSWER_MARGIN{20, 20, 10, 10};

void DrawCentered(Graphics& g, const std::string& text, Point at, int color) {
  g.SetColor(color);
  g.DrawString(text, at.x, at.y, ANCHOR_CENTER);
}

void AddSelectArea(Graphics& g, Rect area, int value, TouchMargin margin, int flag = 0) {
  GameView::AddTouch(
      g, GameView::ID_DLGSEL, area.x, area.y, area.width, area.height, value,
      TouchOption::Create(flag).Margin(margin.left, margin.right, margin.top, margin.bottom));
}

void DrawEntryPanel(Graphics& g, int height) {
  Lib::SetCenterOrigin(g);
  FillRect2(g, {12, 60, 216, height}, OpaqueColor(149, 149, 171), OpaqueColor(204, 206, 241));
  // Inset by 2 on each side: x runs from 14 to 226 inside 12 to 228, so a rim of the first fill
  // stays visible around the gradation.
  DrawGradation(g, {14, 62, 212, height - 4}, OpaqueColor(1, 125, 255), OpaqueColor(107, 220, 255));
}

// Works from the right end, so an inserted comma never shifts the places still to be visited.
// "123456789" gets one at 6, then one at 3, and becomes "123,456,789". The loop stops at 0, so no
// comma leads, and an id of three characters or fewer comes back unchanged.
std::string WithCommas(std::string id) {
  for (int at = Count(id) - 3; at > 0; at -= 3) id.insert(at, ",");
  return id;
}

}  // namespace

void FriendForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  // The screens move the origin to centre themselves. The reset runs on every way out, also after
  // an exception, so the next thing painted does not inherit the shift.
  ScopeExit resetOrigin([&] { g.SetOrigin(0, 0); });
  try {
    IsBusy() ? ConnectForm::DrawConnect(g) : DrawType(g);
  } catch (const std::exception& error) {
    // A failure while painting ends only this screen's drawing for the current pass. The type
    // number in the log tells which screen it was.
    Log::Error(fmt::format("type_{}", int{type_}), error);
  }
}

void FriendForm::DrawType(Graphics& g) {
  const bool isFriend = friend_ && friend_->state_ == Friend::STATE_FRIEND;
  switch (type_) {
    case TYPE_INPUT_NAME: return DrawInputName(g);
    case TYPE_RENAME: return DrawRename(g);
    case TYPE_SEARCH: return DrawSearch(g);
    case TYPE_APPLY: return DrawQuestion(g, "需要一点时间进行确认", 120, "申请", "取消");
    case TYPE_APPLY_CONFIRM: return DrawApplySent(g);
    case TYPE_APPROVE: return DrawQuestion(g, "需要一点时间处理", 120, "同意", "拒绝");
    case TYPE_APPROVE2: return DrawApproved(g);
    // One type serves two cases: a person who is already a friend is deleted, while anybody else
    // is refused, and only the wording of the first answer differs.
    case TYPE_REFUSE:
      return DrawQuestion(g, "※不会通知对方※", 106, isFriend ? "删除" : "拒绝", "返回");
    case TYPE_REFUSE2: return DrawQuestion(g, "※不会通知对方※", 106, "删除", "返回");
    case TYPE_ERROR_MSG: return DrawErrorReport(g);
    case TYPE_ABOUT_FRIEND: return DrawAbout(g);
    case TYPE_PLAY_BONUS1:
    case TYPE_NEW_FRIEND_BONUS1: return DrawBonusOffer(g);
    case TYPE_PLAY_BONUS2:
    case TYPE_NEW_FRIEND_BONUS2: return DrawBonusReceipt(g);
    case TYPE_FRIEND_LIST:
    case TYPE_END: return;
  }
}

// One of two answers, in the current colour.
void FriendForm::DrawChoice(Graphics& g, const std::string& text, Point at, int index,
                            TouchMargin margin) {
  // Callers set the colour once and then draw two choices, so it is read here and put back
  // afterwards, whatever DrawCommand leaves behind.
  const int color = g.GetColor();
  const bool selected = select_ == index;
  AddSelectArea(g, DrawCommand(g, text, at, {ANCHOR_CENTER, selected, 10, selected}),
                GameView::VALUE_SELECT | index, margin);
  g.SetColor(color);
}

void FriendForm::DrawEntryField(Graphics& g, int y, const char* hint, TouchMargin margin) {
  const Rect field{36, y, 171, 24};
  FillRect2(g, field, OpaqueColor(184, 184, 184), Graphics::WHITE);
  // The hint stands in only while nothing has been typed. With y at 107 the field ends at 131, the
  // text is placed at 113 and the pointer at 119.
  DrawCentered(g, text_.empty() ? hint : text_, {120, y + 6}, OpaqueColor(166, 167, 179));
  AddSelectArea(g, field, GameView::VALUE_SELECT | SELECT_FIELD, margin);
  // select_ keeps its value while another form lies on top, so without the second test the pointer
  // would still show beneath that form.
  if (select_ == SELECT_FIELD && App().IsTopForm(this)) {
    App().resCom_->DrawSeb(g, field.Right(), y + 12, RESCOM_SEB_FINGER_L);
  }
}

// Always highlighted; the pointer alone shows that it is selected.
void FriendForm::DrawSubmit(Graphics& g, const char* text, int margin) {
  g.SetColor(70, 70, 70);
  // The fixed height of 163 fits both callers, as each draws a panel of 128 that runs from 60 to
  // 188.
  const Rect area =
      DrawCommand(g, text, {120, 163}, {ANCHOR_CENTER, true, margin, select_ == SELECT_SUBMIT});
  AddSelectArea(g, area, GameView::VALUE_SELECT | SELECT_SUBMIT, WIDE_MARGIN);
}

void FriendForm::DrawInputName(Graphics& g) {
  // Beneath another form this screen paints nothing and registers no touch areas either.
  if (!App().IsTopForm(this)) return;

  DrawEntryPanel(g, 144);
  DrawCentered(g, "请输入你的昵称", {120, 70}, PANEL_TEXT);
  DrawCentered(g, "※之后可以变更※", {120, 88}, OpaqueColor(164, 168, 178));
  DrawEntryField(g, 107, "触摸这里", {5, 5, 10, 10});

  // The indices continue after SELECT_FIELD, which is 0, so the field and the two links make up
  // the three choices that ProInputName steps through.
  const auto drawLink = [&](const char* text, int y, int index, int color, int flag) {
    const bool selected = select_ == index;
    g.SetColor(color);
    AddSelectArea(g, DrawCommand(g, text, {120, y}, {ANCHOR_CENTER, selected, 20, selected}),
                  GameView::VALUE_SELECT | index, WIDE_MARGIN, flag);
  };
  drawLink("阅读使用规则（必读）", 145, SELECT_RULES, PANEL_TEXT, 0);
  drawLink("同意规则后继续", 171, SELECT_AGREE, COLOR_FONT_BLACK, TouchOption::FLAG_TOUCH_F_RECT);
  DrawFriendSeb(g, {154, 185}, RESFRIEND_SEB_OBJ01);
}

void FriendForm::DrawRename(Graphics& g) {
  DrawEntryPanel(g, 128);
  DrawCentered(g, "请输入新的昵称", {120, 88}, PANEL_TEXT);
  DrawEntryField(g, 107, "触摸这里", {5, 5, 10, 10});
  DrawCentered(g, "※之后可以变更※", {120, 137}, PANEL_TEXT);
  DrawSubmit(g, "OK", 20);
  DrawFriendSeb(g, {154, 169}, RESFRIEND_SEB_OBJ01);
}

void FriendForm::DrawSearch(Graphics& g) {
  DrawEntryPanel(g, 128);
  DrawCentered(g, "你的ID在这里（触摸）", {120, 70}, PANEL_TEXT);
  const Rect ownId{36, 85, 171, 24};
  FillRect2(g, ownId, OpaqueColor(106, 106, 106), OpaqueColor(152, 152, 152));
  DrawCentered(g, WithCommas(FriendData::GetFriendID()), {120, 92}, Graphics::WHITE);
  // This area has a kind of its own, so a tap goes to select2_ and leaves select_ alone. The 1
  // makes select2_ nonzero, which is what UpdateSearch tests.
  AddSelectArea(g, ownId, VALUE_OWN_ID | 1, {40, 40, 10, 10});

  DrawCentered(g, "搜索在这里", {120, 116}, PANEL_TEXT);
  DrawEntryField(g, 131, "在这里输入", {5, 5, 20, 5});
  DrawSubmit(g, "搜索", 10);
}

MyFormBase::WindowLayout FriendForm::DrawQuestionFrame(Graphics& g, const char* title) {
  const WindowLayout layout = DrawWindow(g, 212, 118, title, 5, 6, 7, WNDFLAG_BOX);
  // Near the edges, so that a message of a full line stays clear of them.
  for (const int x : {layout.box.left + 7, layout.box.right - 29}) {
    DrawFriendSeb(g, {x, layout.box.top + 13}, RESFRIEND_SEB_EXCLAMATION_MARK00);
  }
  return layout;
}

void FriendForm::DrawQuestion(Graphics& g, const char* note, int noteX, const char* yes,
                              const char* no) {
  const Edges box = DrawQuestionFrame(g, "确认").box;
  // Without a person the frame is still painted, but there are no answers and no touch areas.
  if (!friend_) return;

  // The final question needs two lines, so the name is set into the sentence and centred in an
  // area of 180 by 28. The other types show the name alone on one line.
  if (type_ == TYPE_REFUSE2) {
    TextLayout::Draw(g, LT("确定要删除\n<0>吗？", friend_->name_), 30, box.top + 11, 180, 28,
                     OpaqueColor(55, 55, 55), 4, ANCHOR_CENTER | ANCHOR_MIDDLE);
  } else {
    DrawCentered(g, friend_->name_, {120, box.top + 11}, Graphics::BLACK);
  }
  DrawCentered(g, note, {noteX, box.top + 46}, NOTE);

  g.SetColor(Graphics::BLACK);
  // The answers stand at a third and two thirds of the box, each moved 16 outwards. In a box 180
  // wide they are at 60 - 16 = 44 and 120 + 16 = 136 from its left edge.
  DrawChoice(g, yes, {box.left + box.width / 3 - 16, box.bottom - 19}, SELECT_YES, ANSWER_MARGIN);
  DrawChoice(g, no, {box.left + 2 * box.width / 3 + 16, box.bottom - 19}, SELECT_NO, ANSWER_MARGIN);
}

void FriendForm::DrawApplySent(Graphics& g) {
  const Edges box = DrawWindow(g, 232, 118, "报告", 4, 6, 7, WNDFLAG_BOX).box;
  DrawCentered(g, "请等对方同意", {120, box.top + 46}, NOTE);

  // In English the sentence comes before the name.
  g.SetColor(Graphics::BLACK);
  // The two offsets exchange the rows: the name goes from 11 to 27 and the sentence from 27 to 11.
  g.DrawString(LF(",,+16"), Deref(friend_).name_, 120, box.top + 11, ANCHOR_CENTER);
  g.DrawString(LF(",,-16"), "提出申请", 120, box.top + 27, ANCHOR_CENTER);
  // Both answers stand 8 further right than those of DrawQuestion, so the distance between them is
  // the same.
  DrawChoice(g, "通知朋友", {box.left + box.width / 3 - 8, box.bottom - 19}, SELECT_YES,
             ANSWER_MARGIN);
  DrawChoice(g, "关闭", {box.left + 2 * box.width / 3 + 24, box.bottom - 19}, SELECT_NO,
             ANSWER_MARGIN);
}

void FriendForm::DrawErrorReport(Graphics& g) {
  const auto [window, box] = DrawQuestionFrame(g, "报告");
  textLay_.Draw(g, box.left + 34, box.top + 8);
  g.SetColor(NOTE);
  g.DrawString(LF("10,,+1"), text_, 106, box.top + 61, ANCHOR_CENTER);
  App().resCom_->DrawSeb(g, window.right - 11, window.bottom - 11, RESCOM_SEB_CONTINUE_MARK);

  // value1_ holds the code given to MakeErrorMsgForm. Only this code adds a second box, with a
  // likely reason, below the report.
  if (value1_ == ERROR_FRIEND_LIST_FULL) {
    DrawMiniBox(g, 0, 122, 212);
    DrawCentered(g, "对方的好友可能满了", {106, 126}, COLOR_FONT_BLACK);
  }
  GameView::AddTouch(GameView::ID_DLGCMD);
}

void FriendForm::DrawAbout(Graphics& g) {
  const Edges box = DrawWindow(g, 224, 173, "关于好友", 10, 5, 25, WNDFLAG_BOX).box;
  // The text was laid out in Init, so it is only painted here. loopCounter_, which Update
  // advances, is passed to both figures below so that they can animate.
  textLay_.Draw(g, box.left, box.top);
  DrawFriendSeb(g, {box.left + 17, box.bottom - 5}, RESFRIEND_SEB_TALK_ASSIST01R, loopCounter_);
  DrawFriendSeb(g, {box.right - 17, box.bottom - 5}, RESFRIEND_SEB_TALK_ASSIST00D, loopCounter_);

  g.SetColor(Graphics::BLACK);
  DrawCommand(g, "关闭", {112, GetBoxFooterY(box.bottom)}, {ANCHOR_CENTER, true, 10, true});
  GameView::AddTouch(GameView::ID_DLGCMD, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

std::optional<Rect> FriendForm::DrawRandomFriend(Graphics& g, int center, int top) {
  const std::optional<Friend>& offered = MyFriend::GetInstance().GetRandomFriend();
  // Callers must expect an empty result, both when nobody is on offer and when the sprites are not
  // available. Nothing has been painted then.
  if (!offered || !FriendSprites()) return std::nullopt;

  {
    // The braces end the translucency before the frame and the text, which are painted at full
    // strength.
    const AlphaScope translucent(g, 200);
    DrawGradation(g, {center - 74, top + 1, 148, 51}, OpaqueColor(99, 84, 149),
                  OpaqueColor(159, 128, 186));
  }
  DrawRect(g, {center - 75, top, 148, 51}, OpaqueColor(92, 50, 104));
  DrawCentered(g, offered->name_, {center, top + 12}, Graphics::WHITE);
  g.SetColor(85, 50, 16);
  g.DrawStringBold("申请", center, top + 29, OpaqueColor(255, 246, 222), ANCHOR_CENTER);
  DrawFriendSeb(g, {center - 71, top + 50}, RESFRIEND_SEB_STUDENT, 2);
  DrawFriendSeb(g, {center + 54, top + 50}, RESFRIEND_SEB_STUDENT, 1);
  DrawFriendSeb(g, {center - 33, top - 11}, RESFRIEND_SEB_TRIAL);
  // With center at 120 the area spans 45 to 195. It is 2 larger each way than the size passed for
  // the frame.
  return Rect{center - 75, top, 150, 53};
}

// Picks the coarsest fitting step. Anything under 5 minutes, even a time that lies ahead of now,
// reads as 5 minutes, and anything from there to under 30 reads as 30. After 40 minutes the
// division gives 0 hours, which is raised to 1. Days are cut down, so 25 hours is 1 day and 10
// days and 23 hours is still 10; from 11 days on the open-ended wording takes over.
std::string FriendForm::GetBootTime(int64_t now, int64_t then) {
  constexpr int MINUTE = 60, HOUR = 60 * MINUTE, DAY = 24 * HOUR;
  const int64_t elapsed = now - then;
  if (elapsed < 5 * MINUTE) return LT("<0>分前", 5);
  if (elapsed < 30 * MINUTE) return LT("<0>分前", 30);
  if (elapsed < DAY) return LT("<0>小时前", std::max<int64_t>(elapsed / HOUR, 1));
  return elapsed < 11 * DAY ? LT("<0>日前", elapsed / DAY) : LT("10日以上前");
}

}  // namespace game
