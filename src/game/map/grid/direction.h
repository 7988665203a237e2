// The four directions of the grid. On screen UP points up-right and RIGHT down-right.
#pragma once

#include "game/prelude.h"

namespace game::grid {

enum Direction { UP, RIGHT, DOWN, LEFT };

inline constexpr int DIRECTION_COUNT = 4;

// Land is developed, and the piste is judged, in square blocks of this many cells a side.
inline constexpr int BLOCK_SIZE = 3;

// The column and row step of a direction.
constexpr Point Step(int dir) {
  constexpr Point STEPS[DIRECTION_COUNT] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  return STEPS[dir & 3];
}

constexpr int Opposite(int dir) {
  return (dir + 2) % DIRECTION_COUNT;
}

constexpr int Bit(int dir) {
  return 1 << dir;
}

// The first column (or row) of the block that holds this one.
constexpr int BlockStart(int index) {
  return index / BLOCK_SIZE * BLOCK_SIZE;
}

constexpr bool Contains(const Rect& cells, int column, int row) {
  return column >= cells.x && column < cells.x + cells.width && row >= cells.y &&
         row < cells.y + cells.height;
}

// The cells of a footprint. Its anchor is the cell of largest column and row.
constexpr Rect Footprint(int anchorColumn, int anchorRow, int width, int height) {
  return {anchorColumn - width + 1, anchorRow - height + 1, width, height};
}

constexpr Rect Grow(const Rect& cells, int margin) {
  return {cells.x - margin, cells.y - margin, cells.width + 2 * margin, cells.height + 2 * margin};
}

}  // namespace game::grid
