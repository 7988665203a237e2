// The experience curves of the tables' level counters.
#pragma once

#include "game/util/lvup_object.h"

namespace game {

// Level n is complete at step * n * n.
inline LvupObject SquareLevelCounter(int maxLv, int step) {
  LvupObject counter;
  counter.SetLvMax([maxLv] { return maxLv; });
  counter.SetLvExp([step](int lv) { return int64_t{lv} * lv * step; });
  return counter;
}

// Level n is complete at step * n.
inline LvupObject LinearLevelCounter(int maxLv, int step) {
  LvupObject counter;
  counter.SetLvMax([maxLv] { return maxLv; });
  counter.SetLvExp([step](int lv) { return int64_t{lv} * step; });
  return counter;
}

}  // namespace game
