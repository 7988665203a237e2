#pragma once

#include "game/prelude.h"

namespace game {

// The light that falls on one cell; each channel runs from 0 to 1.
struct LightColor {
  float r = 1;
  float g = 1;
  float b = 1;

  // The opaque colour to tint a picture with.
  int ToArgb() const {
    return static_cast<int>(0xFF000000u) | ToInt(r * 255) << 16 | ToInt(g * 255) << 8 |
           ToInt(b * 255);
  }
};

// Indexed [row][column], like the cells.
using LightMap = Array<Array<LightColor>>;

}  // namespace game
