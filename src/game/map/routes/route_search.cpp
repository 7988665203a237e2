// The best-first search and the flood over a grid's step costs.

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "game/map/grid/map_base.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// The order decides between equally good routes.
constexpr grid::Direction SEARCH_ORDER[] = {grid::DOWN, grid::UP, grid::RIGHT, grid::LEFT};

// Three times the cheapest step: the search runs straight for its goal and settles for a route
// that is good rather than the best.
constexpr int ESTIMATE_PER_CELL = 3 * MapBase::ONE_STEP_COST;
// Added as it is, not times ONE_STEP_COST like the step weights; it favours the straighter of two
// ways with equal step costs.
constexpr int TURN_COST = 1;

// Nodes waiting to be expanded, cheapest first.
class OpenList {
 public:
  explicit OpenList(std::vector<RouteNode*>& storage) : nodes_(storage) { nodes_.clear(); }

  bool IsEmpty() const { return head_ == nodes_.size(); }

  RouteNode& Pop() {
    RouteNode& node = *nodes_[head_++];
    node.flag_ = static_cast<int8_t>((node.flag_ & ~RouteNode::FLAG_QUEUE) | RouteNode::FLAG_FIX);
    return node;
  }

  // A new node goes behind its equals; one that was waiting already moves ahead of them.
  void Queue(RouteNode& node) {
    const auto first = nodes_.begin() + static_cast<std::ptrdiff_t>(head_);

    // The caller may just have lowered hcost_, so the old place is found by pointer. The nodes
    // ahead of it are still sorted: with 4, 6, 6, 9 waiting and the 9 lowered to 6, it moves to
    // second place. A raised hcost_ would break the order.
    if (node.flag_ & RouteNode::FLAG_QUEUE) {
      const auto old = std::find(first, nodes_.end(), &node);
      const auto place = std::lower_bound(first, old, &node, IsCheaper);
      std::rotate(place, old, old + 1);
      return;
    }

    nodes_.insert(std::upper_bound(first, nodes_.end(), &node, IsCheaper), &node);
    node.flag_ |= RouteNode::FLAG_QUEUE;
  }

 private:
  static bool IsCheaper(const RouteNode* a, const RouteNode* b) { return a->hcost_ < b->hcost_; }

  std::vector<RouteNode*>& nodes_;
  // Popped nodes stay in the storage ahead of this index; those from it onwards are waiting,
  // sorted by hcost_.
  size_t head_ = 0;
};

// A facility cannot be entered like open ground, so every neighbour that the goal cell could step
// to counts as the goal as well.
void MarkGoal(const MapBase& map, RouteMap& nodes, Point goal, int c3Type) {
  const Ptr<ChipBase> chip = map.GetAryBaseChip(goal.x, goal.y);
  if (!chip) return;

  const int row =
      c3Type == MapBase::C3TYPE_FORCE ? ChipBase::NROUTE_DIJKSTRA : ChipBase::NROUTE_DFS;
  nodes.Edit(goal.x, goal.y).flag_ |= RouteNode::FLAG_GOAL;
  for (int dir = 0; dir < grid::DIRECTION_COUNT; dir++) {
    const Point next = goal + grid::Step(dir);
    if (nodes.Contains(next.x, next.y) && chip->neighborRouteCost_[row][dir] >= 0) {
      nodes.Edit(next.x, next.y).flag_ |= RouteNode::FLAG_GOAL;
    }
  }
}

int GetTurnCost(const RouteNode& from, int dir, int priorityDir) {
  // The first step has nothing to turn from, so it is compared with priorityDir, where -1 means no
  // preference.
  if (!from.HasPredecessor()) return priorityDir != -1 && dir != priorityDir ? TURN_COST : 0;

  const Point lastStep{from.x_ - from.fromX_, from.y_ - from.fromY_};
  return lastStep == grid::Step(dir) ? 0 : TURN_COST;
}

int EstimateRest(Point cell, Point goal) {
  // Without a goal, nodes come out in order of path cost alone.
  if (goal.x == -1) return 0;
  return ESTIMATE_PER_CELL * (std::abs(cell.x - goal.x) + std::abs(cell.y - goal.y));
}

}  // namespace

MapBase::Route MapBase::GetRouteMap(int type, Point start, Point goal, RouteOptions options) {
  c3Type_ = type;
  const Route route = _getRouteMap(start, goal, options.priorityDir, type);
  if (route.Found() || !options.force || goal.x == -1 || goal.y == -1) return route;

  // The retry resets routeMap_, so nothing of the failed search remains, and c3Type_ stays at the
  // forced type afterwards.
  c3Type_ = C3TYPE_FORCE;
  if (Config::DEBUG) {
    Lib::Log("----------- 強制移動 -----------");
    Log::Info(fmt::format("[ {},{} → {},{} ]", start.x, start.y, goal.x, goal.y));
  }
  return _getRouteMap(start, goal, options.priorityDir, C3TYPE_FORCE);
}

MapBase::Route MapBase::_getRouteMap(Point start, Point goal, int priorityDir, int c3Type) {
  routeMap_.Reset(columns_, rows_);
  if (!CheckRange(start.x, start.y)) return {routeMap_, NO_CELL};
  if (goal.x != -1) MarkGoal(*this, routeMap_, goal, c3Type);

  RouteNode& first = routeMap_.Edit(start.x, start.y);
  first.cost_ = 0;
  // An hcost_ of 0 makes the test below reject any dearer way back to the start, so it gets no
  // predecessor and a trace ends here.
  first.hcost_ = 0;
  OpenList open(routeQueue_);
  open.Queue(first);

  RouteNode* best = first.IsGoal() ? &first : nullptr;
  int bestCost = best ? 0 : RouteNode::UNREACHED;
  bool goalSeen = false;

  while (!open.IsEmpty()) {
    const RouteNode& node = open.Pop();
    goalSeen = goalSeen || node.IsGoal();
    // The first goal node popped need not be the best: with a goal found at 30, a waiting node at
    // 20 may still lead to another at 25. The node that ends the loop is already marked fixed,
    // though not expanded.
    if (goalSeen && node.cost_ >= bestCost) break;

    const ChipBase& chip = *GetAryBaseChip(node.x_, node.y_);
    for (const int dir : SEARCH_ORDER) {
      int stepCost = chip.neighborRouteCost_[ChipBase::NROUTE_DIJKSTRA][dir];
      // This also covers steps off the map, which the range check below then drops.
      if (stepCost < 0 && c3Type == C3TYPE_FORCE) stepCost = AddExRouteCost(chip, dir);
      if (stepCost < 0) continue;

      const int check = CheckRoute(chip, dir, c3Type);
      if (check == ROUTE_CHECK_RETURN) return {routeMap_, NO_CELL};

      const Point cell = Point{node.x_, node.y_} + grid::Step(dir);
      if (check == ROUTE_CHECK_CONTINUE || !CheckRange(cell.x, cell.y)) continue;

      const int cost =
          node.cost_ + stepCost + GetTurnCost(node, dir, priorityDir) + AddRouteCost(chip, dir);
      const int estimate = cost + EstimateRest(cell, goal);
      RouteNode& next = routeMap_.Edit(cell.x, cell.y);
      // The rest estimate is the same on both sides, so past the start this compares path costs.
      // An equal cost passes, and the later way takes over the predecessor.
      if (next.hcost_ < estimate) continue;

      next.fromX_ = node.x_;
      next.fromY_ = node.y_;
      next.cost_ = cost;
      next.hcost_ = estimate;
      if (next.IsGoal() && cost < bestCost) {
        best = &next;
        bestCost = cost;
      }
      open.Queue(next);
    }
  }

  if (!best) return {routeMap_, NO_CELL};
  best->flag_ |= RouteNode::FLAG_LAST_GOAL;
  return {routeMap_, {best->x_, best->y_}};
}

// Cells are taken in the order they were reached, so the first way to a cell has the fewest steps.
// A caller that must keep the result through later searches passes its own nodeMap, since
// routeMap_ is reset each time.
const RouteMap& MapBase::GetRouteMapDFS(int xi, int yi, int max, RouteMap* nodeMap) {
  RouteMap& nodes = nodeMap ? *nodeMap : routeMap_;
  nodes.Reset(columns_, rows_);

  RouteNode& first = nodes.Edit(xi, yi);
  first.cost_ = 0;
  first.flag_ = RouteNode::FLAG_FIX;
  routeQueue_.assign(1, &first);

  for (size_t head = 0; head < routeQueue_.size(); head++) {
    const RouteNode& node = *routeQueue_[head];
    const int level = node.cost_ / ONE_STEP_COST + 1;
    // The start is expanded whatever max is. With max 3, cells one step away have level 2 and are
    // expanded, those two steps away have level 3 and are not, so the flood reaches two steps.
    if (level > 1 && level >= max) break;

    const ChipBase& chip = *GetAryBaseChip(node.x_, node.y_);
    for (int dir = 0; dir < grid::DIRECTION_COUNT; dir++) {
      if (chip.neighborRouteCost_[ChipBase::NROUTE_DFS][dir] < 0) continue;

      const Point step = grid::Step(dir);
      RouteNode& next = nodes.Edit(node.x_ + step.x, node.y_ + step.y);
      if (next.IsFixed()) continue;

      next.fromX_ = node.x_;
      next.fromY_ = node.y_;
      next.cost_ = ONE_STEP_COST * level;
      // Marking a cell when it is queued, not when it is expanded, keeps it from being queued
      // twice.
      next.flag_ = RouteNode::FLAG_FIX;
      routeQueue_.push_back(&next);
    }
  }
  return nodes;
}

}  // namespace game
