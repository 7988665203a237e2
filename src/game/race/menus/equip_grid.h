// The tabbed grid of equipment, shared by the racer's equipment menu and the tuning menu.
// The menu's value1_ is the chosen tab (a Customer::Slot) and its value2_ the tab on show.
#pragma once

#include "game/menus/sub_form.h"
#include "game/util/scroll_list.h"

namespace game {

enum class EquipGrid {
  RACE,    // what the menu's customer_ may wear in its rally_; a null item takes it off
  TUNING,  // everything discovered
};

inline constexpr int GRID_CELL_SIZE = 34;

// Three rows of cells in view.
Shared<ScrollList> MakeGrid(ItemList items, int columns);
// Makes the scroll list of the chosen tab.
void ResetEquipList(SubForm& menu, EquipGrid grid);
// Does so when another tab has been chosen; call it in every update.
void FollowEquipTab(SubForm& menu, EquipGrid grid);

// One tab below the other, from (x, y).
void DrawEquipTabs(SubForm& menu, Graphics& g, int x, int y);
// The cell drawer to give to ScrollList::DrawList.
ScrollList::DrawItem EquipBoxDrawer(SubForm& menu, EquipGrid grid);
// The plate of the firm behind a piece of equipment or a race item, ending at x. Returns its width.
int DrawEquipSponsor(Graphics& g, const ListItem& item, int x, int y);

// The box of a grid cell, and the whole of the cell that takes something off.
void DrawGridCell(Graphics& g, int x, int y, bool focused);
void DrawRemoveCell(Graphics& g, int x, int y, bool focused);

}  // namespace game
