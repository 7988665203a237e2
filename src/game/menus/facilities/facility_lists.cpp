// What stands on the map: by model, then one by one. Choosing one takes the camera there.

#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/data/facilities/chip_model.h"
#include "game/ids/interface/com.h"
#include "game/map/buildings/building.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"
#include "game/menus/facilities/facility_kinds.h"
#include "game/menus/facilities/facility_menus.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/kit/page_layout.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

// Kept in page_ and used as an index into the titles below, so the order of both must agree.
enum ListPage { PAGE_ALL, PAGE_FACILITIES, PAGE_SCENERY, PAGE_PISTE };
constexpr FixedArray BUILD_LIST_PAGE{"设施一览 所有", "设施一览 设施", "设施一览 环境",
                                     "设施一览 滑雪场"};

constexpr Size ROW{199, 16};
constexpr int HEAD_Y = 25;
constexpr int FOOT_Y = 157;

// All that is placed of a ChipModel or a LiftModel.
struct ModelRow : MenuRow {
  // CountIn finds an existing row by comparing this, so each model has one row.
  ListItem model;
  int count = 0;
  // The sum over all that is placed, not the cost of one: three at 200 make 600.
  int runningCost = 0;
};

// Wraps a lift line so that it can stand in an ItemList. CellOf and the drawing functions tell it
// from a Building by its type.
struct LineRow : MenuRow {
  explicit LineRow(Shared<LiftSet> shown) : line(std::move(shown)) {}
  Shared<LiftSet> line;
};

// Makes a new ScrollList each time, so the selection of the old one is not carried over. Six rows
// show, 18 apart.
void SetRows(SubForm& menu, ItemList rows) {
  menu.SetScrollList(MakeShared<ScrollList>(std::move(rows), 6, ROW.height + 2));
}

void DrawColumnHead(Graphics& g, const std::string& text, int x, int room,
                    int color = COLOR_COLUMN_HEAD) {
  DrawCaption(g, text, x, HEAD_Y, {.room = room, .color = color});
}

// `right` is where the text ends, which lines up figures of different length.
void DrawCell(Graphics& g, const std::string& text, int right, int y, int room) {
  DrawCaption(g, text, right, y + 4, {room, ANCHOR_RIGHT});
}

// `content` draws between the highlight and the separator.
void DrawListBody(SubForm& menu, Graphics& g,
                  void (*content)(Graphics& g, int x, int y, const ListItem& item)) {
  const Rect box = AppData::DrawBox(g, 10, 39, 203, 113);
  menu.scrollList_->DrawScrollBar(g, box.Right() + 2, box.y, box.height, true, true);
  DrawRows(g, *menu.scrollList_, {12, 41}, {1, 41, 221, 111}, RowTouch::Choose,
           [&](int x, int y, const ListItem& item, bool selected) {
             // The highlight comes before the content, or it would cover the text.
             if (selected) {
               FillArea(g, COLOR_COMMAND_BG, {x, y, ROW.width, ROW.height});
               DrawRowCursor(g, x, y, ROW);
             }
             content(g, x, y, item);
             DrawRowSeparator(g, x, y, ROW);
             return ROW;
           });
}

// ---- By model

bool IsOnPage(const ChipModel& model, int page) {
  // Scenery is a kind of hotel building too, so the facilities page has to exclude it explicitly.
  // Lifts are not asked about here; ChangeBuildList adds them itself.
  const bool scenery = model.IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_ENVIRONMENT});
  switch (page) {
    case PAGE_FACILITIES:
      return model.type_ == ChipModel::TYPE_ENTRANCE ||
             (model.type_ == ChipModel::TYPE_HOTEL_BUILD && !scenery);
    case PAGE_SCENERY: return scenery;
    case PAGE_PISTE: return model.type_ == ChipModel::TYPE_PISTE_BUILD;
    default: return true;
  }
}

void CountIn(ItemList& rows, const ListItem& model, int runningCost) {
  auto found =
      std::ranges::find(rows, model, [](const ListItem& row) { return row.As<ModelRow>()->model; });
  // The insert may move the rows, so `found` is taken anew from its result and points at the new
  // row.
  if (found == rows.end()) found = rows.insert(found, std::make_shared<ModelRow>());

  ModelRow& row = *found->As<ModelRow>();
  row.model = model;
  // A new row starts at 0, so the first and later ones are counted the same way: two at a cost of
  // 200 give a count of 2 and a cost of 400.
  row.count++;
  row.runningCost += runningCost;
}

// Floors, hotel facilities, entrances, lifts, piste facilities.
int SortKey(const ListItem& row) {
  // Tab 2 with id 35 gives 2035, which becomes 12035 for a hotel facility and 22035 for an
  // entrance. The groups stay apart only while ids are below 1000 and tabs below 10.
  constexpr int GROUP = 10000;
  constexpr int TAB = 1000;
  const ListItem& item = row.As<ModelRow>()->model;
  // Has to come first, because a lift's model is no ChipModel and the dereference below relies on
  // one.
  if (const Ptr<LiftModel> lift = item.As<LiftModel>()) return 3 * GROUP + lift->id_;

  const ChipModel& model = *item.As<ChipModel>();
  const int place = model.GetBuildTab() * TAB + model.id_;
  // A negative tab makes the place negative; such a model goes to the very end instead of ahead of
  // everything.
  if (place < 0) return std::numeric_limits<int>::max();

  switch (model.type_) {
    case ChipModel::TYPE_HOTEL_BUILD: return GROUP + place;
    case ChipModel::TYPE_ENTRANCE: return 2 * GROUP + place;
    case ChipModel::TYPE_PISTE_BUILD: return 4 * GROUP + place;
    // Without a group added, these come before all the others.
    default: return place;
  }
}

// Serves as the init step and runs again after a page change, counting the whole map afresh.
void ChangeBuildList(SubForm& menu) {
  const Map& map = *Resort().map_;
  ItemList rows;
  for (const Shared<Building>& building : map.buildAll_) {
    const Ptr<ChipModel> model = building->GetModel();
    if (IsOnPage(*model, menu.page_)) CountIn(rows, model, model->GetRunningCost());
  }
  // Lift lines are kept apart from buildAll_, so they are counted in separately, on the two pages
  // that show them.
  if (menu.page_ == PAGE_ALL || menu.page_ == PAGE_PISTE) {
    for (const Shared<LiftSet>& line : map.liftSet_)
      CountIn(rows, line->GetModel(), line->GetRunningCost());
  }
  SetRows(menu, Lib::Sort(false, rows, SortKey));
}

// Null when nothing was chosen.
Ptr<MapChip> CellOf(const ListItem& placed) {
  // A building and a lift line keep their cell differently; an empty item passes both casts and
  // gives null.
  if (const Ptr<Building> building = placed.As<Building>()) return building->parent_;
  const Ptr<LineRow> row = placed.As<LineRow>();
  return row ? row->line->GetParent() : nullptr;
}

bool ProBuildList2(SubForm& menu) {
  // The second window was kept in dialog_ when pushed, and leaves the chosen item in its object_.
  // Once it has closed, this takes it out of dialog_, so the answer is handled once. A null
  // object_ means it was left without a choice, and this list simply goes on.
  if (const Shared<SubForm> closed = std::exchange(menu.dialog_, nullptr);
      closed && closed->object_) {
    GlideToCell(*CellOf(closed->object_));
    return menu.Pop();
  }

  const int page = StepLeftRight(menu.page_, BUILD_LIST_PAGE.Length());
  // The old page comes back from the exchange, so the map is counted again only when the page has
  // changed.
  if (std::exchange(menu.page_, page) != page) ChangeBuildList(menu);
  menu.scrollList_->Update();

  if (const Ptr<ModelRow> row = menu.scrollList_->GetSelectItem<ModelRow>();
      SelectPressed() && row) {
    // Kept before the push, since the update after its return reads the answer from here.
    menu.dialog_ = CreateBuildListPage2(row->model);
    return menu.Push(menu.dialog_);
  }
  return BackPressed() ? menu.Pop() : true;
}

void DrawModelRow(Graphics& g, int x, int y, const ListItem& item) {
  const ModelRow& row = *item.As<ModelRow>();
  const Ptr<ChipModel> facility = row.model.As<ChipModel>();
  DrawCaption(g, facility ? facility->name_ : row.model.As<LiftModel>()->name_, x + 6, y + 4,
              {.room = 100});
  DrawCell(g, std::to_string(row.count), x + 124, y, 20);
  DrawCell(g, Lib::CommaMoney(row.runningCost), x + 193, y, 64);
}

void DrawBuildList2(SubForm& menu, Graphics& g) {
  DrawPageWindow(menu, g, BUILD_LIST_PAGE[menu.page_], menu.page_, BUILD_LIST_PAGE.Length());
  DrawColumnHead(g, "名字", 17, 90);
  DrawColumnHead(g, "设置数", 115, 48);
  DrawColumnHead(g, "维护费", 169, 44);
  DrawListBody(menu, g, DrawModelRow);

  const ItemList& rows = menu.scrollList_->list_;
  // Covers the rows of the current page only. It is wider than the rows' own int, as it adds many
  // of them up.
  int64_t total = 0;
  for (const ListItem& row : rows) total += row.As<ModelRow>()->runningCost;
  // The number is that of the models, not of the placed pieces.
  DrawCaption(g, LT("<co=20,20,255>合计</co><0>种类", rows.Length()), 17, FOOT_Y, {.room = 110});
  DrawCaption(g, Lib::CommaMoney(total), 205, FOOT_Y, {76, ANCHOR_RIGHT});
}

// ---- One by one

const MapChip& TopOf(const LiftSet& line) {
  // The end of a line is the cell of its get-off node, and both the order and the elevation column
  // go by it.
  return *line.GetGetOffNode()->parent_;
}

ItemList ListBuildings(const ChipModel& model) {
  ItemList rows;
  for (const Shared<Building>& building : Resort().map_->buildAll_) {
    if (building->modelID_ == model.id_) rows.push_back(building);
  }
  // Scenery, entrances and piste facilities all sort as 0, so the sort finds no difference between
  // them.
  const bool hasGuests = model.type_ == ChipModel::TYPE_HOTEL_BUILD && !model.IsEnvironmentChip();
  return Lib::Sort(true, rows, [&](const ListItem& row) {
    return hasGuests ? row.As<Building>()->GetGuestNum() : 0;
  });
}

ItemList ListLines(const LiftModel& model) {
  ItemList rows;
  for (const Shared<LiftSet>& line : Resort().map_->liftSet_) {
    if (line->modelID_ == model.id_) rows.push_back(std::make_shared<LineRow>(line));
  }
  // The lines with the highest get-off point come first.
  return Lib::Sort(true, rows, [](const ListItem& row) {
    return TopOf(*row.As<LineRow>()->line).GetElevationRank();
  });
}

void InitBuildListPage2(SubForm& menu) {
  // object_ brings the model in and later takes the choice out. It must be emptied here: left in
  // place after the back key, the model would look like a choice to ProBuildList2, and CellOf has
  // no cell for a model.
  const ListItem model = std::exchange(menu.object_, nullptr);
  const Ptr<ChipModel> facility = model.As<ChipModel>();
  SetRows(menu, facility ? ListBuildings(*facility) : ListLines(*model.As<LiftModel>()));
}

bool ProBuildListPage2(SubForm& menu) {
  menu.scrollList_->Update();
  if (!SelectPressed()) return BackPressed() ? menu.Pop() : true;

  // Set before the pop, because ProBuildList2 reads it once this window has closed.
  menu.object_ = menu.scrollList_->GetSelectItem();
  return menu.Pop();
}

void DrawLineRow(Graphics& g, int x, int y, const LiftSet& line) {
  DrawCaption(g, line.GetModel()->name_, x + 6, y + 4, {.room = 78});
  DrawCell(g, TopOf(line).GetElevationRankText(), x + 129, y, 42);
  DrawCell(g, line.GetSpeedStr(), x + 193, y, 58);
}

void DrawPlacedRow(Graphics& g, int x, int y, const ListItem& item) {
  if (const Ptr<LineRow> row = item.As<LineRow>()) return DrawLineRow(g, x, y, *row->line);

  const Building& building = *item.As<Building>();
  DrawCaption(g, building.GetModel()->name_, x + 6, y + 4, {.room = 90});
  // The columns must match DrawPlacedHeads: facilities without ratings show their coordinates, so
  // that several of one model can be told apart.
  if (!building.GetModel()->IsInterestChip(false)) {
    return DrawCell(g, fmt::format("({},{})", building.ax_, building.ay_), x + 193, y, 64);
  }

  DrawFigure(g, RESCOM_SEB_NUM_GREEN, building.GetPopular(), x + 121, y + 4);
  DrawFigure(g, RESCOM_SEB_NUM_GREEN, building.GetEnvironment(), x + 151, y + 4);
  DrawFigure(g, RESCOM_SEB_NUM_YELLOW_2, building.GetGuestNum(), x + 183, y + 4);
  App().resCom_->DrawSeb(g, x + 183, y + 5, RESCOM_SEB_NUM_YELLOW_2, GLYPH_PERSONS);
}

// The middle heading is passed in because the two lists that use this word it differently.
void DrawRatingHeads(Graphics& g, const char* surroundings, int color) {
  DrawColumnHead(g, "人气", 105, 30, color);
  DrawColumnHead(g, surroundings, 139, 35, color);
  DrawColumnHead(g, "客数", 177, 36, color);
}

// The selected row can speak for all of them, since the list holds one model only. With nothing
// selected just the name heading is drawn.
void DrawPlacedHeads(Graphics& g, const ListItem& selected) {
  DrawColumnHead(g, "名字", 17, 88);
  if (selected.As<LineRow>()) {
    DrawColumnHead(g, "目标地", 117, 54);
    DrawColumnHead(g, "速度", 177, 36);
  } else if (const Ptr<Building> building = selected.As<Building>()) {
    if (building->GetModel()->IsInterestChip(false))
      return DrawRatingHeads(g, "魅力", COLOR_COLUMN_HEAD);
    DrawColumnHead(g, "住所", 169, 44);
  }
}

void DrawBuildListPage2(SubForm& menu, Graphics& g) {
  DrawPageWindow(menu, g, "设施一览");
  DrawPlacedHeads(g, menu.scrollList_->GetSelectItem());
  DrawListBody(menu, g, DrawPlacedRow);
}

// ---- The hotel's buildings in a single list

void InitBuildList(SubForm& menu) {
  ItemList rows = ToItemList(Resort().map_->hotelBuild_);
  SetRows(menu, Lib::Sort(true, rows, [](const ListItem& row) {
            // Facilities with guests come first by their number, then scenery at -1, then the rest
            // at -2. Even a facility with 0 guests thus stays ahead of scenery.
            const Building& building = *row.As<Building>();
            if (building.GetModel()->IsEnvironmentChip()) return -1;
            return building.GetModel()->IsInterestChip(false) ? building.GetGuestNum() : -2;
          }));
}

bool ProBuildList(SubForm& menu) {
  menu.scrollList_->Update();
  // This list holds the buildings themselves, so a choice leads straight to the cell without a
  // second window. An empty list gives no cell and confirm does nothing.
  if (const Ptr<MapChip> cell = CellOf(menu.scrollList_->GetSelectItem());
      SelectPressed() && cell) {
    GlideToCell(*cell);
    return menu.Pop();
  }
  return BackPressed() ? menu.Pop() : true;
}

void DrawBuildList(SubForm& menu, Graphics& g) {
  ScrollList& list = *menu.scrollList_;
  DrawPageWindow(menu, g, "设施一览");
  DrawColumnHead(g, "名字", 14, 90, COLOR_FONT_GRAY);
  DrawRatingHeads(g, "环境", COLOR_FONT_GRAY);

  const Rect box = AppData::DrawBox(g, 10, 39, 203, 113);
  list.DrawScrollBar(g, box.Right(), box.y, box.height, true, true);
  // Rows are drawn by SubForm's own DrawListBox, so DrawListBody with its highlight and separator
  // is not used here.
  DrawRows(g, list, {12, 41}, {1, 41, 221, 111}, RowTouch::Confirm,
           std::bind_front(&SubForm::DrawListBox, &menu, std::ref(g)));

  const Ptr<Building> selected = list.GetSelectItem<Building>();
  // An empty list has no footer, which is about the selected model.
  if (!selected) return;

  // Counts the rows of the selected model, the selected one among them, so the result is at least
  // 1.
  const auto alike = std::ranges::count(list.list_, selected->modelID_, [](const ListItem& row) {
    return row.As<Building>()->modelID_;
  });
  DrawCaption(g, LT("<0>的总数", selected->GetModel()->name_), 12, FOOT_Y, {.room = 160});
  DrawCaption(g, LT("<0>个", alike), box.Right(), FOOT_Y, {36, ANCHOR_RIGHT});
}

}  // namespace

// The update step opens the window of PlacedListWindow and waits for its answer, so the two have
// to agree on the use of object_.
SubForm::Process ModelListWindow() {
  return {ChangeBuildList, ProBuildList2, DrawBuildList2};
}

SubForm::Process PlacedListWindow() {
  return {InitBuildListPage2, ProBuildListPage2, DrawBuildListPage2};
}

SubForm::Process HotelBuildingListWindow() {
  return {InitBuildList, ProBuildList, DrawBuildList};
}

// The model must be a ChipModel or a LiftModel and not null: the init step takes whatever is no
// ChipModel for a lift.
Shared<SubForm> CreateBuildListPage2(ListItem model) {
  auto menu = MakeShared<SubForm>(SubForm::TYPE_BUILD_LIST_PAGE_2);
  menu->object_ = std::move(model);
  return menu;
}

}  // namespace game
