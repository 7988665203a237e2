/*
 * Ties the build menu's form type to its process.
 */
#pragma once

#include "game/menus/menu_kinds.h"

namespace game {

SubForm::Process BuildMenu();

inline MenuKinds BuildMenuKinds() {
  return {
      {SubForm::TYPE_BUILD_2, BuildMenu()},
  };
}

}  // namespace game
