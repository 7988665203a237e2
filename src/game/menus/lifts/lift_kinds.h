/*
 * Pairs the two lift window types with the functions that set up, update and draw them.
 */
#pragma once

#include "game/menus/menu_kinds.h"

namespace game {

SubForm::Process LiftInfoWindow();
SubForm::Process LiftDetailWindow();

inline MenuKinds LiftKinds() {
  return {
      {SubForm::TYPE_LIFT_INFO, LiftInfoWindow()},
      {SubForm::TYPE_LIFT_DETAIL, LiftDetailWindow()},
  };
}

}  // namespace game
