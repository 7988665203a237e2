// Questions about the last route search, and about the queue in front of a facility.
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/map/routes/route_node.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Answers two kinds of question about map cells. The route queries take a node map and look one
// step out from a cell, or from a whole building, for the neighbour through which entering costs
// least. One shared scan serves both, and they differ in returning the neighbour's node or the
// cell that is entered. The queue query places a customer in front of a facility by counting who
// stands ahead.
constexpr int ANY_ROUTE = -1;
constexpr int QUEUE_DISTANCE = 2;
// From the middle of the cell in front, for the head of the queue and for those behind.
constexpr FixedArray<Point, 2> QUEUE_OFFSET{{{0, 2}, {0, -2}}};

// The cheapest way into one of some cells; the first of equals stays.
struct Approach {
  void Consider(ChipBase& candidate, const RouteMap& nodes, int routeType) {
    for (int dir = 0; dir < Lib::DIR_LIST.Length(); dir++) {
      const int stepCost = candidate.neighborRouteCost_[routeType][dir];
      if (stepCost < 0) continue;

      const RouteNode& neighbor =
          nodes.At(candidate.ax_ + Lib::DIR_LIST[dir].x, candidate.ay_ + Lib::DIR_LIST[dir].y);
      // Widened before adding, then capped at UNREACHED. A neighbour at 12 with a step of 3 gives
      // 15, and a later 15 does not replace it.
      const int64_t total =
          std::min<int64_t>(int64_t{neighbor.cost_} + stepCost, RouteNode::UNREACHED);
      if (neighbor.IsFixed() && (!node || total < cost)) *this = {&candidate, &neighbor, total};
    }
  }

  Ptr<ChipBase> cell;
  Ptr<const RouteNode> node;
  // Means nothing until node is set, which is why Consider tests node first.
  int64_t cost = 0;
};

Approach FindApproach(MapBase& map, const RouteMap& nodes, const Rect& cells, int routeType) {
  if (routeType == ANY_ROUTE) {
    const Approach plain = FindApproach(map, nodes, cells, ChipBase::NROUTE_DFS);
    // A DFS approach wins even where Dijkstra costs would give a cheaper one; those are tried only
    // when the first scan finds nothing.
    return plain.node ? plain : FindApproach(map, nodes, cells, ChipBase::NROUTE_DIJKSTRA);
  }

  Approach best;
  for (int y = cells.y; y < cells.Bottom(); y++) {
    for (int x = cells.x; x < cells.Right(); x++) {
      if (const Ptr<ChipBase> cell = map.GetAryBaseChip(x, y))
        best.Consider(*cell, nodes, routeType);
    }
  }
  return best;
}

}  // namespace

Ptr<const RouteNode> AppData::GetNearNeighborNode(MapBase& map, const RouteMap& nodeMap, int x,
                                                  int y, int routeType) {
  return FindApproach(map, nodeMap, {x, y, 1, 1}, routeType).node;
}

Ptr<ChipBase> AppData::GetLowestMapChip(MapBase& map, const RouteMap& nodeMap, int xi, int yi) {
  const auto* chip = dynamic_cast<const MapChip*>(map.GetAryBaseChip(xi, yi).get());
  const Rect footprint =
      chip && chip->GetBuilding() ? chip->GetBuilding()->GetAryArea() : Rect{xi, yi, 1, 1};
  return FindApproach(map, nodeMap, footprint, ANY_ROUTE).cell;
}

Point AppData::GetOrderPosition(Map& map, int xi, int yi, int dir, int index,
                                const HumanCustomer& human) const {
  const auto standsAhead = [&](const Shared<HumanBase>& actor) {
    const auto& other = static_cast<const HumanCustomer&>(*actor);
    if (&other == &human || other.buildAx_ != xi || other.buildAy_ != yi ||
        other.buildQueueIndex_ == -1)
      return false;
    return other.buildQueueIndex_ == 0 ||
           (other.buildQueueDir_ == dir && other.buildQueueIndex_ < index);
  };
  // One customer ahead is not enough: index 1 behind index 0 still gets the head's offset, and
  // index 2 is the first to get the other if both stand ahead in its direction.
  const bool isBehind = std::ranges::count_if(humans_[HUMAN_CUSTOMER], standsAhead) >= 2;

  const Point offset = QUEUE_OFFSET[isBehind ? 1 : 0];
  const Point turned = RotatePoint(offset.x, offset.y, dir);
  const Point center =
      map.ChipAt(xi + Lib::DIR_LIST[dir].x, yi + Lib::DIR_LIST[dir].y).GetCellCenter();
  // Turns cell axes into slanted screen axes: a turned offset of (0, 2) moves the point by (-8,
  // 4).
  return center +
         Point{2 * QUEUE_DISTANCE * (turned.x - turned.y), QUEUE_DISTANCE * (turned.x + turned.y)};
}

}  // namespace game
