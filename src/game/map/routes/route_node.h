#pragma once

#include <climits>
#include <span>

#include "game/prelude.h"

namespace game {

// What the last search knows of one cell.
struct RouteNode {
  static constexpr int UNREACHED = INT_MAX;

  static constexpr int FLAG_FIX = 1;        // expanded: cost_ is final
  static constexpr int FLAG_QUEUE = 2;      // waiting in the open list
  static constexpr int FLAG_GOAL = 4;       // the goal cell, or a neighbour that counts as it
  static constexpr int FLAG_LAST_GOAL = 8;  // the goal node that the search chose

  RouteNode(int x, int y) : x_(x), y_(y) {}

  bool IsFixed() const { return (flag_ & FLAG_FIX) != 0; }
  bool IsGoal() const { return (flag_ & FLAG_GOAL) != 0; }
  bool HasPredecessor() const { return fromX_ != -1; }

  int cost_ = UNREACHED;   // path cost from the start
  int hcost_ = UNREACHED;  // cost_ plus the estimate of the rest; orders the open list
  int x_;                  // column
  int y_;                  // row
  int fromX_ = -1;         // the predecessor's cell
  int fromY_ = -1;
  int8_t flag_ = 0;
};

// One node per cell. A search reaches few cells of a large map, so the table remembers which
// nodes were written and resets only those.
class RouteMap {
 public:
  // Makes every node unreached, in a table of this size.
  void Reset(int columns, int rows);

  bool Contains(int x, int y) const { return x >= 0 && x < columns_ && y >= 0 && y < rows_; }

  // Both throw IndexOutOfRangeException outside the table.
  const RouteNode& At(int x, int y) const { return nodes_[IndexOf(x, y)]; }
  RouteNode& Edit(int x, int y);

 private:
  size_t IndexOf(int x, int y) const;

  int columns_ = 0;
  int rows_ = 0;
  std::vector<RouteNode> nodes_;
  std::vector<uint8_t> isTouched_;
  std::vector<size_t> touched_;
};

}  // namespace game
