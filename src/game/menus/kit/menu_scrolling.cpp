/*
 * Turns key presses into a selected entry, a page and a first visible row, and draws the scroll
 * bars that go with them. The plain functions work on the caller's own numbers, while the table
 * and menu functions keep their state in the SubForm's select_, page_, menus_ and frame_.
 * Selection moves first and the scroll position or page is worked out from it. For a text menu,
 * AddMenu fills menus_ before FrameMenu is called once per update.
 */
#include "game/menus/kit/menu_scrolling.h"

#include "game/menus/kit/menu_keys.h"
#include "game/ui/form_manager.h"

namespace game {
namespace {

constexpr int OPENING_FRAMES = 3;

// In the main menu and next to it, left and right also move between menus.
bool UsesSideKeys(SubForm& menu) {
  if (menu.IsMenu()) return true;

  const int index = menu.formMan_->GetFormIndex(&menu);
  const Shared<SubForm> below =
      index > 0 ? DynamicCast<SubForm>(menu.formMan_->GetForm(index - 1)) : nullptr;
  // The form below may be something other than a SubForm, which leaves `below` null.
  return below && below->IsMenu();
}

}  // namespace

ScrollList::DrawItem ListBoxDrawer(SubForm& menu) {
  // Holds the menu by reference, so the menu must outlive the drawer.
  return [&menu](Graphics& g, int x, int y, const ListItem& item, bool focus, int, int, int) {
    return menu.DrawListBox(g, x, y, item, focus);
  };
}

int ScrollUpdate(int num, int showMax, int value, int scroll) {
  // With 10 rows, 4 shown and scroll 2, value 7 raises scroll to 4. If value then drops to 1, the
  // minimum pulls scroll down to 1. A list shorter than the view ends at 0.
  scroll = std::max(scroll, value - showMax + 1);
  return std::max(std::min({scroll, value, num - showMax}), 0);
}

void ScrollControl(int num, int showMax, int& value, int& scroll) {
  value = StepUpDown(value, num);
  if (num > 0) scroll = ScrollUpdate(num, showMax, value, scroll);
}

void ScrollControlTable(SubForm& menu, int num, int showMax) {
  if (num < 1) {
    menu.select_ = 0;
    menu.page_ = 0;
    return;
  }

  // The selection keeps its place on the page, even where the last page has no entry there.
  const int oldCell = Mod(menu.select_, showMax);
  const int cell = StepUpDown(oldCell, showMax);
  menu.page_ = menu.select_ / showMax;
  // The page turns only if the cell did not move. With 10 entries in pages of 4, going right from
  // 6 gives page 2 and select_ 10, past the last entry, so check select_ against num before using
  // it.
  if (cell == oldCell) menu.page_ = StepLeftRight(menu.page_, (num + showMax - 1) / showMax);
  menu.select_ = menu.page_ * showMax + cell;
}

void ScrollUpdateTable(SubForm& menu, int num, int showMax) {
  menu.page_ = num < 1 ? 0 : Div(menu.select_, showMax);
}

void DrawScroll(Graphics& g, int x, int y, int height, int num, int showMax, int selectValue,
                int scrollValue) {
  TouchOption option = TouchOption::Create(Array<int>{num, showMax, selectValue});
  option.Flag(showMax >= num ? TouchOption::FLAG_SCROLL_BAR_ADD_MARGIN : 0);
  GameView::AddTouch(g, GameView::ID_VSCROLLBAR, x, y, 3, height, scrollValue, option);
}

void DrawScroll(Graphics& g, const MyFormBase::WindowLayout& window, int num, int showMax,
                int expand, int value) {
  const MyFormBase::Edges& box = window.box;
  AppData::DrawVerticalScroll(g, box.right + 2, box.top + 1, expand + box.bottom - box.top - 2,
                              value, num - 1, showMax);
}

void DrawScrollTable(const SubForm& menu, Graphics& g, const MyFormBase::WindowLayout& window,
                     int showMax, int expand) {
  DrawScroll(g, window, showMax, showMax, expand, menu.scrollValue_);
}

void AddMenu(SubForm& menu, int menuId, int state) {
  menu.menus_.push_back({menuId, state});
}

std::optional<Array<int>> FrameMenu(SubForm& menu, int backResult) {
  menu.frame_ = std::min(menu.frame_ + 1, OPENING_FRAMES);
  menu.formMan_->DrawAllForms();
  menu.select_ = StepUpDown(menu.select_, menu.menus_.Length());

  const bool sideKeys = UsesSideKeys(menu);
  if (SelectPressed() || (sideKeys && KeyPressed(Keys::KEY_RIGHT))) {
    menu.frame_ = OPENING_FRAMES;
    // Needs at least one entry in menus_, as select_ is 0 even when there are none.
    return menu.menus_[menu.select_];
  }
  if (BackPressed(sideKeys ? Keys::KEY_LEFT : 0)) menu.Pop(backResult);
  return std::nullopt;
}

}  // namespace game
