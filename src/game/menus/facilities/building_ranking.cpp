// The hotel's facilities in order of one measure after another.

#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/data/facilities/chip_model.h"
#include "game/ids/interface/com.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/menus/facilities/facility_kinds.h"
#include "game/menus/facilities/facility_menus.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/kit/page_layout.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "game/ui/form_manager.h"
#include "game/util/lib/lib.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

// The values serve as page numbers and as indexes into the titles below, so both must keep the
// same order.
enum Measure { BY_SALES, BY_GUESTS, BY_INFLUENCES, BY_POPULARITY, BY_CHARM };
constexpr FixedArray BUILD_RANK_LIST{"营业额排名", "使用客数排名", "相性 景点数排名", "人气排名",
                                     "魅力排名"};

constexpr Size ROW{199, 16};

bool IsRanked(const ChipModel& model) {
  return model.IsInterestChip(false) || model.IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_TICKET,
                                                            ChipModel::HOTEL_BUILD_TYPE_RENTAL});
}

// Ticket gates and rental shops have only sales and guests.
std::optional<int64_t> Score(const Building& building, int measure) {
  if (measure == BY_SALES) return building.monthlyProfit_;
  if (measure == BY_GUESTS) return building.GetGuestNum();
  // Sales and guests are answered above this test, so every ranked building has them. Past it, a
  // gate or rental shop has no score, which differs from a score of 0.
  if (!building.GetModel()->IsInterestChip(false)) return std::nullopt;

  // Combos and spots count alike: 3 combos and 2 spots make 5.
  if (measure == BY_INFLUENCES) return building.buildCombo_.Length() + building.buildSpot_.Length();
  return measure == BY_POPULARITY ? building.GetPopular() : building.GetEnvironment();
}

// Runs when the window opens and again on each page change, building a new list from the map each
// time.
void SortBuildRank(SubForm& menu) {
  ItemList rows;
  for (const Shared<Building>& building : Resort().map_->buildAll_) {
    if (IsRanked(*building->GetModel())) rows.push_back(building);
  }
  // A building without a score sorts as -1, so scores of 12, none and 0 come out as 12, 0, none.
  Lib::Sort(true, rows, [&](const ListItem& row) {
    return Score(*row.As<Building>(), menu.page_).value_or(-1);
  });

  ScrollList& list = menu.SetScrollList(MakeShared<ScrollList>(rows, 7, ROW.height + 2));
  // The selection returns to the building the window was opened for, not to the row selected on
  // the previous page. If that building is not in the list, the first row is taken.
  list.select_ = std::max(rows.IndexOf(menu.build_), 0);
  // Has to follow the new selection, which the camera is placed by.
  list.ResetCamera();
}

bool ProBuildRank(SubForm& menu) {
  const int page = StepLeftRight(menu.page_, BUILD_RANK_LIST.Length());
  // The exchange stores the new page and yields the old one, so the list is rebuilt only on a real
  // change. That happens before Update, which then works on the new list.
  if (std::exchange(menu.page_, page) != page) SortBuildRank(menu);
  menu.scrollList_->Update();

  // With no row to select, the confirm key does nothing and the back key is still looked at.
  if (const Ptr<Building> chosen = menu.scrollList_->GetSelectItem<Building>();
      SelectPressed() && chosen) {
    // The window is left by changing to the game form rather than by a pop, and only then does the
    // camera start to move.
    menu.formMan_->ChangeCurrentForm(App().frmGame_);
    GlideToCell(*chosen->parent_);
    return true;
  }
  return BackPressed() ? menu.Pop() : true;
}

void DrawScore(Graphics& g, int x, int y, const Building& building, int measure) {
  const ResourceManager& common = *App().resCom_;
  const std::optional<int64_t> score = Score(building, measure);
  if (!score) {
    // Two minus signs stand for a measure this building does not have.
    for (const int dashX : {167, 175})
      common.DrawSeb(g, x + dashX, y, RESCOM_SEB_NUM_BLUE, GLYPH_MINUS);
    return;
  }
  // Money has its own drawing and ends here. The other measures are plain figures, of which guests
  // and influences get a unit sign after them.
  if (measure == BY_SALES) return DrawPrice(g, *score, x + 191, y);

  DrawFigure(g, RESCOM_SEB_NUM_YELLOW_2, *score, x + 183, y);
  if (measure == BY_GUESTS)
    common.DrawSeb(g, x + 183, y + 1, RESCOM_SEB_NUM_YELLOW_2, GLYPH_PERSONS);
  if (measure == BY_INFLUENCES)
    common.DrawSeb(g, x + 183, y + 1, RESCOM_SEB_NUM_YELLOW_2, GLYPH_PIECES);
}

Size DrawBuildRankBox(SubForm& menu, Graphics& g, int x, int y, const ListItem& item,
                      bool selected) {
  const Building& building = *item.As<Building>();
  // Drawn before the selection colour, so that on a row which is both, the selection lies on top.
  if (&building == menu.build_.get())
    FillArea(g, COLOR_MARKED_ROW, {x + 2, y + 1, ROW.width - 4, ROW.height});
  if (selected) FillArea(g, COLOR_COMMAND_BG, {x, y, ROW.width, ROW.height});

  // The place is the position in the sorted list, so the first row is 1 and equal scores still get
  // different places.
  const int place = menu.scrollList_->list_.IndexOf(item) + 1;
  DrawCaption(g, LT("<0>名 <1>", place, building.GetModel()->name_), x + 6, y + 4, {.room = 124});
  DrawScore(g, x, y + 4, building, menu.page_);
  DrawRowSeparator(g, x, y, ROW);
  return ROW;
}

void DrawBuildRank(SubForm& menu, Graphics& g) {
  DrawPageWindow(menu, g, BUILD_RANK_LIST[menu.page_], menu.page_, BUILD_RANK_LIST.Length());
  const Rect box = AppData::DrawBox(g, 10, 23, 203, 129);
  menu.scrollList_->DrawScrollBar(g, box.Right() + 2, box.y, box.height, true, false);
  DrawRows(g, *menu.scrollList_, {12, 23}, {1, 23, 221, 129}, RowTouch::Confirm,
           std::bind_front(DrawBuildRankBox, std::ref(menu), std::ref(g)));
  DrawCenteredCaption(g, "触摸移动到设施", 156);
}

}  // namespace

SubForm::Process BuildingRankingWindow() {
  return {SortBuildRank, ProBuildRank, DrawBuildRank};
}

// The building given here is the one that gets marked and selected on every page.
Shared<SubForm> CreateBuildRank(Shared<Building> building) {
  auto menu = MakeShared<SubForm>(SubForm::TYPE_BUILD_RANK);
  menu->build_ = std::move(building);
  return menu;
}

}  // namespace game
