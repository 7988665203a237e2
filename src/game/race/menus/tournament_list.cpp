// One page for each tournament that is open for entry.

#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/event_ids.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/race/menus/race_kinds.h"
#include "game/race/menus/race_menus.h"

namespace game {
namespace {

// Needs a list with at least one entry, since the result is dereferenced unchecked. Both callers
// return early when the list is empty.
RallyData& ShownTournament(const SubForm& menu) {
  return *menu.scrollList_->GetSelectItem(menu.select_).As<RallyData>();
}

// The line-up is taken once, when the menu opens, and the pages keep to that list until it is
// opened again.
void InitRace(SubForm& menu) {
  ItemList open;
  for (const Shared<RallyData>& rally : App().rallyDataList_) {
    if (rally->IsLineup()) open.emplace_back(rally.get());
  }
  menu.SetScrollList(MakeShared<ScrollList>(std::move(open), 4, 32));
  menu.processStep_ = 1;
}

bool ProRace(SubForm& menu) {
  const int count = menu.scrollList_->list_.Length();
  if (count == 0) {
    menu.Push("没有大赛");
    return menu.Pop();
  }
  // As long as the event reports true, none of the keys below are read.
  if (SubForm::ExeEvent(EV_RALLY_ENTRY_GUIDE)) return true;

  // The page is turned before the tournament is looked up, so a select in the same pass applies to
  // the page just reached.
  menu.select_ = StepLeftRight(menu.select_, count);
  RallyData& rally = ShownTournament(menu);
  // Two conditions stand before the entry sheet. With too low a rank or a refused entry, select
  // does nothing; DrawRace makes the same two checks to grey out the button.
  if (SelectPressed() && rally.CheckRank()) {
    if (rally.CheckEntry()) menu.Push(CreateStyleSelect(rally));
  } else if (BackPressed()) {
    menu.Pop();
  }
  return true;
}

void DrawHeader(SubForm& menu, Graphics& g, const RallyData& rally) {
  App().resWindow_->DrawSeb(g, 11, 25, RESWINDOW_SEB_HEADER_STRIP);
  if (rally.HasNewMark()) menu.DrawNewMark(g, 8, 19, true);
  if (rally.infinite_ == 0) App().resCom_->DrawSeb(g, 14, 29, RESCOM_SEB_REPEAT_MARK);

  constexpr int ROOM = 134;
  // Half of the width that the name takes up, which places the trophies at its ends. It is capped
  // because DrawFitted gets only ROOM pixels: a name 200 wide counts as 134, so the half is 67 and
  // the trophies stand 84 left and 70 right of the middle.
  const int halfWidth = std::min(g.StringWidth(rally.name_), ROOM) / 2;
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, rally.name_, PAGE_MIDDLE, 33, ROOM, ANCHOR_MIDPOINT);
  App().DrawStateIcon(g, PAGE_MIDDLE - halfWidth - 17, 26, STATE_ICON_TROPHY);
  App().DrawStateIcon(g, PAGE_MIDDLE + halfWidth + 3, 26, STATE_ICON_TROPHY);
}

void DrawFacts(Graphics& g, const RallyData& rally) {
  const FontScope font(g, 11);
  const auto fact = [&](const std::string& text, int x, int y, int room, int anchor) {
    // This orange is for the label; the colour tag inside the text turns the value dark.
    g.SetColor(235, 97, 0);
    DrawFitted(g, text, x, y, room, anchor);
  };

  // The rank is counted from 0, so a stored 0 is shown as 1. A negative one means that there is no
  // result yet, and dashes stand in for it.
  const std::string best = rally.bestRank_ < 0 ? LT("--名") : LT("<0>名", rally.bestRank_ + 1);
  fact(LT("主办者 <co=30,30,30><0></co>", rally.sponsorName_), 15, 46, 140, ANCHOR_LEFT);
  fact(LT("最高 <co=30,30,30><0></co>", best), 209, 46, 52, ANCHOR_RIGHT);
  fact(LT("难度:<co=30,30,30><0></co> 赛道长度:<co=30,30,30><1></co>", rally.GetDifficultText(),
          rally.GetMeter()),
       PAGE_MIDDLE, 62, 194, ANCHOR_CENTER);
  fact(LT("天气"), PAGE_MIDDLE - 4, 88, 90, ANCHOR_RIGHT | ANCHOR_MIDDLE);

  const int pictureHeight = WindowSpriteSize(RESWINDOW_SEB_RALLY_WEATHER).height;
  // Centres the picture on the height of its label, 88: a picture 20 high starts at 78.
  const int pictureTop = 88 - pictureHeight / 2;
  App().resWindow_->DrawSeb(g, PAGE_MIDDLE, pictureTop, RESWINDOW_SEB_RALLY_WEATHER,
                            rally.GetWeatherLv());
}

void DrawGreeting(Graphics& g, const RallyData& rally) {
  const Rect board = DrawBoard(g, 12, 104, 0, 199);
  const FontScope font(g, 10);
  g.SetColor(COLOR_FONT_WHITE);
  DrawBoardText(g, LT("●主办方致辞<br><0>", rally.comment_), board, ANCHOR_LEFT);
}

void DrawRace(SubForm& menu, Graphics& g) {
  const int count = menu.scrollList_->list_.Length();
  // ProRace closes the menu in this case, but a drawing may still come, and ShownTournament needs
  // an entry.
  if (count == 0) return;

  RallyData& rally = ShownTournament(menu);
  // Called from the drawing, so of the listed tournaments only those whose page has been on show
  // get it.
  rally.SetListed();
  DrawPageWindow(menu, g, "大赛出场", menu.select_, count);
  AppData::DrawBox(g, 10, 24, 203, 128);
  DrawHeader(menu, g, rally);
  DrawFacts(g, rally);
  DrawGreeting(g, rally);
  DrawBottomText(g, rally.GetLimit(), PAGE_SIZE.width, PAGE_SIZE.height);

  // With too low a rank the button names the rank needed, and whether entry is possible is not
  // asked.
  if (!rally.CheckRank()) return DrawRaceButton(menu, g, GetRankRequirement(rally), false);
  DrawRaceButton(menu, g, rally.CheckEntry() ? "参加" : "不能参加", rally.CheckEntry());
}

}  // namespace

SubForm::Process TournamentList() {
  return {InitRace, ProRace, DrawRace};
}

}  // namespace game
