// The resort's place among its rivals. The menu's value1_ is the Ranking::Type shown.
#include "game/data/progress/ranking.h"
#include "game/menus/records/record_kinds.h"
#include "game/menus/records/records.h"
#include "game/state/player.h"

namespace game {
namespace {

constexpr int LONGEST_LIST = 50;
constexpr int COLOR_OWN = OpaqueColor(130, 40, 0);
constexpr Rect BOX{10, 38, 203, 130};

// One row of the ranking, copied from a rival or from the player's resort. The own flag is what
// OwnPlace and the highlighting go by, so a rival with the same name causes no mix-up.
struct Entry : MenuRow {
  Entry(std::string resort, int64_t amount, bool player)
      : name(std::move(resort)), value(amount), own(player) {}

  std::string name;
  int64_t value;
  bool own;
};

// -1 when the resort is not ranked.
int OwnPlace(const ItemList& entries) {
  // Places count from 0 in the sorted list; DrawLine adds 1 for display.
  for (int place = 0; place < entries.Length(); place++) {
    if (entries[place].As<Entry>()->own) return place;
  }
  return -1;
}

// Serves both as the menu's init and as the rebuild after a change of type. It reads the type from
// value1_, which must therefore be set first.
void ChangeRankList(SubForm& menu) {
  const int type = menu.value1_;
  ItemList entries;
  for (const auto& rival : App().rankingList_) {
    entries.push_back(std::make_shared<Entry>(rival->name_, rival->GetValue(type), false));
  }
  entries.push_back(
      std::make_shared<Entry>(Resort().saveName_, Resort().seasonInfo().GetValue(type), true));

  Lib::Sort(true, entries, [](const ListItem& entry) { return double(entry.As<Entry>()->value); });
  // A resort has to beat somebody to be ranked.
  if (entries.back().As<Entry>()->own) entries.pop_back();
  // Cutting comes after sorting, so the best 50 stay. A player's resort beyond them disappears
  // from the list as well, and OwnPlace then reports -1.
  if (entries.Length() > LONGEST_LIST) entries.resize(LONGEST_LIST);

  ScrollList& list = menu.SetScrollList(MakeShared<ScrollList>(std::move(entries), 7, 16));
  // Opens the list at the player's own row, or at the top when there is none. The camera is reset
  // afterwards so that it follows the new selection.
  list.select_ = std::max(OwnPlace(list.list_), 0);
  list.ResetCamera();
}

bool ProRanking(SubForm& menu) {
  const int type = StepLeftRight(menu.value1_, Ranking::TYPE_END);
  // std::exchange stores the new type and returns the old one, so value1_ is already up to date
  // when ChangeRankList reads it, and the list is rebuilt just on a real change.
  if (std::exchange(menu.value1_, type) != type) ChangeRankList(menu);

  menu.scrollList_->Update();
  return BackPressed() ? menu.Pop() : true;
}

std::string ValueText(int type, int64_t value) {
  return AppData::CommaSeparate(value) + (type == Ranking::TYPE_MONEY ? "G" : "");
}

void DrawLine(Graphics& g, int x, int y, int place, const std::string& name,
              const std::string& value) {
  const FontScope font(g, 11);
  // The text for an unranked resort needs a wider first column, and the name gives up that room.
  // Ranked, the name spans x + 27 to x + 115; unranked, x + 44 to x + 115. Both leave a gap of 4
  // after the place.
  const int placeWidth = place < 0 ? 40 : 23;
  DrawFitted(g, place < 0 ? "未进榜" : LT("<0>名", place + 1), x + placeWidth, y, placeWidth,
             ANCHOR_RIGHT);
  DrawFitted(g, name, x + 115, y, 111 - placeWidth, ANCHOR_RIGHT);
  DrawFitted(g, value, x + 193, y, 74, ANCHOR_RIGHT);
}

Size DrawRankingBox(Graphics& g, int x, int y, const Entry& entry, int place, int type) {
  if (entry.own) {
    g.SetColor(COLOR_COMMAND_BG);
    g.FillRect(x, y, 199, 13);
  }
  g.SetColor(entry.own ? COLOR_OWN : COLOR_FONT_BLACK);
  DrawLine(g, x, y + 1, place, entry.name, ValueText(type, entry.value));
  // The bar is 13 high but the row takes 16, the same row height that ChangeRankList gives the
  // list.
  return {199, 16};
}

void DrawHeadline(Graphics& g, int type) {
  const FontScope font(g, 11);
  // The cap of 176 matches the width that DrawFitted may use below, so the icons sit 8 outside the
  // text as drawn, even when it has been shrunk.
  const int width = std::min(g.StringWidth(LT(Ranking::EXPLAIN[type])), 176);
  const int left = (sheet::WIDTH - width) / 2;

  g.SetColor(sheet::COLOR_HEADING);
  DrawFitted(g, Ranking::EXPLAIN[type], sheet::MIDDLE, 25, 176, ANCHOR_CENTER);
  Ranking::DrawIcon(g, type, left - 8, 21);
  Ranking::DrawIcon(g, type, left + width + 8, 21);
}

void DrawOwnLine(Graphics& g, int type, int place) {
  // The box ends at 168, which puts the dividing line at 150 and the bar at 153 to 165.
  // DrawRanking keeps the list 20 shorter than the box to leave this strip free.
  const int bottom = BOX.y + BOX.height;
  g.SetColor(Graphics::BLACK);
  g.FillRect(BOX.x + 1, bottom - 18, BOX.width - 2, 1);
  g.SetColor(COLOR_COMMAND_BG);
  g.FillRect(BOX.x + 1, bottom - 15, BOX.width - 2, 12);

  g.SetColor(COLOR_OWN);
  DrawLine(g, BOX.x + 2, 154, place, Resort().saveName_,
           ValueText(type, Resort().seasonInfo().GetValue(type)));
}

void DrawRanking(SubForm& menu, Graphics& g) {
  const int type = menu.value1_;
  sheet::Draw(menu, g, LT("<0>排行榜", Ranking::TYPE_LIST[type]), {type, Ranking::TYPE_END});
  DrawHeadline(g, type);

  const auto drawRow = [type](Graphics& target, int x, int y, const ListItem& row, bool, int place,
                              auto...) {
    return DrawRankingBox(target, x, y, *row.As<Entry>(), place, type);
  };
  ScrollList& list = *menu.scrollList_;
  AppData::DrawBox(g, BOX.x, BOX.y, BOX.width, BOX.height);
  list.DrawScrollBar(g, BOX.x + BOX.width + 2, BOX.y, BOX.height, true, true);
  list.DrawList(g, BOX.x + 2, BOX.y + 2, BOX.x, BOX.y, BOX.width, BOX.height - 20, drawRow, false,
                false, true);

  // The player's line stays in view however far the list is scrolled. Its place comes from the
  // shown list, so it agrees with the rows above.
  DrawOwnLine(g, type, OwnPlace(list.list_));
  DrawUnderBarText(g, "季度结束时会更新");
}

}  // namespace

SubForm::Process RivalRanking() {
  return {ChangeRankList, ProRanking, DrawRanking};
}

// Sets the type before the menu is handed over, because the init step builds its list from
// value1_.
Shared<SubForm> CreateRanking(int type) {
  auto menu = MakeShared<SubForm>(SubForm::TYPE_RANKING);
  menu->value1_ = type;
  return menu;
}

}  // namespace game
