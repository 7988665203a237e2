// The items that the racer carries. value1_ is the slot being filled, value2_ the one last shown.

#include "framework/media/resource_manager.h"
#include "game/data/tournaments/race_tables.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/race/menus/equip_grid.h"
#include "game/race/menus/race_kinds.h"
#include "game/race/menus/race_menus.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Those owned, less those in the slots.
int CountFree(const RallyItem& item) {
  // Each slot that holds the item takes one off: 3 owned and 2 slots filled with it leave 1.
  return item.GetNum() - static_cast<int>(std::ranges::count(Resort().rallyItem_, item.id_));
}

void InitRallyItemSelect(SubForm& menu) {
  Resort().CheckRallyItem();

  // It stands at index 0, holds no item and keeps the list from being empty. The items follow from
  // index 1.
  ItemList items(1);  // the entry that empties the slot
  for (const Shared<RallyItem>& item : App().rallyItemList_) {
    if (item->IsFound()) items.emplace_back(item.get());
  }
  menu.SetScrollList(MakeGrid(std::move(items), 3));
}

void FollowSlot(SubForm& menu) {
  // Notes the slot as shown and stops if it is the same as before, so the player's own movement in
  // the grid is not undone on each pass.
  if (std::exchange(menu.value2_, menu.value1_) == menu.value1_) return;

  ScrollList& list = *menu.scrollList_;
  // An empty slot leaves the selection where it was.
  if (const Ptr<RallyItem> carried = GetCarriedItem(menu.value1_)) {
    list.select_ = list.list_.IndexOf(carried);
  }
  list.ResetCamera();
}

bool ProRallyItemSelect(SubForm& menu) {
  // The arrows move about the grid, so the unlabelled left soft key steps on to the next slot.
  if (KeyRepeats(Keys::KEY_SOFT1)) menu.value1_ = (menu.value1_ + 1) % Resort().rallyItem_.Length();
  // Looks for a change whatever caused it, since a tap on a slot button sets value1_ as well as
  // the key above.
  FollowSlot(menu);
  menu.scrollList_->Update();

  if (SelectPressed()) {
    const Ptr<RallyItem> item = menu.scrollList_->GetSelectItem<RallyItem>();
    // Emptying the slot with -1 needs no stock, but an item needs a free one. CountFree includes
    // this slot too: a single owned item that sits in another slot has 0 free and is refused until
    // it is taken out there, while one already in this slot is refused without any effect.
    if (!item || CountFree(*item) > 0) Resort().rallyItem_[menu.value1_] = item ? item->id_ : -1;
  } else if (AppData::IsPushSoftLabel(SOFT_KETTEI)) {
    menu.Pop();
  }
  return true;
}

void DrawItemCell(Graphics& g, const RallyItem& item, int x, int y, bool focused) {
  DrawGridCell(g, x, y, focused);
  {
    // The block ends the scope before the icon is drawn, so that only the background is faint.
    const AlphaScope faint(g, 64);
    Lib::DrawSebUV(g, *App().resWindow_, RESWINDOW_SEB_ITEM_BACK, x, y, item.type_ + 1, 0);
  }
  item.DrawIcon(g, x + 7, y + 9);
  if (item.IsContractSponsor()) App().resCom_->DrawSeb(g, x, y, RESCOM_SEB_CONTRACT_MARK);
  // Shows the free ones, not the owned ones, so the number falls as soon as the item is put in a
  // slot.
  App().DrawNumImage(g, RESCOM_SEB_NUM_4_0, fmt::format(":{}", CountFree(item)),
                     x + GRID_CELL_SIZE - 1, y + 1, 0, ANCHOR_RIGHT);
}

void DrawSlots(SubForm& menu, Graphics& g) {
  for (int slot = 0; slot < Resort().rallyItem_.Length(); slot++) {
    // The slots lie 46 pixels apart: 26, 72, 118 and so on.
    const int y = 26 + 46 * slot;
    if (slot == menu.value1_) DrawSelectBox(g, 26, y - 1, 36, 37);
    // The tap command joins the slot number to VALUE_1 and so sets value1_; FollowSlot then moves
    // the selection.
    DrawItemSlot(menu, g, slot, 27, y, MyFormBase::Enter(GameView::VALUE_1 | slot));
  }
}

void DrawRallyItemSelect(SubForm& menu, Graphics& g) {
  DrawPageWindow(menu, g, "道具选择");
  DrawSlots(menu, g);

  const auto drawCell = [&](Graphics& target, int x, int y, const ListItem& entry, bool focused,
                            int, int, int) {
    if (const Ptr<RallyItem> item = entry.As<RallyItem>(); !item) {
      DrawRemoveCell(target, x, y, focused);
    } else {
      // Comparing pointers is enough, because both sides point into the same rallyItemList_. The
      // frame is drawn before the cell and so lies beneath it.
      if (item == GetCarriedItem(menu.value1_))
        DrawSelectBox(target, x, y, GRID_CELL_SIZE, GRID_CELL_SIZE);
      DrawItemCell(target, *item, x, y, focused);
    }
    return Size{GRID_CELL_SIZE, GRID_CELL_SIZE};
  };

  const Ptr<RallyItem> selected = menu.scrollList_->GetSelectItem<RallyItem>();
  DrawGridBox(menu, g, selected ? selected->name_ : "卸下", drawCell, false);
  // The entry that empties the slot has nothing to explain.
  if (!selected) return;

  const FontScope font(g, 10);
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, selected->GetExplain(), PAGE_MIDDLE, 159, 212, ANCHOR_CENTER);
}

}  // namespace

SubForm::Process RaceItemMenu() {
  return {InitRallyItemSelect, ProRallyItemSelect, DrawRallyItemSelect};
}

}  // namespace game
