// The terms of the resort's next rank, and the application for it.
#include "game/data/progress/achieve.h"
#include "game/data/progress/rank.h"
#include "game/ids/flag_ids.h"
#include "game/menus/management/management.h"
#include "game/menus/management/management_kinds.h"
#include "game/state/player.h"

namespace game {
namespace {

// Shows what the resort's next rank demands and takes the application for it. The update closes
// the window with a message when no rank is left; otherwise a press goes to Apply, which checks
// money and terms before it charges the fee and clears the rank. The drawing reads the same Rank
// object for the step, the terms and the fee. The enumerators are passed on as icon numbers, so
// their order must match the icons in the resource.
enum RankIcon { ICON_ARROW, ICON_FEE, ICON_LEFT_ORNAMENT, ICON_RIGHT_ORNAMENT };

constexpr int COLOR_CAPTION = OpaqueColor(24, 33, 140);

void InitRankUp(SubForm& /*menu*/) {
  Resort().EventFlagOn(FLAG_RANK_PAGE_OPEN);
}

bool Apply(SubForm& menu, Rank& rank) {
  // Money is tested first, so a player who lacks both money and terms sees the money dialog.
  // Nothing is charged until both tests have passed.
  if (Resort().GetMoney() < rank.RequestCost()) return menu.Push(Player::CreateLowMoneyDialog());
  if (!rank.CheckAll()) return menu.Push(LT("不满足条件"));

  Resort().AddMoney(Player::MONEY_TYPE_OTHER, -rank.RequestCost());
  rank.SetCleared();
  // rank is still read after SetCleared, so it must outlive that call.
  for (const int achievement : rank.openAchieve_) App().achieveList_[achievement]->SetFound();
  return menu.Pop();
}

bool ProRankUp(SubForm& menu) {
  if (!Resort().rank_) {
    menu.Pop();
    return menu.Push("不能再<br>升级了");
  }

  if (SelectPressed()) return Apply(menu, *Resort().rank_);
  if (BackPressed()) return menu.Pop();
  if (AppData::IsPushSoftLabel(SOFT_JISSEKI)) {
    return menu.Push(MakeShared<SubForm>(SubForm::TYPE_ACHIEVE));
  }
  return true;
}

void DrawRankIcon(Graphics& g, int x, int y, RankIcon icon) {
  App().resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_RANK_ICON, icon);
}

void DrawHeading(Graphics& g) {
  App().resWindow_->DrawSeb(g, 13, 26, RESWINDOW_SEB_HEADER_STRIP);
  for (int ornament = 0; ornament < 3; ornament++) {
    DrawRankIcon(g, 20 + 15 * ornament, 29, ICON_LEFT_ORNAMENT);
    DrawRankIcon(g, 166 + 15 * ornament, 29, ICON_RIGHT_ORNAMENT);
  }
  g.SetColor(29, 32, 136);
  DrawFitted(g, "升格条件", 113, 28, 100, ANCHOR_CENTER);
}

void DrawStep(Graphics& g, const Rank& rank) {
  g.SetColor(COLOR_CAPTION);
  DrawFitted(g, "下一级", 18, 51, 90);
  // id_ counts from 0: the rank with id_ 0 is shown as the step from 1 to 2.
  App().DrawNumImage(g, RESCOM_SEB_NUM_RANK, rank.id_ + 1, 146, 48, 0, ANCHOR_RIGHT);
  DrawRankIcon(g, 153, 50, ICON_ARROW);
  App().DrawNumImage(g, RESCOM_SEB_NUM_RANK, rank.id_ + 2, 173, 48);
}

void DrawTerm(Graphics& g, const Rank& rank, int term) {
  // Rows are 22 pixels apart. The third ends at 71 + 44 + 19 = 134, inside the box that ends at
  // 138; a fourth would run into the fee box.
  const int y = 71 + 22 * term;
  g.SetColor(COLOR_CAPTION);
  DrawFitted(g, rank.GetTerm(term), 18, y + 3, 98);
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, LT(rank.GetTermFooter(term), AppData::CommaSeparate(rank.GetTermValue(term))), 188,
             y + 3, 70, ANCHOR_RIGHT);

  g.SetColor(135, 139, 145);
  g.FillRect(193, y, 19, 19);
  g.SetColor(Graphics::WHITE);
  g.FillRect(194, y + 1, 17, 17);
  App().resWindow_->DrawSeb(g, 193, y, RESWINDOW_SEB_GRADE_CHECK, rank.CheckTerm(term) ? 0 : 1);
}

void DrawFee(Graphics& g, const Rank& rank) {
  AppData::DrawBox(g, 9, 143, 209, 22);
  DrawRankIcon(g, 16, 148, ICON_FEE);
  g.SetColor(COLOR_CAPTION);
  DrawFitted(g, "申请费用", 32, 148, 100);
  sheet::DrawPrice(g, rank.RequestCost(), 210, 149);
}

void DrawRankUp(SubForm& menu, Graphics& g) {
  // Guards the dereference below when no rank is left.
  if (!Resort().rank_) return;
  const Rank& rank = *Resort().rank_;

  sheet::Draw(menu, g, LT("<0>升级", Resort().saveName_));
  AppData::DrawBox(g, 9, 25, 209, 113);
  DrawHeading(g);
  DrawStep(g, rank);
  for (int term = 0; term < rank.GetTermNum(); term++) DrawTerm(g, rank, term);
  DrawFee(g, rank);

  // Reflects CheckAll alone; the comparison with the player's money takes place in Apply.
  const bool ready = rank.CheckAll();
  menu.DrawDecideButton(g, "升级", sheet::MIDDLE, 175, ready, ready, true);
}

}  // namespace

SubForm::Process RankUpWindow() {
  return {InitRankUp, ProRankUp, DrawRankUp};
}

}  // namespace game
