// Turns a route into the points that an actor walks through.

#include "game/core/app_data.h"
#include "game/map/grid/map_base.h"

namespace game {
namespace {

constexpr int EITHER_COST_ROW = -1;

Point GetClampedCell(const MapBase& map, int x, int y) {
  const Point cell = map.GetCellLocation(x, y);
  return {AppData::Clamp(cell.x, 0, map.GetWidthNum() - 1),
          AppData::Clamp(cell.y, 0, map.GetHeightNum() - 1)};
}

// The cell's own node when the search settled it, else that of its best settled neighbour.
Ptr<const RouteNode> GetNodeAtOrBeside(MapBase& map, const RouteMap& nodes, Point cell) {
  const RouteNode& own = nodes.At(cell.x, cell.y);
  if (own.IsFixed()) return &own;
  return AppData::GetNearNeighborNode(map, nodes, cell.x, cell.y, EITHER_COST_ROW);
}

// The cells from the start to `last`.
Array<Point> TraceWay(const RouteMap& nodes, Ptr<const RouteNode> last) {
  Array<Point> way;
  while (last) {
    way.push_back({last->x_, last->y_});
    last = last->HasPredecessor() ? &nodes.At(last->fromX_, last->fromY_) : nullptr;
  }
  std::reverse(way.begin(), way.end());
  return way;
}

}  // namespace

Array<Point> MapBase::MoveStart(int moveType, int startX, int startY, int goalX, int goalY, int dir,
                                int offset, int chipOfX, int chipOfY) {
  const Point start{startX, startY};
  const Point goalCell = GetClampedCell(*this, goalX, goalY);
  const RouteMap& nodes = GetRouteMap(moveType, GetClampedCell(*this, startX, startY), goalCell,
                                      {.priorityDir = dir, .force = true})
                              .nodes;

  Point goal{goalX, goalY};
  Ptr<const RouteNode> last = GetNodeAtOrBeside(*this, nodes, goalCell);
  if (last) {
    const Point step = goalCell - Point{last->x_, last->y_};
    goal = goal + Point{offset * 2 * (step.x - step.y), offset * (step.x + step.y)};
  } else if (const auto chip = AppData::GetLowestMapChip(*this, nodes, goalCell.x, goalCell.y)) {
    last = GetNodeAtOrBeside(*this, nodes, {chip->ax_, chip->ay_});
  }

  Array<Point> way = TraceWay(nodes, last);
  if (!nodes.At(goalCell.x, goalCell.y).IsFixed()) way.push_back(goalCell);
  if (way.Length() == 1) return goal == start ? Array<Point>() : Array<Point>{goal};

  // The first cell is the one that the actor stands on.
  Array<Point> lines;
  lines.reserve(way.size());
  for (int i = 1; i < way.Length(); i++) {
    const Point point = i == way.Length() - 1 ? goal : GetCellCenter(way[i].x, way[i].y);
    lines.push_back(point + Point{chipOfX, chipOfY + GetWalkDrop(way[i])});
  }
  return lines;
}

}  // namespace game
