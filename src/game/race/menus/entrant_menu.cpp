// The choice of the guest kind that races: a list in three orders, and a page for each kind.

#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/interface/window.h"
#include "game/ids/people/body.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/kit/menu_scrolling.h"
#include "game/race/menus/race_kinds.h"
#include "game/race/menus/race_menus.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

enum Step { STEP_LIST, STEP_DETAIL };

int GetSortKey(const Customer& kind, int order) {
  if (order == SubForm::CUSTOMER_PAGE_PARAM) return kind.GetTotalParam();
  // Kinds without a skill share the largest key, so they gather at one end of the list instead of
  // mixing with the lowest skill numbers.
  if (order == SubForm::CUSTOMER_PAGE_SKILL)
    return kind.GetSkill() ? kind.GetSkill()->id_ : INT_MAX;

  int levels = 0;
  for (const LvupObject& level : kind.lvo_) levels += level.lv_;
  return levels;
}

// Builds the list afresh in the current order. It serves both as the menu's opening step and, from
// ProList, as the answer to a change of order.
void ChangeRallyEntrant(SubForm& menu) {
  const int order = menu.customerPage_;
  Array<Ptr<Customer>> kinds = menu.rally_->GetEntrant(false);
  // The first argument makes the skill order run the opposite way to the other two.
  Lib::Sort(order != SubForm::CUSTOMER_PAGE_SKILL, kinds,
            [&](Ptr<Customer> kind) { return GetSortKey(*kind, order); });

  ScrollList& list = menu.SetScrollList(MakeShared<ScrollList>(ToItemList(kinds), 4, 32));
  // The highlight goes back to `customer_`, not to the entry highlighted in the old order, whose
  // index means nothing in the new one.
  list.select_ = kinds.IndexOf(menu.customer_);
  list.ResetCamera();
  list.Update();
}

void ProList(SubForm& menu) {
  ScrollList& list = *menu.scrollList_;
  list.Update();

  if (KeyRepeats(Keys::KEY_LEFT)) {
    // Wraps round, so the third order is followed by the first: (2 + 1) % 3 is 0.
    menu.customerPage_ = (menu.customerPage_ + 1) % SubForm::CUSTOMER_PAGE_LIST.Length();
    ChangeRallyEntrant(menu);
  } else if (SelectPressed() && list.GetSelectItem()) {
    // Setting the choice already here lets the page mark this kind as chosen. It is not final yet:
    // the page may confirm another, and going back from the list clears it.
    menu.customer_ = list.GetSelectItem<Customer>();
    menu.processStep_ = STEP_DETAIL;
  } else if (BackPressed()) {
    // A null kind tells the entry sheet that nothing was chosen, and it keeps its racer.
    menu.customer_ = nullptr;
    menu.Pop();
  }
}

void ProDetail(SubForm& menu) {
  ScrollList& list = *menu.scrollList_;
  // Pages follow the order of the list, and the move is kept in the list's own selection, so the
  // list shows the same kind after going back.
  list.select_ = StepLeftRight(list.select_, list.list_.Length());

  if (SelectPressed()) {
    menu.customer_ = list.GetSelectItem<Customer>();
    menu.Pop();
  } else if (BackPressed()) {
    // The selection may have moved out of the rows in view while pages were turned.
    list.ResetCamera();
    menu.processStep_ = STEP_LIST;
  }
}

bool ProRaceEntrant(SubForm& menu) {
  if (menu.scrollList_->list_.empty()) {
    CloseForLackOfEntrants(menu);
  } else if (menu.processStep_ == STEP_LIST) {
    ProList(menu);
  } else {
    ProDetail(menu);
  }
  return true;
}

void DrawList(SubForm& menu, Graphics& g) {
  DrawPageWindow(menu, g, "选择选手");
  g.SetColor(0, 84, 255);
  g.DrawString("◆请选择出场选手◆", PAGE_MIDDLE, 22, ANCHOR_CENTER);

  AppData::DrawBox(g, 10, 36, 203, 131);
  menu.scrollList_->DrawScrollBar(g, 215, 37, 129, true, true);
  menu.scrollList_->DrawList(g, 12, 38, 11, 37, 201, 129, ListBoxDrawer(menu), false, false, true);
  // The button names the current order, and a tap on it acts as the left key, which ProList takes
  // as the call for the next order.
  DrawRaceButton(menu, g, SubForm::CUSTOMER_PAGE_LIST[menu.customerPage_], true,
                 MyFormBase::Click(Keys::KEYID_LEFT, 0, 1));
}

void DrawPortraitAndStyles(Graphics& g, const Customer& kind) {
  const ResourceManager& windows = *App().resWindow_;
  windows.DrawSeb(g, 15, 43, RESWINDOW_SEB_GENDER_BACK, kind.gender_);
  kind.DrawBody(g, 55, 71, RESBODY_SEB_PORTRAIT, 0);

  Lib::DrawBox(g, 15, 76, 80, 27, {COLOR_FRAME_BLUE, COLOR_FONT_WHITE});
  const FontScope font(g, 9);
  g.SetColor(COLOR_FONT_BLACK);
  const int iconWidth = WindowSpriteSize(RESWINDOW_SEB_STYLE_ICON).width;
  // Each style gets a column 40 wide: the first is centred on 35 and the second on 75, which fills
  // the box from 15 to 95.
  for (int middle = 35; const int style : kind.GetGenre()) {
    const int iconLeft = middle - iconWidth / 2;
    windows.DrawSeb(g, iconLeft, 77, RESWINDOW_SEB_STYLE_ICON, style);
    DrawFitted(g, Ski::TYPE_LIST[style], middle, 92, 38, ANCHOR_CENTER);
    middle += 40;
  }
}

void DrawFigures(Graphics& g, const Customer& kind) {
  const FontScope font(g, 10);
  g.SetColor(COLOR_FONT_BLACK);
  const auto row = [&](int y, const char* label, int value) {
    g.DrawString(label, 119, y);
    g.DrawString(value, 206, y, ANCHOR_RIGHT);
  };

  App().resWindow_->DrawSeb(g, 114, 42, RESWINDOW_SEB_USE_MARK, kind.gender_);
  g.DrawString(LT("性别:<0>", LT(Customer::GENDER_LIST[kind.gender_])), 119, 43);
  App().resWindow_->DrawSeb(g, 103, 54, RESWINDOW_SEB_BOOST_ICON);
  row(56, "加速次数", kind.GetBoostPoint(nullptr));
  for (int param = 0; param < Ski::PARAM_END; param++) {
    Customer::DrawParamIcon(g, param, 102, 66 + 12 * param);
    row(68 + 12 * param, Ski::PARAM_LIST[param], kind.GetParam(param));
  }
}

void DrawSkillBoard(Graphics& g, const Customer& kind) {
  const Rect board = DrawBoard(g, 12, 106, 0, 199);
  g.SetColor(COLOR_FONT_WHITE);
  if (const Ptr<RallySkill> skill = kind.GetSkill()) {
    const FontScope font(g, 10);
    return DrawBoardText(g, kind.GetSkillName() + "<br>" + skill->GetExplain(), board,
                         ANCHOR_CENTER);
  }

  // Without a skill the board shows how far the kind's interest has come, in place of a skill
  // text.
  const FontScope font(g, 9);
  DrawFitted(g, "滑雪兴趣打倒最大 可以使用技能", PAGE_MIDDLE, board.y + 8, 187, ANCHOR_CENTER);
  DrawFitted(g, "滑雪兴趣", 84, board.y + 25, 64, ANCHOR_RIGHT);
  Customer::DrawMater(g, 88, board.y + 24, kind.GetInterestRatio(), 98, COLOR_METER_BLUE, true);
}

void DrawDetail(SubForm& menu, Graphics& g) {
  const ScrollList& list = *menu.scrollList_;
  // ProList opens the page only when an item is selected, so there is a kind to read here. It
  // comes from the list, not from `customer_`, so turning pages changes the drawing at once.
  const Ptr<Customer> kind = list.GetSelectItem<Customer>();
  DrawPageWindow(menu, g, "选择选手", list.select_, list.list_.Length());
  AppData::DrawBox(g, 10, 24, 203, 128);

  App().resWindow_->DrawSeb(g, 11, 25, RESWINDOW_SEB_HEADER_STRIP);
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, kind->name_, PAGE_MIDDLE, 33, 116, ANCHOR_MIDPOINT);
  if (kind == menu.customer_) DrawMark(g, 172, 26, "选择中", true);

  DrawPortraitAndStyles(g, *kind);
  DrawFigures(g, *kind);
  DrawSkillBoard(g, *kind);
  DrawBottomText(g, "可以参加大赛", PAGE_SIZE.width, PAGE_SIZE.height);
  DrawRaceButton(menu, g, "确定");
}

void DrawRaceEntrant(SubForm& menu, Graphics& g) {
  if (menu.processStep_ == STEP_LIST) return DrawList(menu, g);
  DrawDetail(menu, g);
}

}  // namespace

SubForm::Process EntrantMenu() {
  return {ChangeRallyEntrant, ProRaceEntrant, DrawRaceEntrant};
}

}  // namespace game
