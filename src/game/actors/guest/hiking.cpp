// Where a hike can go, what can be found there, and the way back.

#include "game/actors/actor_tools.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/data/land/develop_area.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/state/player.h"

namespace game {
namespace {

// The two lower edges of a spot's block, from its anchor.
constexpr FixedArray HIKING_AREA{Point{-2, 0}, Point{-1, 0}, Point{0, 0}, Point{0, -1},
                                 Point{0, -2}};

// Looks one whole block away in each direction of DIR_LIST, starting from the site's own block.
// Piste still under a development area does not count as open.
bool BordersOpenPiste(const Map& map, const Map::DevelopData& site) {
  return std::ranges::any_of(Lib::DIR_LIST, [&](Point step) {
    const Ptr<MapChip> next =
        map.GetMapChip(grid::BlockStart(site.ax_) + step.x * grid::BLOCK_SIZE,
                       grid::BlockStart(site.ay_) + step.y * grid::BLOCK_SIZE);
    return next && next->baseType_ == MapChip::BASE_TYPE_PISTE && !next->develop_;
  });
}

// Gathers one anchor cell for each spot that can be visited, from development sites and from
// harvest buildings. HikingPos lays HIKING_AREA around these cells.
ChipList SpotAnchors(const Map& map) {
  ChipList anchors;
  for (const Map::DevelopData& site : map.developData_) {
    // The anchor lies two cells in from the site's stored corner, so the offsets of 0 to -2 in
    // HIKING_AREA run back along the block's edges.
    const Ptr<MapChip> chip = map.GetMapChip(site.ax_ + 2, site.ay_ + 2);
    if (!chip) continue;
    // Permanent harvest ground has to touch open piste. Other sites must have no worker on them
    // and pass the map's development check.
    const bool open = chip->baseType_ == MapChip::BASE_TYPE_ALWAYS_HARVEST
                          ? BordersOpenPiste(map, site)
                          : !Resort().WorkerCheck(*chip) && map.CheckDevelop(*chip);
    if (open) anchors.push_back(chip);
  }
  for (const Shared<Building>& building : map.buildAll_) {
    if (building->GetModel()->IsPisteHarvestChip(false)) anchors.push_back(building->parent_);
  }
  return anchors;
}

// The downhill neighbour from which a walker reaches the cell.
Ptr<MapChip> PathBeside(const Map& map, Point cell) {
  for (const int dir : {Lib::DIR_RIGHT, Lib::DIR_DOWN}) {
    const Point next = cell + Lib::DIR_LIST[dir];
    const Ptr<MapChip> chip = map.GetMapChip(next.x, next.y);
    // The cost is read from the neighbour, looking back towards the cell, hence the opposite
    // direction. A negative cost means there is no route that way.
    if (chip && chip->neighborRouteCost_[ChipBase::NROUTE_DIJKSTRA][grid::Opposite(dir)] >= 0) {
      return chip;
    }
  }
  return nullptr;
}

}  // namespace

void HumanCustomer::ClearHiking() {
  hikingDevelop_ = Lib::NO;
  hikingModelID_ = hikingAx_ = hikingAy_ = -1;
  hikingGetHarvest_.clear();
}

// Remembers the cell and what stood on it, either the building's model or the development area, so
// that GetHikingChip can tell on arrival whether the goal still exists. The walk is added before
// the hike itself, which takes place there.
void HumanCustomer::HikeTo(MapChip& chip) {
  hikingAx_ = chip.ax_;
  hikingAy_ = chip.ay_;
  hikingDevelop_ = Lib::AnswerOf(!chip.building_);
  if (chip.building_) {
    hikingModelID_ = chip.building_->GetModel()->id_;
  } else {
    hikingModelID_ = chip.develop_ ? chip.develop_->area : -1;
  }

  AddCommandMoveRoute(chip.GetCellCenter() + Point{0, 4});
  AddCommandLetsHiking();
}

// Returns null when the goal has gone: a development site must still be under development, and a
// building must still be of the remembered model. Another model built on the same cell does not
// count.
Ptr<MapChip> HumanCustomer::GetHikingChip() const {
  const Ptr<MapChip> chip = map_->GetMapChip(hikingAx_, hikingAy_);
  if (!chip) return nullptr;
  if (hikingDevelop_ == Lib::YES) return chip->develop_ ? chip : nullptr;
  return chip->GetBuilding() && chip->GetBuilding()->modelID_ == hikingModelID_ ? chip : nullptr;
}

// Finds at a development site depend on the season, those at a building do not. The building's
// list is made up of pairs of harvest id and hiking ratio; a vanished goal gives an empty list.
Array<Array<int>> HumanCustomer::GetHikingInfo() const {
  const Ptr<MapChip> chip = GetHikingChip();
  if (!chip) return {};
  if (hikingDevelop_ == Lib::YES) return chip->GetDevelopArea()->customer_[AppData::GetSeason()];

  Array<Array<int>> finds;
  for (const Ptr<Harvest> harvest : chip->GetBuilding()->GetModel()->productHarvest_) {
    finds.push_back({harvest->id_, harvest->GetHikingRatio()});
  }
  return finds;
}

ChipList HumanCustomer::HikingPos() const {
  return HikingPos(*map_);
}

// Tests the five edge cells of each anchor and keeps those that exist and can be reached from a
// neighbour.
ChipList HumanCustomer::HikingPos(Map& map) {
  ChipList spots;
  for (const Ptr<MapChip> anchor : SpotAnchors(map)) {
    for (const Point offset : HIKING_AREA) {
      const Point cell = Point{anchor->ax_, anchor->ay_} + offset;
      const Ptr<MapChip> chip = map.GetMapChip(cell.x, cell.y);
      if (chip && PathBeside(map, cell)) spots.push_back(chip);
    }
  }
  return spots;
}

// Steps back onto the neighbouring path first, because the hiking cell itself lies beside the
// route. The finds are handed in after reaching the entrance, and the rucksack goes into the
// locker last.
void HumanCustomer::ReturnHiking() {
  if (const Ptr<MapChip> path = PathBeside(*map_, GetCellLocation())) {
    AddCommandMove(path->GetCellCenter());
  }
  WalkToEntrance(true);
  AddCommandGetCustomerHarvest();
  AddCommandGoSkiPreparationBuild(ChipModel::HOTEL_BUILD_TYPE_LOCKER, LOCKER_RUCK_OUT);
}

}  // namespace game
