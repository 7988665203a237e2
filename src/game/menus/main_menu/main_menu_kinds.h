/*
 * Ties the main menu's type code to the functions that run it.
 */
#pragma once

#include "game/menus/menu_kinds.h"

namespace game {

SubForm::Process MainMenu();

inline MenuKinds MainMenuKinds() {
  return {
      {SubForm::TYPE_MAIN_MENU, MainMenu()},
  };
}

}  // namespace game
