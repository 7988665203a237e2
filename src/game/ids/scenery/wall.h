#pragma once

// The "wall" archive. Its pictures, two per design, reach the game through the wall table.

namespace game {

enum WallSeb : int {
  RESWALL_SEB_WALL = 0,  // one frame per wall layout
};

// What a wall record names in place of a picture.
enum WallTexture : int {
  WALL_TEXTURE_OUTER = 0,
  WALL_TEXTURE_INNER = 1,
};

}  // namespace game
