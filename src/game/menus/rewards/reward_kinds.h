/*
 * Pairs the two reward window types with the functions that start, update and draw them.
 */
#pragma once

#include "game/menus/menu_kinds.h"

namespace game {

SubForm::Process RewardWindow();
SubForm::Process RewardList();

inline MenuKinds RewardKinds() {
  return {
      {SubForm::TYPE_GET_EVENT_2, RewardWindow()},
      {SubForm::TYPE_LINK_GET, RewardList()},
  };
}

}  // namespace game
