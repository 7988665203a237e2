#pragma once

#include "game/screens/map/game_form.h"

namespace game {

// 0 or 1, changing every twelve frames: markers over the map bob by it.
inline int GetBob(const GameForm& screen) {
  return screen.loopCounter_ / 12 % 2;
}

}  // namespace game
