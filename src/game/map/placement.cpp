// Where facilities, floors, entrances and lift stations may go.

#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/ids/row_ids.h"
#include "game/map/buildings/building.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"

namespace game {
namespace {

using namespace grid;

constexpr int PLAIN_DIR = 1;

void AddOnce(ChipList& list, Ptr<MapChip> chip) {
  if (!list.Contains(chip)) list.push_back(chip);
}

// True when the whole area lies on the map and each of its cells passes the test.
template <class Test>
bool AllCells(const Map& map, const Rect& area, Test test) {
  for (int row = area.y; row < area.Bottom(); row++) {
    for (int column = area.x; column < area.Right(); column++) {
      const Ptr<MapChip> chip = map.GetMapChip(column, row);
      if (!chip || !test(*chip)) return false;
    }
  }
  return true;
}

// The anchors of whatever stands on or beside the area, each once.
ChipList GetAdjoiningAnchors(const Map& map, const Rect& area) {
  ChipList anchors;
  for (int row = area.y; row < area.Bottom(); row++) {
    for (int column = area.x; column < area.Right(); column++) {
      for (int dir = 0; dir < DIRECTION_COUNT; dir++) {
        const Ptr<MapChip> next = map.GetMapChip(column + Step(dir).x, row + Step(dir).y);
        if (next && next->building_) AddOnce(anchors, next->building_->parent_);
      }
    }
  }
  return anchors;
}

bool FitsPisteCell(const ChipModel& model, const MapChip& chip) {
  if (!(chip.IsSlope() ? model.IsPisteBuildSlope() : model.IsPisteBuildFlat())) return false;

  const Ptr<ChipModel> ground = chip.GetGroundModel();
  return !chip.GetLiftNode() && ground && ground->type_ != ChipModel::TYPE_EX_GROUND;
}

// Another hotel facility is no obstacle: it gets replaced.
bool FitsHotelCell(const ChipModel& model, const MapChip& chip) {
  const Ptr<Building> standing = chip.GetBuilding();
  return model.type_ == ChipModel::TYPE_HOTEL_BUILD &&
         (!standing || standing->GetModel()->type_ == ChipModel::TYPE_HOTEL_BUILD);
}

bool FitsCell(const ChipModel& model, const MapChip& chip) {
  if (chip.develop_ || chip.hideID_ != -1) return false;
  if (chip.baseType_ == MapChip::BASE_TYPE_PISTE) return FitsPisteCell(model, chip);
  return chip.baseType_ == MapChip::BASE_TYPE_HOTEL && FitsHotelCell(model, chip);
}

// The block, relative to a ramp's own, in which its jumpers land. None: it cannot face that way.
std::optional<Point> GetLandingStep(const ChipModel& ramp, int dir) {
  constexpr Point DOWN_RIGHT{1, 0};
  constexpr Point STRAIGHT_DOWN{1, 1};
  constexpr Point DOWN_LEFT{0, 1};

  if (ramp.buildPisteType_ == ChipModel::PISTE_BUILD_TYPE_POKO) return STRAIGHT_DOWN;

  const bool isJump = ramp.buildPisteType_ == ChipModel::PISTE_BUILD_TYPE_JUMP;
  if (dir == 1) return DOWN_RIGHT;
  if (dir == 2) return isJump ? STRAIGHT_DOWN : DOWN_LEFT;
  if (dir == 3 && isJump) return DOWN_LEFT;
  return std::nullopt;
}

bool IsWayOut(const ChipModel& model, const MapChip& target) {
  if (model.type_ == ChipModel::TYPE_PISTE_BUILD) {
    return target.baseType_ == MapChip::BASE_TYPE_PISTE;
  }
  return model.type_ != ChipModel::TYPE_HOTEL_BUILD || target.CheckBuildFloor();
}

// Whether one of the model's doors would open onto usable ground.
// `isLeaving` tells the buildings that will be gone by then.
template <class Test>
bool HasOwnWayOut(const Map& map, const ChipModel& model, Point anchor, int dir, Test isLeaving) {
  const Array<Array<int>>& doors = model.GetArriveMap(dir % 2 == 0);

  for (int row = 0; row < doors.Length(); row++) {
    for (int column = 0; column < doors[row].Length(); column++) {
      const Point cell = anchor + Point{column - doors[row].Length() + 1, row - doors.Length() + 1};

      for (int side = 0; side < DIRECTION_COUNT; side++) {
        if ((doors[row][column] & Bit(side)) == 0) continue;

        const Ptr<MapChip> target = map.GetMapChip(cell.x + Step(side).x, cell.y + Step(side).y);
        if (!target) continue;

        const Ptr<Building> standing = target->GetBuilding();
        if ((!standing || isLeaving(*standing)) && IsWayOut(model, *target)) return true;
      }
    }
  }
  return false;
}

bool HoldsFixedObject(const MapChip& chip) {
  return chip.building_ && chip.building_->GetModel()->IsFixed();
}

bool IsPiste(Ptr<const MapChip> chip) {
  return chip && chip->baseType_ == MapChip::BASE_TYPE_PISTE;
}

// A cell of a lift's piece takes it when it is open piste, or holds a node of the line being
// reworked, which goes when the new line is placed.
bool TakesLiftNode(Ptr<const MapChip> chip) {
  if (!chip || chip->develop_ || !IsPiste(chip)) return false;
  if (!chip->building_) return true;

  const Ptr<LiftNode> node = chip->GetLiftNode();
  return node && App().frmGame_->IsLiftUnderEdit(*node->liftSet_);
}

// Hands `refuse` each cell that keeps a lift's piece from standing with its anchor at `anchor`:
// a cell of its footprint that cannot take it, or a cell beside the footprint's that is not piste.
// Then, for a base station, `shutIn` gets the anchor of each neighbour whose last way out the
// station would close. Either stops the search by answering false, and then so does this.
template <class Refuse, class ShutIn>
bool VisitLiftRefusals(const Map& map, const ChipModel& model, Point anchor, Refuse refuse,
                       ShutIn shutIn) {
  const Rect footprint = Footprint(anchor.x, anchor.y, model.width_, model.height_);
  for (int row = footprint.y; row < footprint.Bottom(); row++) {
    for (int column = footprint.x; column < footprint.Right(); column++) {
      const Ptr<MapChip> chip = map.GetMapChip(column, row);
      const bool takes = TakesLiftNode(chip);
      if (!takes && !refuse(Point{column, row})) return false;
      // A node of the old line already stood amid piste. A cell that refuses still needs piste
      // around it once it is put right, so what lies beside it is named as well.
      if (!chip || (takes && chip->building_)) continue;

      for (int dir = 0; dir < DIRECTION_COUNT; dir++) {
        const Point next = Point{column, row} + Step(dir);
        if (!IsPiste(map.GetMapChip(next.x, next.y)) && !refuse(next)) return false;
      }
    }
  }
  if (model.id_ != FACILITY_LIFT_START) return true;

  // A base station is mostly wall, and must not shut its neighbours in.
  const Rect area = model.GetBuildAreaInfo(anchor.x, anchor.y, PLAIN_DIR);
  for (MapChip* neighbor : GetAdjoiningAnchors(map, area)) {
    const bool needsWay = neighbor->GetLiftNode() || !HoldsFixedObject(*neighbor);
    if (needsWay && neighbor->building_->GetWayNum(area) < 1 && !shutIn(*neighbor)) return false;
  }
  return true;
}

// A hotel-side entrance has the floor above it and open ground below; a piste-side one the reverse.
bool IsHotelEdge(const MapChip& above, const MapChip& below, int angle) {
  const MapChip& inside = angle == PLAIN_DIR ? above : below;
  const Ptr<ChipModel> outside = (angle == PLAIN_DIR ? below : above).GetGroundModel();
  return inside.IsFloor() && outside && outside->type_ == ChipModel::TYPE_GROUND;
}

// The edge must run straight for one cell past either side of the entrance.
bool FitsEntrance(const Map& map, const MapChip& anchor, int width, int angle) {
  if (!map.CheckRange(anchor.ax_, anchor.ay_ - 1)) return false;

  for (int column = anchor.ax_ - width; column <= anchor.ax_ + 1; column++) {
    const Ptr<MapChip> below = map.GetMapChip(column, anchor.ay_);
    const Ptr<MapChip> above = map.GetMapChip(column, anchor.ay_ - 1);
    if (!below || !above) continue;

    if (HoldsFixedObject(*below) || HoldsFixedObject(*above)) return false;
    if (!IsHotelEdge(*above, *below, angle)) return false;
  }
  return anchor.ax_ - width + 1 >= 0;
}

bool ReachesEntrance(Map& map, const MapChip& from, const BuildingList& entrances) {
  if (entrances.empty()) return false;

  const Point doorstep{entrances[0]->ax_ - 1, entrances[0]->ay_};
  return map
      .GetRouteMap(MapBase::C3TYPE_DEFAULT, {from.ax_, from.ay_}, doorstep, {.priorityDir = RIGHT})
      .Found();
}

// Closes every cell that no placement covers. `getFootprint` answers for the valid anchors.
template <class Locate>
void MarkClosedCells(Map& map, Locate getFootprint) {
  map.noBuildArea_ = JTool::MakeArray<uint8_t>(map.GetHeightNum(), map.GetWidthNum());

  for (MapChip& chip : map.mapchips_) {
    const std::optional<Rect> footprint = chip.groundID_ < 0 ? std::nullopt : getFootprint(chip);
    if (!footprint) {
      map.noBuildArea_[chip.ay_][chip.ax_] = true;
      continue;
    }
    for (const MapChip* covered : map.GetChips(*footprint)) {
      map.noBuildArea_[covered->ay_][covered->ax_] = false;
    }
  }
}

}  // namespace

bool Map::CheckBuild(const ChipModel& model, int pax, int pay, int dir) const {
  const bool fits = AllCells(*this, model.GetBuildAreaInfo(pax, pay, dir),
                             [&](const MapChip& chip) { return FitsCell(model, chip); });
  if (!fits || !model.IsJumpRamp()) return fits;

  const std::optional<Point> landing = GetLandingStep(model, dir);
  return landing && CheckPlayAreaAry(pax / BLOCK_SIZE + landing->x, pay / BLOCK_SIZE + landing->y);
}

bool Map::CheckBuildLift(const ChipModel& model, int pax, int pay) const {
  const auto stop = [](auto&&) { return false; };
  return VisitLiftRefusals(*this, model, {pax, pay}, stop, stop);
}

LiftSite Map::GetLiftSite(const ChipModel& model, int pax, int pay) const {
  LiftSite site{.footprint = Footprint(pax, pay, model.width_, model.height_)};
  VisitLiftRefusals(
      *this, model, {pax, pay},
      [&](Point cell) {
        if (!site.refusing.Contains(cell)) site.refusing.push_back(cell);
        return true;
      },
      [&](MapChip& neighbor) {
        site.shutIn.push_back(&neighbor);
        return true;
      });
  return site;
}

// An entrance lies along its wall whichever way it faces.
Rect Map::GetFootprint(const ChipModel& model, int pax, int pay, int dir) {
  return model.GetBuildAreaInfo(pax, pay,
                                model.type_ == ChipModel::TYPE_ENTRANCE ? PLAIN_DIR : dir);
}

ChipList Map::BuildArea(const ChipModel& model, int pax, int pay, int dir) const {
  ChipList anchors;
  for (const MapChip* chip : GetChips(GetFootprint(model, pax, pay, dir))) {
    if (chip->building_) AddOnce(anchors, chip->building_->parent_);
  }
  return anchors;
}

ChipList Map::GetNoWayChips(const ChipModel& model, int pax, int pay, int dir,
                            Ptr<MapChip> repChip) const {
  const Rect area = GetFootprint(model, pax, pay, dir);
  const ChipList replaced = BuildArea(model, pax, pay, dir);
  const auto isLeaving = [&](const Building& building) {
    return replaced.Contains(building.parent_) || (repChip && repChip->GetBuilding() == &building);
  };

  ChipList shutIn;
  for (MapChip* anchor : GetAdjoiningAnchors(*this, area)) {
    const Ptr<Building> neighbor = anchor->GetBuilding();
    if (!neighbor || isLeaving(*neighbor)) continue;

    const ChipModel& neighborModel = *neighbor->GetModel();
    if (neighborModel.IsNoWayOk() || neighborModel.IsFixed()) continue;
    if (neighbor->GetWayNum(area) < 1) shutIn.push_back(anchor);
  }

  const Ptr<MapChip> own = GetMapChip(pax, pay);
  if (own && !model.IsEnvironmentChip() &&
      !HasOwnWayOut(*this, model, {pax, pay}, dir, isLeaving)) {
    shutIn.push_back(own);
  }
  return shutIn;
}

ChipList Map::GetEntranceBuildPos(const ChipModel& model, int angle) const {
  if (model.type_ != ChipModel::TYPE_ENTRANCE) return {};

  ChipList places = GetChips({0, 0, GetWidthNum(), GetHeightNum()});
  std::erase_if(places, [&](const MapChip* chip) {
    return !FitsEntrance(*this, *chip, model.width_, angle);
  });
  return places;
}

bool Map::CheckWay(Building& build) {
  const ChipModel& model = *build.GetModel();
  if (model.type_ != ChipModel::TYPE_HOTEL_BUILD || model.IsNoWayOk()) return true;

  bool anyWay = false;
  for (MapChip* chip : GetChips(build.GetAryArea())) {
    if (!chip->IsWalkRoute()) continue;

    if (ReachesEntrance(*this, *chip, entranceHotel_) &&
        ReachesEntrance(*this, *chip, entarncePiste_)) {
      anyWay = true;
    } else {
      chip->neighborRouteCost_[ChipBase::NROUTE_DIJKSTRA].Fill(ChipBase::ROUTE_BLOCKED);
    }
  }
  return anyWay;
}

void Map::SetBuildOkArea(const BuildChipInfo& info) {
  buildOkPos_.clear();
  ClearBuildAreaInfo();
  const ChipModel& model = *info.model_;
  if (model.type_ == ChipModel::TYPE_ENTRANCE) return;

  MarkClosedCells(*this, [&](MapChip& chip) -> std::optional<Rect> {
    if (!CheckBuild(model, chip.ax_, chip.ay_, info.rotale_)) return std::nullopt;
    buildOkPos_.push_back(&chip);
    return model.GetBuildAreaInfo(chip.ax_, chip.ay_, info.rotale_);
  });
}

void Map::SetFloorOkArea() {
  buildOkPos_.clear();
  for (MapChip& chip : mapchips_) {
    if (chip.CheckBuildFloor()) buildOkPos_.push_back(&chip);
  }
}

// Only the start station is placed freely; later nodes have their few candidate cells.
void Map::SetLiftOkArea(const BuildLiftInfo& info) {
  ClearBuildAreaInfo();
  if (!info.lift_->node_.empty()) return;

  const ChipModel& station = *App().chipModelList_[FACILITY_LIFT_START];
  MarkClosedCells(*this, [&](MapChip& chip) -> std::optional<Rect> {
    if (GameForm::GetLiftSetPos(*this, &chip, info.lift_, info.reverse_, info.end_, true).empty()) {
      return std::nullopt;
    }
    return station.GetBuildAreaInfo(chip.ax_, chip.ay_, PLAIN_DIR);
  });
}

bool Map::IsNoBuildArea(const MapChip& chip) const {
  return !noBuildArea_.empty() && noBuildArea_[chip.ay_][chip.ax_];
}

}  // namespace game
