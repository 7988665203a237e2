// The grid of all materials, and the list of those that an area of land yields.

#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/data/goods/harvest.h"
#include "game/data/land/develop_area.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/menus/goods/goods_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/kit/page_layout.h"
#include "game/menus/research/research_kinds.h"
#include "game/menus/research/research_menus.h"
#include "game/util/lib/lib.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

// The last step of both windows' updates: MaterialGridWindow uses it directly, and ProHarvestInfo
// calls it after its own keys.
bool ScrollOrClose(SubForm& menu) {
  menu.scrollList_->Update();
  return BackPressed() ? menu.Pop() : true;
}

// ---- All materials

constexpr int CELL = 34;

void InitHarvestList(SubForm& menu) {
  ItemList materials;
  // Materials not yet found are included, so each keeps its cell in the grid and shows up there as
  // a grey blank.
  for (const Shared<Harvest>& harvest : App().harvestList_) materials.push_back(harvest.get());
  menu.SetScrollList(MakeShared<ScrollList>(std::move(materials), 15, 39, 5, 38));
}

// From the border inwards.
Array<int> CellColors(const Harvest& harvest, bool selected) {
  // This is tested before the selection, so an unfound cell stays grey when selected; the select
  // box that DrawCell puts around it is then the sole sign.
  if (!harvest.IsFound()) return {0xC4C4C4, 0xFEFFF7, 0x999999};
  if (selected) return {0xED6300, 0xFEFFF7, 0xF4C97E};
  return {0x5B8ACC, 0xFEFFF7, 0xBBE8F7};
}

void DrawCell(Graphics& g, int x, int y, const Harvest& harvest, bool selected) {
  if (selected) DrawSelectBox(g, x, y, CELL, CELL);
  Lib::DrawBox(g, x, y, CELL, CELL, CellColors(harvest, selected));
  // An unfound material reveals neither its icon nor its stock.
  if (!harvest.IsFound()) return;

  harvest.DrawIcon(g, x + 9, y + 9, 1, false);
  DrawFigure(g, selected ? RESCOM_SEB_NUM_YELLOW_2 : RESCOM_SEB_NUM_BLUE, harvest.GetNum(),
             x + CELL, y + 24);
}

void DrawGrid(SubForm& menu, Graphics& g) {
  AppData::DrawBox(g, 10, 24, 203, 143);
  menu.scrollList_->DrawScrollBar(g, 215, 25, 136, true, true);
  menu.scrollList_->DrawList(
      g, 20, 45, 16, 41, 193, 120,
      [&](Graphics&, int x, int y, const ListItem& item, bool selected, int, int, int touchValue) {
        SubForm::Button cell(menu);
        // The touch area starts at 0, 0 because it is relative to the cell, whose position is
        // passed to DrawScrollList. The drawing uses the position handed to the render callback,
        // not x and y.
        cell.SetArea([](int) { return Rect{0, 0, CELL, CELL}; });
        cell.SetRender([&](Graphics&, float atX, float atY, int) {
          DrawCell(g, ToInt(atX), ToInt(atY), *item.As<Harvest>(), selected);
        });
        cell.DrawScrollList(g, x, y, {GameView::ID_ENTER, touchValue, {}});
        return Size{CELL, CELL};
      },
      false, true, true);
}

void DrawHarvestList(SubForm& menu, Graphics& g) {
  DrawRaisedPageWindow(menu, g, "资源");
  DrawGrid(menu, g);

  // The selected item is dereferenced unchecked, so the grid relies on harvestList_ having at
  // least one entry.
  const Harvest& harvest = *menu.scrollList_->GetSelectItem<Harvest>();
  DrawCenteredCaption(g, harvest.IsFound() ? harvest.name_ : "未发现", 28, 10);
  if (harvest.IsFound()) DrawHarvestExplainBox(g, harvest, PAGE_SIZE.height);
}

// ---- An area's yield. tab_ is the season on show; value1_ and value2_ are the season and the page
// that the list was made for.

enum YieldPage { PAGE_ONE_SEASON, PAGE_ALL_SEASONS, PAGE_COUNT };

constexpr int YIELD_ROW_HEIGHT = 20;

// One material of the yield, with the seasons it can be had in as bit flags. The ID is used as an
// index into harvestList_.
struct YieldRow : MenuRow {
  YieldRow(int harvestID, int seasonFlags)
      : harvest(App().harvestList_[harvestID]), seasons(seasonFlags) {}

  Ptr<Harvest> harvest;
  int seasons;
};

void ChangeHarvestInfo(SubForm& menu) {
  // Noting the season and page first lets ProHarvestInfo tell later whether the list still fits
  // what is selected.
  menu.value1_ = menu.tab_;
  menu.value2_ = menu.page_;

  ItemList rows;
  if (menu.page_ == PAGE_ALL_SEASONS) {
    // Here a material has one row with its seasons combined in the flags. On the one-season page
    // below, each row gets just the flag of the season on show.
    for (const auto& [harvestID, seasons] : menu.developArea_->GetHarvestAllSeason()) {
      rows.push_back(std::make_shared<YieldRow>(harvestID, seasons));
    }
  } else {
    for (const Array<int>& yield : menu.developArea_->GetHarvestListSeason(menu.tab_)) {
      rows.push_back(std::make_shared<YieldRow>(yield[0], AppData::SEASON_FLAG[menu.tab_]));
    }
  }
  menu.SetScrollList(MakeShared<ScrollList>(std::move(rows), 6, YIELD_ROW_HEIGHT));
}

void InitHarvestInfo(SubForm& menu) {
  // The window opens on the current season, and the list can be built only after that is set.
  menu.tab_ = AppData::GetSeason();
  ChangeHarvestInfo(menu);
}

bool ProHarvestInfo(SubForm& menu) {
  menu.page_ = StepLeftRight(menu.page_, PAGE_COUNT);
  // Left and right turn the page, so the unlabelled left soft key steps on to the next season.
  if (menu.page_ == PAGE_ONE_SEASON && KeyRepeats(Keys::KEY_SOFT1)) {
    menu.tab_ = (menu.tab_ + 1) % SEASON_END;
  }
  // Comparing values instead of keys also catches a season picked by touching a tab, which changes
  // tab_ without passing through the code above. The rebuild comes before scrolling, so the scroll
  // input reaches the new list.
  if (menu.page_ != menu.value2_ || menu.tab_ != menu.value1_) ChangeHarvestInfo(menu);
  return ScrollOrClose(menu);
}

// The season of now has its badge at the tab's left, and its name in what is left of the tab.
void DrawSeasonTab(Graphics& g, float x, float y, int season, bool shown) {
  constexpr int TAB_WIDTH = 45;
  constexpr int BADGE_RIGHT = 18;
  constexpr int RIM = 3;
  const bool now = season == AppData::GetSeason();
  const int left = now ? BADGE_RIGHT : RIM;
  // For the current season the name gets 45 - 3 - 18 = 24 pixels, centred 30 from the tab's left.
  // Other seasons have no badge and get 39, centred at 22.
  const int room = TAB_WIDTH - RIM - left;
  App().resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_TAB, shown ? 1 : 0);
  DrawCaption(g, Lib::GetEraseTagStr(LT(AppData::SEASON_LIST[season])), ToInt(x) + left + room / 2,
              ToInt(y) + 10,
              {room, ANCHOR_MIDPOINT, shown ? COLOR_FONT_BLACK : COLOR_FONT_WHITE, 11});
  if (now) App().resCom_->DrawSeb(g, x + 1, y + 2, RESCOM_SEB_SEASON, season);
}

void DrawSeasonTabs(SubForm& menu, Graphics& g, int top) {
  SubForm::Button tab(menu);
  tab.SetArea([](int) { return App().resWindow_->seb[RESWINDOW_SEB_TAB]->GetBoundingRect(); });
  tab.SetRender([&](Graphics&, float x, float y, int season) {
    DrawSeasonTab(g, x, y, season, season == menu.tab_);
  });
  for (int season = 0; season < SEASON_END; season++) {
    // The season is passed twice: within the touch value, so that a tap sets tab_, and as the last
    // argument, which reaches the render callback.
    tab.Draw(g, 14, top + 36 * season, SubForm::Enter(SubForm::Tv(GameView::VALUE_TAB, season)),
             season);
  }
}

void DrawNameAndStock(Graphics& g, const Harvest& harvest, int x, int y, int stockRight) {
  harvest.DrawIcon(g, x, y, 1, false);
  DrawCaption(g, harvest.name_, x + 20, y + 3, {.room = 74});
  // The stock column tells an unfound material, shown in grey, from a found one with a stock of 0,
  // shown as a number in black.
  DrawCaption(g, harvest.IsFound() ? LT("<0>个", harvest.GetNum()) : "未取得", stockRight, y + 3,
              {40, ANCHOR_RIGHT, harvest.IsFound() ? COLOR_FONT_BLACK : COLOR_FONT_GRAY});
}

Size DrawHarvestInfoBox(SubForm& menu, Graphics& g, int x, int y, const ListItem& item,
                        bool /*selected*/) {
  const YieldRow& row = *item.As<YieldRow>();
  // value2_ is the page the rows were made for, so a row is laid out to match its contents even if
  // page_ has moved on since the list was built.
  if (menu.value2_ == PAGE_ONE_SEASON) {
    DrawNameAndStock(g, *row.harvest, x, y, x + 137);
    return {145, YIELD_ROW_HEIGHT};
  }

  // Marks the materials that can be had right now; it tests the current season's bit among the
  // row's flags.
  if (Lib::BitCheck(row.seasons, AppData::GetSeasonFlag()))
    FillArea(g, COLOR_MARKED_ROW, {x, y, 195, 18});
  DrawNameAndStock(g, *row.harvest, x, y, x + 135);
  DrawSeasons(g, row.seasons, x + 195, y + 3);
  return {203, YIELD_ROW_HEIGHT};
}

void DrawHarvestInfo(SubForm& menu, Graphics& g) {
  constexpr Caption HEAD{56, ANCHOR_RIGHT, COLOR_FONT_GRAY};
  ScrollList& list = *menu.scrollList_;
  const bool allSeasons = menu.page_ == PAGE_ALL_SEASONS;
  DrawPageWindow(menu, g, "获得资源情报", menu.page_, PAGE_COUNT);

  // The one-season page has a narrower box that begins at 67, leaving the space on its left to the
  // season tabs.
  const Rect box =
      allSeasons ? AppData::DrawBox(g, 10, 36, 203, 132) : AppData::DrawBox(g, 67, 36, 145, 132);
  // The offsets put the heading over the right edge of the stock figures. For a box at 10 that is
  // 203 wide, 213 - 64 gives 149, which equals the row's x of 14 plus 135.
  DrawCaption(g, "所持数", box.Right() - (allSeasons ? 64 : 4), 23, HEAD);
  if (allSeasons) {
    DrawCaption(g, "获得时期", box.Right() - 4, 23, HEAD);
    list.DrawScrollBar(g, box.Right() + 2, box.y, box.height, true, true);
  } else {
    DrawSeasonTabs(menu, g, box.y);
    list.DrawScrollBar(g, 215, 37, 130, true, true);
  }
  DrawRows(g, list, {box.x + 4, box.y + 8}, {box.x, box.y + 2, box.width, box.height - 4},
           RowTouch::SelectOnly, std::bind_front(DrawHarvestInfoBox, std::ref(menu), std::ref(g)));
}

}  // namespace

SubForm::Process MaterialGridWindow() {
  return {InitHarvestList, ScrollOrClose, DrawHarvestList};
}

SubForm::Process AreaYieldWindow() {
  return {InitHarvestInfo, ProHarvestInfo, DrawHarvestInfo};
}

void DrawHarvestExplainBox(Graphics& g, const Harvest& harvest, int height) {
  DrawParagraph(g, harvest.explain_, DrawPageBoard(g, height + 2), 9, 3);
}

Shared<SubForm> CreateHarvestInfo(DevelopArea& area) {
  auto menu = MakeShared<SubForm>(SubForm::TYPE_HARVEST_INFO);
  // The menu keeps a plain pointer, so the area has to outlive it. It is set here because the init
  // step already asks the area for its yield.
  menu->developArea_ = &area;
  return menu;
}

}  // namespace game
