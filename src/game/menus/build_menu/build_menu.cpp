/*
 * Fills four tabs with the lifts, facilities and tools on offer, and turns the player's choice
 * into a map mode. InitBuild2 gathers the tabs once, then ProBuild2 handles input at each step,
 * always through the scroll list of the tab last listed. Keys and touches change only tab_;
 * MoveSelection then compares it with listedTab and builds a new list, so it has to run before a
 * choice is read from the list.
 */
#include "game/menus/build_menu/build_menu.h"

#include "game/data/facilities/chip_model.h"
#include "game/ids/event_ids.h"
#include "game/ids/flag_ids.h"
#include "game/map/lifts/lift_model.h"
#include "game/menus/build_menu/build_menu_kinds.h"
#include "game/menus/kit/menu_keys.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "game/ui/form_manager.h"
#include "game/util/lib/lib.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

constexpr int TAB_COUNT = BuildTab::TAB_LIST.Length();
constexpr int ROOM_FOR_THREE_ROWS = 270;

bool IsViewUpright() {
  return SubForm::view_->GetGameHeight() >= SubForm::view_->GetGameWidth();
}

// Lists the tab from its first cell, filled up with empty cells to an even number.
ScrollList& ChangeBuildScrollList(SubForm& menu, int tab) {
  BuildMenuState& state = menu.State<BuildMenuState>();
  menu.tab_ = tab;
  state.listedTab = tab;
  state.upright = IsViewUpright();

  ItemList cells = state.tabs[tab].content_;
  const int count = std::max(cells.Length(), BuildTab::ShowMax());
  // The empty cells count towards the scroll range below. With room for 6 cells, 3 entries become
  // 6 and 7 become 8.
  cells.resize(count + count % 2);

  // The key that led here must not also move the new list's selection.
  ScrollList& list = menu.SetScrollList(
      MakeShared<ScrollList>(cells, BuildTab::ShowMax(), BuildTab::ROW_PITCH, BuildTab::Columns()));
  list.select_ = 0;
  list.ResetSlipCameraValue();
  list.SlipScrollUpdate(0, cells.Length(), list.showMax_, list.STEP_Y, list.div_);
  return list;
}

void InitBuild2(SubForm& menu) {
  Array<BuildTab>& tabs = menu.State<BuildMenuState>().tabs;
  // Each tab sits at the index equal to its own number, which ChangeBuildScrollList relies on.
  for (int tab = 0; tab < TAB_COUNT; tab++) tabs.emplace_back(tab);

  // The tools join after the constructor has sorted the models, so they keep their places at the
  // two ends. They must be in before the tab is listed below.
  ItemList& basics = tabs[ChipModel::TAB_DEFAULT].content_;
  basics.insert(basics.end(), {TOOL_REPLACE, TOOL_DESTRUCT});
  if (Resort().CheckEventFlag(FLAG_OPEN_DEVELOP)) basics.insert(basics.begin(), TOOL_DEVELOP);

  const auto home = std::ranges::find_if(
      tabs, [&menu](const BuildTab& tab) { return tab.content_.Contains(menu.object_); });
  ScrollList& list = ChangeBuildScrollList(menu, home == tabs.end() ? 0 : home->tab_);
  if (home == tabs.end()) return;

  // An index into content_ also fits the padded list, because the empty cells come after the
  // entries.
  list.select_ = home->content_.IndexOf(menu.object_);
  list.ResetCamera();
}

// Going on past the edge of the grid turns to the next tab.
void MoveSelection(SubForm& menu) {
  ScrollList& list = *menu.scrollList_;
  // Read before Update() can move the selection. With two columns, a press that goes from column 0
  // to column 1 therefore does not turn the tab as well; the next one does.
  const int column = list.select_ % list.div_;
  list.Update();

  if (column == 0 && list.slipScrollControlKeyState_[ScrollList::KEY_STATE_LEFT]) {
    // Adding TAB_COUNT keeps the result in range: from tab 0 it gives 3, where plain subtraction
    // would give -1.
    menu.tab_ = (menu.tab_ + TAB_COUNT - 1) % TAB_COUNT;
  } else if (column == list.div_ - 1 &&
             list.slipScrollControlKeyState_[ScrollList::KEY_STATE_RIGHT]) {
    menu.tab_ = (menu.tab_ + 1) % TAB_COUNT;
  }

  const BuildMenuState& state = menu.State<BuildMenuState>();
  // A changed view needs new column and row counts, so the same tab is listed again, with the
  // selection back on its first cell.
  const bool hasLayoutChanged = state.upright != IsViewUpright() ||
                                list.div_ != BuildTab::Columns() ||
                                list.showMax_ != BuildTab::ShowMax();
  if (menu.tab_ != state.listedTab || hasLayoutChanged) ChangeBuildScrollList(menu, menu.tab_);
}

void StartTool(GameForm& map, int tool) {
  switch (tool) {
    case TOOL_DEVELOP:
      App().ShowPopupNow("触摸滑雪场的<co=70,200,60>绿框</co>进行开拓");
      map.DevelopMode();
      break;
    case TOOL_REPLACE: map.ReplaceMode(nullptr); break;
    default:
      map.DestructMode(0);
      map.buildEffectWait_ = 0;
      break;
  }
}

// A choice that cannot be built is already darkened, and is refused without a word.
void Choose(SubForm& menu, const ListItem& entry) {
  const Shared<GameForm> map = App().frmGame_;
  const Ptr<ChipModel> facility = entry.As<ChipModel>();
  const Ptr<LiftModel> lift = entry.As<LiftModel>();

  if (const Ptr<const int> tool = entry.Value<int>()) {
    StartTool(*map, *tool);
  } else if (facility && facility->GetNoBuildReason() == ChipModel::BUILD_OK) {
    map->BuildMode(facility->id_, -1);
    map->buildEffectWait_ = 0;
  } else if (lift && CanBuildLift(*lift)) {
    map->BuildLiftMode(*lift);
  } else {
    // Empty cells end here too, as they hold neither a tool nor a model, and the menu stays open.
    return;
  }

  menu.formMan_->ChangeCurrentForm(map);
  if (lift) SubForm::ExeEvent(EV_FIRST_BUILD_LIFT);
}

bool ProBuild2(SubForm& menu) {
  // When this returns true the step ends before the grid or the keys are looked at.
  if (SubForm::ExeEvent(EV_FIRST_OPEN_BUILD)) return true;

  MoveSelection(menu);
  menu.SetSoftLabel(SOFT_SPOT, SOFT_MODORU);

  if (AppData::IsPushSoftLabel(SOFT_SPOT)) {
    menu.Push(MakeShared<SubForm>(SubForm::TYPE_SPOT_DICTIONARY));
  } else if (SelectPressed()) {
    Choose(menu, menu.scrollList_->GetSelectItem());
  } else if (BackPressed()) {
    menu.Pop();
  }
  return true;
}

}  // namespace

BuildTab::BuildTab(int tab) : tab_(tab) {
  // The entries point at rows of the app's own tables, so those rows must outlive the menu.
  const auto offer = [this](BaseData& row) {
    row.newDelete_ = 1;
    if (row.IsFound()) content_.push_back(&row);
  };

  if (tab == ChipModel::TAB_PISTE_BUILD) {
    for (const auto& lift : App().liftModelList_) offer(*lift);
  }
  for (const auto& model : App().chipModelList_) {
    if (model && model->GetBuildTab() == tab) offer(*model);
  }
  // Lifts have no sortID_ here and are sorted under 0.
  Lib::Sort(false, content_, [](const ListItem& item) {
    return item.As<ChipModel>() ? item.As<ChipModel>()->sortID_ : 0;
  });
}

// Two rows of two in a short view, three rows of two otherwise, or two rows of three in side mode.
// Keep it in step with Columns() and with LayoutOf in the drawing code.
int BuildTab::ShowMax() {
  return !SubForm::view_->IsSideMode() && IsViewShort() ? 4 : 6;
}

int BuildTab::Columns() {
  return SubForm::view_->IsSideMode() ? 3 : 2;
}

bool BuildTab::IsViewShort() {
  return SubForm::view_->GetGameHeight() - MapFormBase::VIEW_Y < ROOM_FOR_THREE_ROWS;
}

bool BuildTab::IsNew() const {
  return std::ranges::any_of(content_, [](const ListItem& item) {
    return item.As<BaseData>() && item.As<BaseData>()->HasNewMark();
  });
}

// Both Choose and the drawing of the cell ask this, so a lift is darkened exactly when it would be
// refused.
bool CanBuildLift(const LiftModel& model) {
  return Resort().GetMoney() >= model.buildCost_ && Resort().GetBuildLiftNum() > 0;
}

SubForm::Process BuildMenu() {
  return {InitBuild2, ProBuild2, DrawBuild2};
}

// InitBuild2 looks for the model in the tabs and opens the menu with it selected.
Shared<SubForm> SubForm::CreateReturnBuild(ListItem model) {
  auto menu = MakeShared<SubForm>(TYPE_BUILD_2);
  menu->object_ = std::move(model);
  return menu;
}

}  // namespace game
