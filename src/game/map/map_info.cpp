// Rebuilds everything that follows from what stands on the map.

#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/spot.h"
#include "game/map/buildings/building.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"

namespace game {
namespace {

// Stations of a lift need level ground but its towers do not; of the other objects, only the
// harvest and break kinds on the piste do.
bool StandsOnLevelGround(BuildBase& object) {
  if (const LiftNode* node = object.AsLiftNode()) return !node->IsTower();
  return object.GetModel()->IsPisteBuild(
      {ChipModel::PISTE_BUILD_TYPE_HARVEST, ChipModel::PISTE_BUILD_TYPE_BREAK});
}

void LevelGround(Map& map) {
  // Every cell is reset first, so that ground is a slope again once the object that levelled it
  // has gone.
  for (MapChip& chip : map.mapchips_) chip.liftGround_ = false;

  for (const MapChip& chip : map.mapchips_) {
    if (!chip.IsBuildParent() || !StandsOnLevelGround(*chip.building_)) continue;
    const ChipModel& model = *chip.building_->GetModel();
    map.SetLiftUnderGround(chip.ax_, chip.ay_, model.width_, model.height_);
  }
}

void RequestRedraw() {
  // There may be no game screen yet, and then there is nothing to redraw.
  if (const Ptr<GameForm> screen = App().frmGame_) {
    screen->resetOffscreen_ = true;
    screen->miniMapResetOffscreen_ = true;
  }
}

// A facility carries the new mark for as long as none of its kind stands on the map.
void ResetModelMarks() {
  for (const auto& model : App().chipModelList_) {
    if (!model) continue;
    model->buildOk_ = false;
    model->new_ = model->type_ == ChipModel::TYPE_FLOOR ? 1 : 0;
  }
}

// One building can enter several lists: a break facility also counts as a piste building, and a
// hotel building is listed under its type and under each heal type that it serves.
void ListFinished(Map& map, const Shared<Building>& building) {
  const ChipModel& model = *building->GetModel();

  if (model.type_ == ChipModel::TYPE_PISTE_BUILD) {
    map.pisteBuild_.push_back(building);
    if (model.buildPisteType_ == ChipModel::PISTE_BUILD_TYPE_BREAK) {
      map.breakPoint_.push_back(building);
    }
  } else if (model.type_ == ChipModel::TYPE_HOTEL_BUILD) {
    map.hotelBuild_.push_back(building);
    map.hotelBuildTypes_[model.buildHotelType_].push_back(building);
    for (int kind = 0; kind < ChipModel::HEAL_TYPES.Length(); kind++) {
      if (model.CheckHealType(ChipModel::HEAL_TYPES[kind])) {
        map.hotelHealTypes_[kind].push_back(building);
      }
    }
  } else if (model.type_ == ChipModel::TYPE_ENTRANCE) {
    map.entrance_.push_back(building);
    (building->dir_ == 1 ? map.entranceHotel_ : map.entarncePiste_).push_back(building);
  }
}

int FindHighestPiste(const Map& map) {
  // Stays INT_MIN when the map has no piste cell.
  int highest = INT_MIN;
  for (const MapChip& chip : map.mapchips_) {
    if (chip.baseType_ == MapChip::BASE_TYPE_PISTE)
      highest = std::max(highest, chip.GetElevation());
  }
  return highest;
}

// One stretch is carried on from each edge to the next, and one that is still open at the end
// of the bottom edge does not count.
Array<ChipList> FindPavementEnds(const Map& map) {
  const int columns = map.GetWidthNum();
  const int rows = map.GetHeightNum();
  // Left, top, right and bottom edge, in that order. Each corner lies on two edges and is visited
  // twice.
  const Rect edges[] = {
      {0, 0, 1, rows}, {0, 0, columns, 1}, {columns - 1, 0, 1, rows}, {0, rows - 1, columns, 1}};

  Array<ChipList> stretches;
  ChipList open;
  for (const Rect& edge : edges) {
    for (MapChip* chip : map.GetChips(edge)) {
      if (chip->baseType_ == MapChip::BASE_TYPE_SIDE_WALK) {
        open.push_back(chip);
      } else if (!open.empty()) {
        // The exchange hands over the finished stretch and leaves an empty one to start the next.
        stretches.push_back(std::exchange(open, {}));
      }
    }
  }
  return stretches;
}

// Lanes are counted from the bottom of the map.
Point FindLaneCell(const Map& map, int column, int lane) {
  for (int row = map.GetHeightNum() - 1; row >= 0; row--) {
    if (map.ChipAt(column, row).baseType_ != MapChip::BASE_TYPE_ROADWAY) continue;
    // The count drops only on roadway cells: for lane 1 the first such cell takes it to 0 and the
    // second is the answer. A column with too few lanes gives the point 0, 0.
    if (lane-- == 0) return {column, row};
  }
  return {};
}

// The cell of the lane at which the first stop on the row beside it stands.
Point FindBusStop(const Map& map, Point laneStart, int side) {
  for (const MapChip* chip :
       map.GetChips({laneStart.x, laneStart.y + side, map.GetWidthNum(), 1})) {
    if (chip->building_ && chip->building_->GetModel()->type_ == ChipModel::TYPE_BUS_STOP) {
      // The stop stands on the neighbouring row, but the answer keeps the lane's own row, so it is
      // a place on the road.
      return {chip->ax_, laneStart.y};
    }
  }
  return {};
}

void FindBusRoute(Map& map) {
  const int rightEdge = map.GetWidthNum() - 1;
  // The two routes run in opposite directions: lane 0 from the right edge to the left, lane 1 from
  // the left edge to the right.
  map.busAppearPos_[0] = {FindLaneCell(map, rightEdge, 0), FindLaneCell(map, 0, 0)};
  map.busAppearPos_[1] = {FindLaneCell(map, 0, 1), FindLaneCell(map, rightEdge, 1)};
  map.busStop_ = {FindBusStop(map, map.GetBusPos(grid::LEFT, false), 1),
                  FindBusStop(map, map.GetBusPos(grid::RIGHT, true), -1)};
}

void CombineFacilities(Map& map) {
  for (const auto& spot : App().spotList_) spot->active_ = false;
  // All lists are emptied before the first SetBuildCombo, because that call also adds spots to the
  // building's neighbours. Clearing each building just before its own turn would wipe what an
  // earlier one had given it.
  for (const auto& building : map.comboBuilds_) building->buildSpot_.clear();
  for (const auto& building : map.comboBuilds_) map.SetBuildCombo(*building);
}

void SumScores(Map& map) {
  map.popular_ = 0;
  for (const auto& building : map.hotelBuild_) map.popular_ += building->GetPopular();

  map.mood_ = map.GetLiftMood();
  for (const auto& building : map.pisteBuild_) map.mood_ += building->GetPisteMood();

  // Outside the ski season the record keeps the values last written in season.
  if (AppData::IsSkiSeason()) {
    SeasonInfo& season = Resort().seasonInfo();
    season.popular_ = map.popular_;
    season.mood_ = map.mood_;
  }
}

}  // namespace

// Rebuilds in order of dependence: levelled ground comes first because IsSlope depends on it, then
// the building lists, and then what reads those lists, namely ways, combinations and scores. Call
// it after Build or Destruct, which leave all of this stale.
void Map::UpdataMapInfo() {
  const int64_t start = JSystem::CurrentTimeMillis();
  ClearBuildAreaInfo();

  LevelGround(*this);
  AdjustGround();
  AdjustCarpet();
  AdjustWall();
  AdjustShaftHead();
  UpdateDevelopNodeMap();
  SetColorMap(AppData::GetTimeZone());
  MapBase::UpdataMapInfo();
  RequestRedraw();

  ResetModelMarks();
  CollectBuildings();
  elevationMax_ = FindHighestPiste(*this);
  // CheckWay looks for routes to both kinds of entrance, so the entrance lists must be filled by
  // now.
  for (const auto& building : hotelBuild_) building->noWay_ = !CheckWay(*building);

  appearPos_ = FindPavementEnds(*this);
  FindBusRoute(*this);
  CombineFacilities(*this);
  for (const auto& lift : liftSet_) lift->liftLink_ = GetLiftLink(*lift);
  // The lift mood and the lists of finished buildings go into the sums, so this follows their
  // collection.
  SumScores(*this);

  Log::Info(fmt::format("[ UpdataMapInfo : {} ]", JSystem::CurrentTimeMillis() - start));
}

void Map::CollectBuildings() {
  for (BuildingList* list :
       {&entrance_, &entranceHotel_, &entarncePiste_, &hotelBuild_, &pisteBuild_, &breakPoint_,
        &buildPos_, &buildAll_, &comboBuilds_, &animatedBuilds_}) {
    list->clear();
  }
  for (BuildingList& list : hotelBuildTypes_) list.clear();
  for (BuildingList& list : hotelHealTypes_) list.clear();

  for (const MapChip& chip : mapchips_) {
    // Skips lift nodes and every cell but the anchor, so each building is listed once however many
    // cells it covers.
    if (!chip.GetAnchoredBuilding()) continue;

    const Shared<Building> building = chip.ShareBuilding();
    // Results of the previous rebuild are dropped here; CombineFacilities and CheckWay fill in
    // spots and ways again later.
    building->spotParent_.clear();
    building->noWay_ = false;
    building->heatLv_ = 0;

    ChipModel& model = *building->GetModel();
    model.buildOk_ = true;
    model.ClearNewMark();

    const bool inHotel = model.type_ == ChipModel::TYPE_HOTEL_BUILD;
    // Unfinished hotel buildings are included: they may receive combinations, though SetBuildCombo
    // does not let them complete a spot.
    if (inHotel) comboBuilds_.push_back(building);
    if (inHotel || model.type_ == ChipModel::TYPE_PISTE_BUILD) buildAll_.push_back(building);
    if (model.animeOk_ != 1) animatedBuilds_.push_back(building);

    if (building->IsFinished()) {
      ListFinished(*this, building);
    } else {
      building->InitHotelBuildParam();
      // Map::Frame counts down the work on this list, and a building moves to the finished lists
      // at the rebuild that follows its completion.
      buildPos_.push_back(building);
    }
  }
}

// Only sets the flag; LevelGround does the clearing beforehand, for the whole map.
void Map::SetLiftUnderGround(int pax, int pay, int modelW, int modelH) {
  for (MapChip* chip : GetChips(grid::Footprint(pax, pay, modelW, modelH))) {
    chip->liftGround_ = true;
  }
}

void Map::AdjustShaftHead() {
  for (const auto& lift : liftSet_) lift->AdjustShaftHead();
}

}  // namespace game
