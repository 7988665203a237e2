// The window about one placed facility: which pages it has, and where it leads.

#include "framework/media/resource_manager.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/food.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/ski.h"
#include "game/ids/flag_ids.h"
#include "game/ids/interface/com.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/menus/facilities/facility_kinds.h"
#include "game/menus/facilities/facility_menus.h"
#include "game/menus/facilities/facility_pages.h"
#include "game/menus/goods/goods_menus.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/state/player.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

// Stands for a facility without pages. SlotOf, DrawContentBox and DrawContent let it fall to their
// default branches.
constexpr int NO_PAGE = -1;

// Indexes SubForm::scrolls_. A piste facility keeps its harvests in the first.
enum ListSlot { SLOT_COMBO, SLOT_FOOD, SLOT_EQUIP, SLOT_CUSTOMER, SLOT_HARVEST, SLOT_COUNT };

// The cell must hold a building, as the result is dereferenced unchecked, and so is its model
// below.
Building& ShownBuilding(const SubForm& menu) {
  return *menu.chip_->GetBuilding();
}

ChipModel& ShownModel(const SubForm& menu) {
  return *ShownBuilding(menu).GetModel();
}

// The detail view drops the influences page, the second customer row and the ways to other menus,
// and shows instead how many are on the map.
bool IsDetail(const SubForm& menu) {
  return menu.mode_ == SubForm::CHIP_INFO_DETAIL;
}

bool IsRental(const ChipModel& model) {
  return model.IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_RENTAL});
}

bool IsTuneShop(const ChipModel& model) {
  return model.IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_TUNEUP});
}

// chipPageScroll_ is a position in chipPage_, which holds the page kinds. The check covers an
// empty chipPage_.
int CurrentPage(const SubForm& menu) {
  return menu.chipPage_.HasIndex(menu.chipPageScroll_) ? menu.chipPage_[menu.chipPageScroll_]
                                                       : NO_PAGE;
}

// AddListPage stores and CurrentList looks up through this one mapping, so a list is found in the
// slot it was put in. The default and ticket pages have no list.
std::optional<ListSlot> SlotOf(int page, const ChipModel& model) {
  switch (page) {
    case SubForm::CHIP_PAGE_CUSTOMER: return SLOT_CUSTOMER;
    case SubForm::CHIP_PAGE_COMBO: return SLOT_COMBO;
    case SubForm::CHIP_PAGE_FOOD: return SLOT_FOOD;
    case SubForm::CHIP_PAGE_EQUIP: return SLOT_EQUIP;
    case SubForm::CHIP_PAGE_HARVEST:
      return model.type_ == ChipModel::TYPE_PISTE_BUILD ? SLOT_COMBO : SLOT_HARVEST;
    default: return std::nullopt;
  }
}

// Null on a page without a list, which callers must expect.
Ptr<ScrollList> CurrentList(const SubForm& menu) {
  const std::optional<ListSlot> slot = SlotOf(CurrentPage(menu), ShownModel(menu));
  return slot ? menu.scrolls_[*slot].get() : nullptr;
}

// The page must be one that SlotOf knows, and scrolls_ must already have its size. The order of
// calls is the order in which left and right go through the pages.
void AddListPage(SubForm& menu, int page, ItemList items, int rowsShown,
                 int step = PAGE_ROW.height) {
  menu.chipPage_.push_back(page);
  menu.scrolls_[Deref(SlotOf(page, ShownModel(menu)))] =
      MakeShared<ScrollList>(std::move(items), rowsShown, step);
}

ItemList ListHarvests(const Building& building) {
  ItemList harvests;
  // One row per timer, so two timers of the same harvest give two rows.
  for (const Building::HarvestTimer& timer : building.harvestTime_) {
    harvests.push_back(App().harvestList_[timer.harvestID].get());
  }
  return harvests;
}

ItemList ListRentedEquipment() {
  ItemList equipment;
  for (const Shared<Ski>& ski : App().skiList_) {
    // The list can hold empty entries, hence the first test. Equipment not yet found or out of
    // season is left out.
    if (ski && ski->IsFound() && ski->CheckSeason()) equipment.push_back(ski.get());
  }
  return equipment;
}

// A restaurant with dishes ends up with four pages: default, food, customers, influences. In the
// detail view it has three, as the influences are left out.
void AddInterestPages(SubForm& menu) {
  ChipModel& model = ShownModel(menu);
  if (model.IsRestaurant() && !model.foodList_.empty()) {
    AddListPage(menu, SubForm::CHIP_PAGE_FOOD, ListGoods(model), 4);
  }
  // Its empty rows are the chart and the table.
  AddListPage(menu, SubForm::CHIP_PAGE_CUSTOMER, ItemList(IsDetail(menu) ? 1 : 2), 1, 1);
  if (!IsDetail(menu))
    AddListPage(menu, SubForm::CHIP_PAGE_COMBO, ListInfluences(ShownBuilding(menu)), 5);
}

// The first match decides, so the order matters: a piste facility with harvests must be caught
// before the plain piste branch, which has a single page. A facility that matches nothing gets no
// page here.
void AddPages(SubForm& menu) {
  const ChipModel& model = ShownModel(menu);
  if (model.IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_TICKET})) {
    menu.chipPage_ = {SubForm::CHIP_PAGE_TICKET};
  } else if (IsRental(model)) {
    menu.chipPage_ = {SubForm::CHIP_PAGE_DEFAULT};
    AddListPage(menu, SubForm::CHIP_PAGE_EQUIP, ListRentedEquipment(), 8);
  } else if (model.IsInterestChip(false)) {
    menu.chipPage_ = {SubForm::CHIP_PAGE_DEFAULT};
    AddInterestPages(menu);
  } else if (model.IsPisteHarvestChip(true)) {
    menu.chipPage_ = {SubForm::CHIP_PAGE_DEFAULT};
    AddListPage(menu, SubForm::CHIP_PAGE_HARVEST, ListHarvests(ShownBuilding(menu)), 8);
  } else if (model.type_ == ChipModel::TYPE_PISTE_BUILD) {
    menu.chipPage_ = {SubForm::CHIP_PAGE_DEFAULT};
  }
}

int CountOnMap(const ChipModel& model) {
  const Map& map = *Resort().map_;
  // Every entrance counts, whatever its model; other facilities are counted by model id.
  if (model.type_ == ChipModel::TYPE_ENTRANCE) return map.entrance_.Length();

  return static_cast<int>(std::ranges::count(map.buildAll_, model.id_, &Building::modelID_));
}

// The count is taken once, on opening, and only for the detail view. scrolls_ must get its size
// before AddPages stores lists in it.
void InitChipInfo(SubForm& menu) {
  menu.value1_ = IsDetail(menu) ? CountOnMap(ShownModel(menu)) : 0;
  menu.scrolls_ = Array<Shared<ScrollList>>(SLOT_COUNT);
  AddPages(menu);
}

// The menu that a key leads on to, or null.
Shared<SubForm> ChooseNextMenu(SubForm& menu) {
  // The soft label is set on every update because it depends on the page: ranking is offered on
  // the default and ticket pages, and on all pages of a rental shop. It is tested before the
  // confirm key.
  const ChipModel& model = ShownModel(menu);
  const int page = CurrentPage(menu);
  const bool ranked =
      page == SubForm::CHIP_PAGE_DEFAULT || page == SubForm::CHIP_PAGE_TICKET || IsRental(model);
  menu.SetSoftLabel(ranked ? SOFT_RANKING : SOFT_NONE, SOFT_MODORU);
  if (ranked && AppData::IsPushSoftLabel(SOFT_RANKING))
    return CreateBuildRank(menu.chip_->ShareBuilding());

  if (!SelectPressed()) return nullptr;
  // Confirm leads to strengthening for an interest facility and to the tuning list for a tune
  // shop; for the rest it leads nowhere.
  if (model.IsInterestChip(false)) return SubForm::CreateChipAddResource(*menu.chip_);
  return IsTuneShop(model) ? MakeShared<SubForm>(SubForm::TYPE_TUNE_LIST) : nullptr;
}

bool ProChipInfo(SubForm& menu) {
  menu.chipPageScroll_ = StepLeftRight(menu.chipPageScroll_, menu.chipPage_.Length());
  if (const Ptr<ScrollList> list = CurrentList(menu)) {
    // On a page without a list scrollList_ keeps the one shown before, so drawing asks CurrentList
    // instead of relying on it.
    menu.scrollList_ = list;
    list->Update();
  }

  // Only hotel buildings outside the detail view lead on. Returning after the push keeps the back
  // key from closing this window in the same update.
  if (ShownModel(menu).type_ == ChipModel::TYPE_HOTEL_BUILD && !IsDetail(menu)) {
    if (const Shared<SubForm> next = ChooseNextMenu(menu)) {
      menu.Push(next);
      return true;
    }
  }
  if (BackPressed()) menu.Pop();
  return true;
}

Rect DrawContentBox(Graphics& g, int page) {
  switch (page) {
    case SubForm::CHIP_PAGE_CUSTOMER:
    case SubForm::CHIP_PAGE_EQUIP: return AppData::DrawBox(g, 10, 24, 203, 131);
    case SubForm::CHIP_PAGE_COMBO:
    case SubForm::CHIP_PAGE_FOOD:
    case SubForm::CHIP_PAGE_HARVEST: return AppData::DrawBox(g, 10, 24, 203, 145);
    case SubForm::CHIP_PAGE_DEFAULT: return AppData::DrawBox(g, 10, 36, 203, 133);
    // Reached by the ticket page and by a facility without pages.
    default: return AppData::DrawBox(g, 10, 36, 203, 131);
  }
}

void DrawContent(Graphics& g, int kind, const FacilityPage& page) {
  switch (kind) {
    case SubForm::CHIP_PAGE_CUSTOMER: return DrawCustomerPage(g, page);
    case SubForm::CHIP_PAGE_COMBO: return DrawComboPage(g, page);
    case SubForm::CHIP_PAGE_FOOD: return DrawGoodsPage(g, page);
    case SubForm::CHIP_PAGE_EQUIP: return DrawEquipmentPage(g, page);
    case SubForm::CHIP_PAGE_HARVEST: return DrawHarvestPage(g, page);
    case SubForm::CHIP_PAGE_TICKET: return DrawTicketPage(g, page);
    // The default page and NO_PAGE both come here: an interest facility gets the overview, others
    // a view of the model.
    default:
      return page.model.IsInterestChip(false) ? DrawOverviewPage(g, page)
                                              : DrawModelView(g, page.model);
  }
}

void DrawStrengthenButton(SubForm& menu, Graphics& g, const ChipModel& model) {
  // Interest facilities get the button once the event flag is set; a tune shop has it regardless.
  const bool strengthens =
      model.IsInterestChip(false) && Resort().CheckEventFlag(FLAG_OPEN_SHOP_UPDATE);
  if (!strengthens && !IsTuneShop(model)) return;
  if (!model.IsRestaurant()) return DrawPageButton(menu, g, "用资源强化");

  DrawPageButton(menu, g, "强化・开发商品");
  // Only restaurants get this far, as the marks are about dishes that can be created or are new.
  menu.DrawCreateAndNewMark(g, 71, 173, model.CheckCreateFood(), model.CheckNewFood(), false);
}

void DrawChipInfo(SubForm& menu, Graphics& g) {
  ChipModel& model = ShownModel(menu);
  DrawPageWindow(menu, g, "设施情报", menu.chipPageScroll_, menu.chipPage_.Length());
  const Rect box = DrawContentBox(g, CurrentPage(menu));
  // The name and upkeep belong to the first page whatever its kind, so the ticket page has them
  // too.
  if (menu.chipPageScroll_ == 0) DrawNameAndUpkeep(g, box, model.name_, model.GetRunningCost(), 54);
  DrawContent(g, CurrentPage(menu), {ShownBuilding(menu), model, box, CurrentList(menu)});
  // Outside the detail view value1_ is 0 and is not shown, so drawing ends with the button.
  if (!IsDetail(menu)) return DrawStrengthenButton(menu, g, model);

  const bool inHotel =
      model.type_ == ChipModel::TYPE_ENTRANCE || model.type_ == ChipModel::TYPE_HOTEL_BUILD;
  DrawBuildNumBar(g, inHotel, menu.value1_);
}

}  // namespace

SubForm::Process FacilityInfoWindow() {
  return {InitChipInfo, ProChipInfo, DrawChipInfo};
}

// mode_ has to be set before InitChipInfo runs, because the pages and the count are chosen by it.
Shared<SubForm> CreateChipDetail(MapChip& chip) {
  Shared<SubForm> menu = SubForm::CreateMapChipInfo(chip);
  menu->mode_ = SubForm::CHIP_INFO_DETAIL;
  return menu;
}

// Only for pages that have a list. The bar leaves out the top 18 of the box: with a box at y 24
// and 131 high it starts at 42 and is 113 high.
void DrawPageScrollBar(Graphics& g, const FacilityPage& page) {
  page.list->DrawScrollBar(g, page.box.Right() + 2, page.box.y + 18, page.box.height - 18, true,
                           true);
}

// `top` lowers the upper edge and leaves the lower one in place: with 2, the fill starts 2 further
// down and is 2 shorter. The finger does not move with it.
void DrawPageRowHighlight(Graphics& g, int x, int y, int top) {
  FillArea(g, COLOR_COMMAND_BG, {x, y + top, PAGE_ROW.width, PAGE_ROW.height - top});
  DrawRowFinger(g, x, y + 10);
}

// Returns the size so that a row's drawing function can end by returning this call.
Size EndPageRow(Graphics& g, int x, int y) {
  DrawRowSeparator(g, x, y, PAGE_ROW);
  return PAGE_ROW;
}

}  // namespace game
