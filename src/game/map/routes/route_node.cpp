/*
 * Resets and edits the node table of a search. Edit hands out writable nodes and lists each cell
 * once, so that Reset can undo just those before the next search.
 */
#include "game/map/routes/route_node.h"

namespace game {

void RouteMap::Reset(int columns, int rows) {
  for (const size_t index : touched_) {
    nodes_[index] = RouteNode(nodes_[index].x_, nodes_[index].y_);
    isTouched_[index] = false;
  }
  touched_.clear();
  if (columns == columns_ && rows == rows_) return;

  columns_ = columns;
  rows_ = rows;
  nodes_.clear();
  for (int y = 0; y < rows; y++) {
    for (int x = 0; x < columns; x++) nodes_.emplace_back(x, y);
  }
  isTouched_.assign(nodes_.size(), false);
}

RouteNode& RouteMap::Edit(int x, int y) {
  const size_t index = IndexOf(x, y);
  if (!isTouched_[index]) {
    isTouched_[index] = true;
    touched_.push_back(index);
  }
  return nodes_[index];
}

size_t RouteMap::IndexOf(int x, int y) const {
  // Without its own check, an x equal to columns_ would name the first cell of the next row.
  engine::CheckIndex(x, static_cast<size_t>(columns_));
  engine::CheckIndex(y, static_cast<size_t>(rows_));
  return static_cast<size_t>(y) * columns_ + x;
}

}  // namespace game
