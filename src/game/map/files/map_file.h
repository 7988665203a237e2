#pragma once

#include "game/map/map_fwd.h"

namespace game {

// The map file packs a cell into one number: the row in bits 8 to 15, the column below.
constexpr Point UnpackMapPosition(int position) {
  return {position & 0xFF, position >> 8 & 0xFF};
}

}  // namespace game
