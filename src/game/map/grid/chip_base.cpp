/*
 * Sets up a cell's address and step costs, and tells whether a guest can step out of it.
 */
#include "game/map/grid/chip_base.h"

namespace game {

// address_ must stay declared before ax_ and ay_, which are unpacked from it; column 5 of row 2
// gives 131077.
ChipBase::ChipBase(int ax, int ay, Point position)
    : address_((ay & 0xFF) << 16 | (ax & 0xFFFF)),
      ax_(address_ & 0xFFFF),
      ay_(address_ >> 16),
      x_(position.x),
      y_(position.y) {
  for (auto& row : neighborRouteCost_) row.Fill(ROUTE_BLOCKED);
}

bool ChipBase::IsWalkRoute() const {
  return std::ranges::any_of(neighborRouteCost_[NROUTE_DIJKSTRA],
                             [](int cost) { return cost >= 0; });
}

}  // namespace game
