// The bar chart of the fans. With a table of changes in qlist1_, by age and gender, it shows them
// arriving and applies them; without one it is only looked at.
#pragma once

#include "game/menus/management/management.h"

namespace game {

struct FanChart {
  enum Step { SHOW_CHANGES, GROW, RESULT, START_FEVER, LEAVE };
  static constexpr int GROW_FRAMES = 20;

  bool anyChange = false;
  int fevers = 0;  // fever levels gained; known from RESULT on
};

}  // namespace game
