#pragma once

// The frames of the wall picture (RESWALL_SEB_WALL). Each layout has two, and long walls alternate
// between them; a door post stands beside a door in the wall.

namespace game {

constexpr int WALL_UP = 0;
constexpr int WALL_RIGHT = 2;
constexpr int WALL_DOWN = 4;
constexpr int WALL_LEFT = 6;
constexpr int WALL_UP_LEFT = 8;
constexpr int WALL_UP_RIGHT = 10;
constexpr int WALL_DOWN_RIGHT = 12;
constexpr int WALL_DOWN_LEFT = 14;
constexpr int JAMB_FRONT_LEFT = 16;
constexpr int JAMB_FRONT_RIGHT = 18;
constexpr int JAMB_BACK_LEFT = 20;
constexpr int JAMB_BACK_RIGHT = 22;
constexpr int JAMB_CORNER_LEFT = 24;
constexpr int JAMB_CORNER_RIGHT = 26;

// The first of the two frames of the layout that `frame` (0 or more) shows.
constexpr int WallLayoutFrame(int frame) {
  return frame - frame % 2;
}

}  // namespace game
