// The column of tabs from which every other menu is reached. select_ is the tab and focus_ the
// row of its sub-menu.
#pragma once

#include "game/menus/main_menu/new_marks.h"
#include "game/menus/sub_form.h"

namespace game {

struct MainMenuState {
  enum Step { STEP_TABS, STEP_SUB_MENU };
  // Also the frames of the tab icons.
  enum TabId {
    MAIN_MENU_BUILD,
    MAIN_MENU_INVENTION,
    MAIN_MENU_MANAGE,
    MAIN_MENU_INFO,
    MAIN_MENU_SYSTEM
  };
  // What the button in the lower right corner offers.
  enum class Hint { None, Tournament, Tip };

  struct Row {
    const char* caption;
    int target;  // a menu's type code, or a negative action
  };
  struct Tab {
    TabId id;
    const char* caption;
    Array<Row> rows;  // none: the tab opens the build menu
  };

  NewMarks marks;
  Array<Tab> tabs;
  Array<Row> rows;  // those on offer in the open sub-menu
  int openTab = 0;  // the index of the tab whose sub-menu is open
  int age = 0;      // updates since the menu or its sub-menu opened

  Hint hint = Hint::None;
  bool hasNewTournament = false;
  Ptr<Achieve> tip;
};

inline constexpr int HINT_KEY = Keys::KEYID_1;

void DrawMainMenu(SubForm& menu, Graphics& g);

// The picture buttons beside the system sub-menu. True when one has closed the main menu.
bool ProSystemButtons(SubForm& menu);
void DrawSystemButtons(SubForm& menu, Graphics& g);

}  // namespace game
