// Which steps a guest may take on the resort map, and how much each is disliked.

#include "game/data/facilities/chip_model.h"
#include "game/ids/row_ids.h"
#include "game/map/buildings/building.h"
#include "game/map/lifts/lift_node.h"
#include "game/map/map.h"

namespace game {
namespace {

using namespace grid;

// Weights of a step, in units of the cheapest one.
constexpr int BLOCKED = -1;
constexpr int OPEN_WEIGHT = 1;
constexpr int TOWER_WEIGHT = 41;
constexpr int OUTDOOR_FACILITY_WEIGHT = 101;
constexpr int HOTEL_FACILITY_WEIGHT = 201;
constexpr int SLOPE_SURCHARGE = 100;
constexpr int UNPAVED_SURCHARGE = 20;

constexpr int WALK_DROP = 10;

constexpr int STATION_SIZE = 3;
using StationTable = FixedArray<FixedArray<int, STATION_SIZE>, STATION_SIZE>;

// The open sides of each cell of a start station: the lane along which guests queue.
constexpr int U = Bit(UP);
// Bits add up, so D | L marks a cell as open both below and to the left.
constexpr int R = Bit(RIGHT);
constexpr int D = Bit(DOWN);
constexpr int L = Bit(LEFT);
// Rows are y and columns x. Guests come in from below at (0, 2), pass (1, 2), (2, 2) and (2, 1),
// and end at (1, 1). Each opening between two cells is listed in both of them, and
// GetLiftNodeWeight depends on that.
constexpr StationTable LIFTS_NODE{{{0, 0, 0}, {0, R, D | L}, {R | D, R | L, U | L}}};
// The same lane with x and y swapped: in from the right at (2, 0), down to (2, 2), left to (1, 2)
// and up to (1, 1).
constexpr StationTable LIFTS_NODE_REVERSE{{{0, 0, R | D}, {0, D, U | D}, {0, U | R, U | L}}};

// The cells of an end station that its machinery fills.
constexpr StationTable LIFT_END{{{0, 0, 0}, {0, 1, 1}, {0, 0, 1}}};
constexpr StationTable LIFT_END_2{{{1, 0, 1}, {1, 0, 1}, {1, 1, 1}}};

Point IndexInFootprint(const MapChip& chip) {
  return Deref(chip.GetBuildAreaIndex());
}

bool IsLaneOpen(const LiftNode& station, Point index, int side) {
  const StationTable& lanes = station.IsReverse() ? LIFTS_NODE_REVERSE : LIFTS_NODE;
  return (lanes[index.y][index.x] & Bit(side)) != 0;
}

bool IsMachinery(const LiftNode& station, Point index) {
  // An index outside the station counts as free, so CanLeaveLiftNode can look one step past the
  // edge without reading beyond the table.
  if (!Contains({0, 0, STATION_SIZE, STATION_SIZE}, index.x, index.y)) return false;
  return (station.type_ == LiftNode::TYPE_END ? LIFT_END : LIFT_END_2)[index.y][index.x] != 0;
}

bool IsDoorway(Point index) {
  return index.x == 1 && index.y <= 1;
}

bool IsSideOpen(const Building& building, Point index, int side) {
  return (building.GetArriveMap()[index.y][index.x] & Bit(side)) != 0;
}

bool IsAlongRows(int dir) {
  return dir == UP || dir == DOWN;
}

bool CanLeaveLiftNode(const LiftNode& node, const MapChip& from, int dir) {
  if (node.IsTower()) return true;

  const Point index = IndexInFootprint(from);
  if (node.type_ == LiftNode::TYPE_START) return IsLaneOpen(node, index, dir);
  // GetLiftNodeWeight skips the entry test within one station, so the next cell is tested here
  // too.
  return !IsMachinery(node, index) && !IsMachinery(node, index + Step(dir));
}

// A piste facility is walked along its two front edges only.
bool CanLeavePisteBuild(const MapChip& from, const MapChip& to, int dir) {
  if ((dir == RIGHT || dir == DOWN) && !to.building_) return true;

  // The cell must lie on the edge that the step runs along: the right column for steps up or down,
  // the bottom row for steps left or right. It does when its neighbour on that side is off the map
  // or has another building_.
  const Point front = Step(IsAlongRows(dir) ? RIGHT : DOWN);
  const Ptr<MapChip> beside = from.map_->GetMapChip(from.ax_ + front.x, from.ay_ + front.y);
  return !beside || beside->building_ != from.building_;
}

// In a footprint 3 wide and 2 high, last is (2, 1): inside, guests go up and down in column 2 and
// sideways in row 1. From outside, a step right enters only at (0, 1) and a step down only at (2,
// 0), the far ends of these edges.
bool CanEnterPisteBuild(const Building& building, const MapChip& from, const MapChip& to, int dir) {
  const Point last{building.width_ - 1, building.height_ - 1};
  if (from.building_ == to.building_) {
    const Point index = IndexInFootprint(from);
    return IsAlongRows(dir) ? index.x == last.x : index.y == last.y;
  }

  const Point index = IndexInFootprint(to);
  switch (dir) {
    case UP: return index.y == last.y;
    case RIGHT: return index == Point{0, last.y};
    case DOWN: return index == Point{last.x, 0};
    default: return index.x == last.x;
  }
}

// A step between a hotel facility's cell `inside` and `other`, through the side `side` of `inside`.
bool CanPassHotelBuild(const Building& building, const MapChip& inside, const MapChip& other,
                       int side) {
  const ChipModel& model = *building.GetModel();
  if (model.IsNoWayOk()) return false;
  if (inside.building_ == other.building_) return !model.IsPool();
  return IsSideOpen(building, IndexInFootprint(inside), side);
}

// Keep the types in step with GetBuildingWeight: one handled in just one of the two switches would
// give cells that guests can enter but not leave, or the reverse.
bool CanLeaveBuilding(const Building& building, const MapChip& from, const MapChip& to, int dir) {
  switch (building.GetModel()->type_) {
    case ChipModel::TYPE_BUS_STOP: return true;
    case ChipModel::TYPE_ENTRANCE:
      return dir == DOWN || (dir == UP && IsDoorway(IndexInFootprint(from)));
    case ChipModel::TYPE_HOTEL_BUILD: return CanPassHotelBuild(building, from, to, dir);
    case ChipModel::TYPE_PISTE_BUILD: return CanLeavePisteBuild(from, to, dir);
    default: return false;
  }
}

int GetLiftNodeWeight(const LiftNode& node, const MapChip& from, const MapChip& to, int dir) {
  if (node.IsTower()) return TOWER_WEIGHT;
  // CheckThisObj has already passed the side by which the guest leaves, and lane openings come in
  // pairs, so a step within one station needs no second test.
  if (from.building_ == to.building_) return OPEN_WEIGHT;

  const Point index = IndexInFootprint(to);
  const bool open = node.type_ == LiftNode::TYPE_START ? IsLaneOpen(node, index, Opposite(dir))
                                                       : !IsMachinery(node, index);
  return open ? OPEN_WEIGHT : BLOCKED;
}

int GetBuildingWeight(const Building& building, const MapChip& from, const MapChip& to, int dir) {
  switch (building.GetModel()->type_) {
    case ChipModel::TYPE_ENTRANCE:
      // Entrances are crossed vertically only. Going down, the cell entered must be in the
      // doorway; going up, CanLeaveBuilding applies that test to the cell left.
      return dir == UP || (dir == DOWN && IsDoorway(IndexInFootprint(to))) ? OPEN_WEIGHT : BLOCKED;
    case ChipModel::TYPE_BUS_STOP: return OUTDOOR_FACILITY_WEIGHT;
    case ChipModel::TYPE_HOTEL_BUILD:
      return CanPassHotelBuild(building, to, from, Opposite(dir)) ? HOTEL_FACILITY_WEIGHT : BLOCKED;
    case ChipModel::TYPE_PISTE_BUILD:
      return CanEnterPisteBuild(building, from, to, dir) ? OUTDOOR_FACILITY_WEIGHT : BLOCKED;
    default: return BLOCKED;
  }
}

int GetGroundSurcharge(const MapChip& chip) {
  if (chip.IsSlope() || chip.groundID_ == FACILITY_CRAG) return SLOPE_SURCHARGE;
  if (chip.IsFloor() && chip.groundID_ == ChipModel::EMPTY_FLOOR_ID) {
    return chip.building_ ? 0 : UNPAVED_SURCHARGE;
  }

  const Ptr<ChipModel> ground = chip.GetGroundModel();
  return ground && ground->type_ == ChipModel::TYPE_GROUND ? UNPAVED_SURCHARGE : 0;
}

bool IsWalledOff(const MapChip& chip, int side) {
  // Two successive frames share a layout: frames 10 and 11 both give layout 5.
  return chip.IsWall() && MapChip::CheckWall(side, chip.wallFrame_ / 2);
}

// CheckThisObj answers for the cell being left, the weight functions for the one entered. The
// result is directed: the way back may weigh differently or be blocked.
int GetStepWeight(const MapChip& from, const MapChip& to, int dir) {
  if (!from.IsWalkBaseType() || !to.IsWalkBaseType()) return BLOCKED;
  if (from.develop_ && to.develop_) return BLOCKED;
  if (!from.CheckThisObj(dir, to) || IsWalledOff(to, Opposite(dir))) return BLOCKED;

  int weight = OPEN_WEIGHT;
  if (const Ptr<LiftNode> node = to.GetLiftNode()) {
    weight = GetLiftNodeWeight(*node, from, to, dir);
  } else if (const Ptr<Building> building = to.GetBuilding()) {
    weight = GetBuildingWeight(*building, from, to, dir);
  }
  // BLOCKED must skip the surcharge: -1 + 20 would give 19, an open step.
  return weight == BLOCKED ? BLOCKED : weight + GetGroundSurcharge(to);
}

}  // namespace

// The stored costs depend on this cell and its four neighbours, so a change to one cell calls for
// this update on those neighbours as well. The flood reads the plain row and the best-first search
// the weighted one.
void MapChip::UpdateNeighborRouteCost(MapBase& /*map*/) {
  for (int dir = 0; dir < DIRECTION_COUNT; dir++) {
    int16_t& plain = neighborRouteCost_[NROUTE_DFS][dir];
    int16_t& weighted = neighborRouteCost_[NROUTE_DIJKSTRA][dir];

    const Ptr<MapChip> next = map_->GetMapChip(ax_ + Step(dir).x, ay_ + Step(dir).y);
    if (!next) {
      plain = weighted = ROUTE_NO_NEIGHBOR;
    } else if (const int weight = GetStepWeight(*this, *next, dir); weight == BLOCKED) {
      plain = weighted = ROUTE_BLOCKED;
    } else {
      plain = MapBase::ONE_STEP_COST;
      // The largest weight is 201 + 100 = 301, which fits the cast while ONE_STEP_COST is at most
      // 108.
      weighted = static_cast<int16_t>(weight * MapBase::ONE_STEP_COST);
    }
  }
}

bool MapChip::CheckThisObj(int dir, const MapChip& toMc) const {
  if (GetDevelopChip() || IsWalledOff(*this, dir)) return false;
  if (const Ptr<LiftNode> node = GetLiftNode()) return CanLeaveLiftNode(*node, *this, dir);
  if (const Ptr<Building> building = GetBuilding()) {
    return CanLeaveBuilding(*building, *this, toMc, dir);
  }
  return true;
}

// Layouts 0 to 3 close one side; 4 to 7 are the corners.
bool MapChip::CheckWall(int dir, int layout) {
  // A corner closes two sides: layout 5 closes sides 1 and 0, layout 4 closes 0 and 3.
  return layout == dir || layout == DIRECTION_COUNT + dir ||
         layout == DIRECTION_COUNT + (dir + 1) % DIRECTION_COUNT;
}

bool MapChip::IsWalkBaseType() const {
  return (baseType_ >= BASE_TYPE_SIDE_WALK && baseType_ <= BASE_TYPE_CROSS_WALK) ||
         baseType_ == BASE_TYPE_ALWAYS_HARVEST;
}

int Map::CheckRoute(const ChipBase& chip, int /*angle*/, int c3Type) const {
  // The chip is the cell being left, so a route may end on a roadway but not go on from it, unless
  // its type is C3TYPE_ROAD.
  const bool onRoadway = static_cast<const MapChip&>(chip).baseType_ == MapChip::BASE_TYPE_ROADWAY;
  return onRoadway && c3Type != C3TYPE_ROAD ? ROUTE_CHECK_CONTINUE : ROUTE_CHECK_OK;
}

int Map::AddRouteCost(const ChipBase& /*chip*/, int /*angle*/) const {
  return 0;
}

int Map::AddExRouteCost(const ChipBase& chip, int /*angle*/) const {
  // A forced search asks this for a step that is otherwise barred. With hideID_ at -1 the step
  // costs 0; else the negative result keeps it barred.
  return static_cast<const MapChip&>(chip).hideID_ == -1 ? 0 : BLOCKED;
}

// Walkers pass in front of whatever stands in the middle of a piste cell.
int Map::GetWalkDrop(Point cell) const {
  // MoveStart adds the drop to the y of a waypoint.
  const MapChip& chip = ChipAt(cell.x, cell.y);
  if (const Ptr<LiftNode> node = chip.GetLiftNode()) return node->IsTower() ? WALK_DROP : 0;

  const Ptr<Building> building = chip.GetBuilding();
  return building && building->GetModel()->type_ == ChipModel::TYPE_PISTE_BUILD ? WALK_DROP : 0;
}

}  // namespace game
