// The list of the achievements that the player knows of.
#include "game/data/progress/achieve.h"
#include "game/menus/records/record_kinds.h"
#include "game/menus/records/records.h"
#include "game/ui/game_view.h"

namespace game {
namespace {

void InitAchieve(SubForm& menu) {
  ScrollList& list = menu.SetScrollList(GetAchieveList());
  const int row = list.list_.IndexOf(menu.achieve_);
  if (row < 0) return;

  list.select_ = row;
  list.ResetCamera();
}

bool ProAchieve(SubForm& menu) {
  menu.scrollList_->Update();
  return BackPressed() ? menu.Pop() : true;
}

void DrawCount(Graphics& g, const ItemList& rows) {
  const auto cleared = std::ranges::count_if(
      rows, [](const ListItem& row) { return row.As<Achieve>()->IsCleared(); });
  const FontScope font(g, 10);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(LT("<0>/<1>达成", cleared, rows.Length()), 213, 23, ANCHOR_RIGHT);
}

// As one page of several it has a button below it, which in landscape covers the caption bar.
void DrawExplanation(Graphics& g, const Achieve& achievement, sheet::Page page) {
  if (page.count == 1 || !SubForm::view_->IsSideMode()) {
    return DrawUnderBarText(g, achievement.explain_);
  }

  const FontScope font(g, 10);
  g.SetColor(sheet::COLOR_HEADING);
  DrawFitted(g, achievement.explain_, 12, 23, 152);
}

}  // namespace

SubForm::Process AchievementList() {
  return {InitAchieve, ProAchieve,
          [](SubForm& menu, Graphics& g) { DrawAchievements(menu, g, {}); }};
}

Shared<ScrollList> GetAchieveList() {
  ItemList listed;
  for (const auto& achievement : App().achieveList_) {
    if (achievement->HasTerm() && (achievement->IsFound() || achievement->IsCleared())) {
      listed.push_back(achievement.get());
    }
  }
  return sheet::MakeRowList(std::move(listed));
}

void DrawAchievements(SubForm& menu, Graphics& g, sheet::Page page) {
  sheet::Draw(menu, g, "成就一览", page);
  AppData::DrawBox(g, 10, 37, 203, 131);
  DrawCount(g, menu.scrollList_->list_);
  sheet::DrawRowList(menu, g, 39);

  if (const Ptr<Achieve> selected = menu.scrollList_->GetSelectItem<Achieve>()) {
    DrawExplanation(g, *selected, page);
  } else {
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawString("没有成就", sheet::MIDDLE, 61, ANCHOR_CENTER);
  }
}

}  // namespace game
