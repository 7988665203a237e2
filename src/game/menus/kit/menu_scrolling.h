// Selection and scrolling for lists that do not use a ScrollList, and the stock row drawer for
// those that do.
#pragma once

#include "game/menus/sub_form.h"
#include "game/util/scroll_list.h"

namespace game {

// Draws a list's rows with SubForm::DrawListBox.
ScrollList::DrawItem ListBoxDrawer(SubForm& menu);

// The first visible row that keeps `value` among the showMax shown.
int ScrollUpdate(int num, int showMax, int value, int scroll);
// Moves `value` with the up and down keys and keeps it visible.
void ScrollControl(int num, int showMax, int& value, int& scroll);
// The same for select_ in pages of showMax cells, which the left and right keys turn.
void ScrollControlTable(SubForm& menu, int num, int showMax);
void ScrollUpdateTable(SubForm& menu, int num, int showMax);

// A scroll bar that sets the two kinds of touch value given.
void DrawScroll(Graphics& g, int x, int y, int height, int num, int showMax, int selectValue,
                int scrollValue);
// A bar beside a window's box, which only shows the position.
void DrawScroll(Graphics& g, const MyFormBase::WindowLayout& window, int num, int showMax,
                int expand, int value);
void DrawScrollTable(const SubForm& menu, Graphics& g, const MyFormBase::WindowLayout& window,
                     int showMax, int expand);

// A plain text menu over menus_.
void AddMenu(SubForm& menu, int menuId, int state);
// One update of it; gives the {id, state} entry once one is chosen. Going back pops the menu.
std::optional<Array<int>> FrameMenu(SubForm& menu, int backResult = -1);

}  // namespace game
