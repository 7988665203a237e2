// The map's logic step and its running costs.

#include "framework/media/seb.h"
#include "game/actors/human_base.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/food.h"
#include "game/map/buildings/building.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"

namespace game {
namespace {

// Answers the buildings whose time is up; they leave the list.
BuildingList AdvanceConstruction(BuildingList& sites) {
  BuildingList done;
  // Runs backwards so that erasing an entry does not shift those still to be visited.
  for (int i = sites.Length() - 1; i >= 0; i--) {
    Building& site = *sites[i];
    // Counts before it compares: with a maximum of 3, the third call finishes the building.
    if (++site.buildTime_ < site.GetBuildTimeMax()) continue;

    ChipModel& model = *site.GetModel();
    if (!model.WasEverBuilt()) model.buildEventTime_ = 0;
    model.buildBeforeAfter_ = 0;

    done.push_back(sites[i]);
    sites.erase(sites.begin() + i);
  }
  return done;
}

// A building advances one frame for each cell that it covers, and its animation is timed for that.
void Animate(Building& building) {
  // A building of 2 by 3 cells advances 6 frames; from frame 5 of 8 that makes 11, which wraps to
  // 3.
  building.frame_ =
      Mod(building.frame_ + building.width_ * building.height_, building.GetSeb()->GetMaxFrame());
}

void OpenBuildings(Map& map, const BuildingList& done) {
  // The old score must be saved before build_ changes and UpdataMapInfo sums the scores anew, or
  // there would be no earlier value to set against the new one.
  map.SaveOldScore();
  for (const auto& building : done) building->build_ = 1;
  map.UpdataMapInfo();
  map.CreateScoreEffect();
}

}  // namespace

void Map::Frame() {
  // Must precede the doors, which read the marks made here.
  MarkPeople();
  MoveEntranceDoors();
  const BuildingList done = AdvanceConstruction(buildPos_);

  for (const auto& building : animatedBuilds_) Animate(*building);
  for (const auto& building : hotelBuild_) building->Update();
  for (const auto& building : pisteBuild_) building->Update();
  for (const auto& lift : liftSet_) lift->Update();

  // Comes last because UpdataMapInfo clears and refills the building lists that the loops above
  // walk through.
  if (!done.empty()) OpenBuildings(*this, done);
}

void Map::MarkPeople() {
  humanMap_.assign(mapchips_.size(), false);
  for (const auto& actors : App().humans_) {
    for (const auto& actor : actors) {
      if (const Ptr<ChipBase> chip = actor->GetUnderChipBase(this)) {
        // One flag per cell, row after row: on a map 10 cells wide, column 3 of row 2 is entry 23.
        At(humanMap_, chip->ay_ * GetWidthNum() + chip->ax_) = true;
      }
    }
  }
}

void Map::MoveEntranceDoors() {
  for (const auto& entrance : entrance_) {
    bool occupied = false;
    for (const ChipList& row : entrance->areaChips_) {
      for (const MapChip* chip : row) {
        occupied = occupied || At(humanMap_, chip->ay_ * GetWidthNum() + chip->ax_);
      }
    }
    // The door moves one frame per step, opening while somebody stands in its area and closing
    // otherwise, and rests at the first or last frame.
    entrance->frame_ = AppData::Clamp(entrance->frame_ + (occupied ? 1 : -1), 0,
                                      entrance->GetSeb()->GetMaxFrame() - 1);
  }
}

void Map::UpdateLiftRunningCost() {
  for (const auto& lift : liftSet_) lift->UpdateRunningCost(*this);
}

// Collecting the costs also resets them: a second call straight after answers 0 for lifts and
// foods, while the facilities are summed afresh each time.
Map::RunningCost Map::GetRunningCost() {
  RunningCost cost;
  cost.lifts = std::exchange(liftRunningCost_, 0);

  // These lists hold finished buildings only, so one still under construction costs nothing here.
  for (const BuildingList* list : {&entrance_, &hotelBuild_, &pisteBuild_}) {
    for (const auto& building : *list) cost.facilities += building->GetModel()->GetRunningCost();
  }
  for (const auto& food : App().foodList_) cost.foods += std::exchange(food->monthlyCost_, 0);

  cost.total = cost.lifts + cost.facilities + cost.foods;
  return cost;
}

}  // namespace game
