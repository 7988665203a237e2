// The building's side of a visit: its places, its poses and the walk through it.

#include "framework/media/resource_manager.h"
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/ids/people/swim.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

using Nodes = Array<ChipModel::NodePoint>;

constexpr int TABLE_REACH = 4;

// Values of ChipModel::moveType_.
constexpr int MOVE_DRESSED = 0;
constexpr int MOVE_BATHING = 1;

int64_t GetDistance(const ChipModel::NodePoint& node, Point point) {
  return Lib::Length(node.x, node.y, point.x, point.y);
}

// The first of equals.
int GetNearNodeIndex(const Nodes& nodes, Point point) {
  // For an empty list min_element gives the end, which is also the beginning, so the result is 0
  // and no valid index; GetChipNode checks for nodes before it calls.
  const auto nearest = std::ranges::min_element(
      nodes, {}, [&](const auto& node) { return GetDistance(node, point); });
  return static_cast<int>(nearest - nodes.begin());
}

// Always takes the unvisited link that is nearer the goal; from a dead end it jumps to the goal.
Array<int> FindNodePath(const Nodes& nodes, int start, int goal) {
  const Point target{nodes[goal].x, nodes[goal].y};
  Array<int> path{start};

  while (path.back() != goal) {
    const ChipModel::NodePoint& node = nodes[path.back()];
    // A node with neither link ends the path short of the goal. GetChipNode appends the goal
    // position itself, so the walk still arrives.
    if (node.linkU < 0 && node.linkV < 0) break;

    int next = -1;
    for (const int link : {node.linkU, node.linkV}) {
      // A negative link fails HasIndex. Refusing visited nodes keeps a ring of links from looping
      // forever: each round adds a new node or the goal, so the path can't outgrow the list.
      if (!nodes.HasIndex(link) || path.Contains(link)) continue;
      // The strict comparison lets linkU win a tie.
      if (next == -1 || GetDistance(nodes[link], target) < GetDistance(nodes[next], target)) {
        next = link;
      }
    }
    path.push_back(next == -1 ? goal : next);
  }
  return path;
}

}  // namespace

Point Building::GetVisitPos(int index) const {
  const auto& points = GetModel()->visitPoint_[GetPointSlot()];
  // Points are offsets from x_ and y_. An index outside the list still gives a usable place, the
  // centre of the parent cell, whereas GetBedPos reports that there is none.
  if (!points.HasIndex(index)) return parent_->GetCellCenter();
  return {x_ + points[index].x, y_ + points[index].y};
}

std::optional<Point> Building::GetBedPos(int index) const {
  const auto& points = GetModel()->bedPoint_[GetPointSlot()];
  if (!points.HasIndex(index)) return std::nullopt;
  return Point{x_ + points[index].x, y_ + points[index].y};
}

int Building::GetVisitPointSize() const {
  return GetModel()->visitPoint_[GetPointSlot()].Length();
}

int Building::GetVisitDir(int index) const {
  const auto& points = GetModel()->visitPoint_[GetPointSlot()];
  if (points.HasIndex(index)) return points[index].dir;
  return reverse_ == 1 ? grid::UP : grid::LEFT;
}

int Building::GetVisitEmptyNum() const {
  return static_cast<int>(
      std::ranges::count_if(visitHuman_, [](const auto& slot) { return !slot; }));
}

int Building::GetLockerEmptyNum() const {
  return static_cast<int>(std::ranges::count_if(locker_, &Locker::free));
}

ChipList Building::GetAreaTable() const {
  ChipList tables;
  for (const MapChip* chip : parent_->map_->GetChips(grid::Grow(GetAryArea(), TABLE_REACH))) {
    const Ptr<Building> other = chip->GetBuilding();
    // GetChips lists cells, so a table that covers several of them can turn up repeatedly; the
    // Contains test keeps its parent cell just once.
    if (!other || other == this || tables.Contains(other->parent_)) continue;

    if (other->GetModel()->IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_TABLE}) &&
        other->IsFinished() && !other->noWay_ && !other->IsFullHouse()) {
      tables.push_back(other->parent_);
    }
  }
  return tables;
}

const Array<Array<int>>& Building::GetArriveMap() const {
  return GetModel()->GetArriveMap(dir_ % 2 == 0);
}

int Building::GetVisitSeb(int index) const {
  const ChipModel& model = *GetModel();
  // The pool test comes first, as it does in GetVisitSebMaxFrame: a pool's pose belongs to
  // resSwim_, whatever moveSeb_ holds, and index plays no part in it.
  if (model.IsPool()) return reverse_ == 1 ? RESSWIM_SEB_SWIM : RESSWIM_SEB_SWIM_U;

  const Array<int>& poses = reverse_ != 0 ? model.moveSeb_ : model.moveSebU_;
  return poses.HasIndex(index) ? poses[index] : -1;
}

int Building::GetVisitSebMaxFrame(int index) const {
  const int pose = GetVisitSeb(index);
  // Without a pose, or with a moveType_ other than the two below, the length is 1 frame.
  if (pose < 0) return 1;

  const ChipModel& model = *GetModel();
  if (model.IsPool()) return App().resSwim_->seb[pose]->GetMaxFrame();
  if (model.moveType_ == MOVE_DRESSED) return App().resBody_->seb[pose]->GetMaxFrame();
  if (model.moveType_ == MOVE_BATHING) return App().resNude_->seb[pose]->GetMaxFrame();
  return 1;
}

Array<Building::PathPoint> Building::GetChipNode(int goalX, int goalY, float x, float y) const {
  Array<PathPoint> path;

  if (const Nodes& nodes = GetModel()->nodePoint_[GetPointSlot()]; !nodes.empty()) {
    // From outside, the way in is by the first node. The head of a queue may stand nearer to the
    // water than to the door, and would get in with its clothes on.
    const Ptr<MapChip> from = parent_->map_->GetUnderChip(x, y);
    const bool inside = from && from->GetBuilding() == this;
    // Nodes are relative to the building, so map positions lose x_ and y_ here and the path gets
    // them back. With x_ at 200, a visitor at 230 is compared as 30.
    const int start = inside ? GetNearNodeIndex(nodes, {ToInt(x) - x_, ToInt(y) - y_}) : 0;
    const int goal = GetNearNodeIndex(nodes, {goalX - x_, goalY - y_});
    for (const int index : FindNodePath(nodes, start, goal)) {
      path.push_back({x_ + nodes[index].x, y_ + nodes[index].y, nodes[index].flags});
    }
  }

  // The goal comes last whether or not there are nodes, so the path is never empty and ends on the
  // exact spot, not just on the node nearest to it.
  path.push_back({goalX, goalY});
  return path;
}

void Building::AddBuildInMove(HumanCustomer& h, int startX, int startY, int goalX,
                              int goalY) const {
  for (const PathPoint& point :
       GetChipNode(goalX, goalY, static_cast<float>(startX), static_cast<float>(startY))) {
    h.AddSubCommand({SCR_MOVE, point.x, point.y});

    // The flags of a point act after the walk to it, so the move is queued first. A point with
    // both flags gets only SCR_TAKE_OFF.
    if (point.flags & PathPoint::TAKE_OFF) {
      h.AddSubCommand({SCR_TAKE_OFF, 0, 0});
    } else if (point.flags & PathPoint::IN_WATER) {
      h.AddSubCommand({SCR_IN_WATER});
    }
  }
}

}  // namespace game
