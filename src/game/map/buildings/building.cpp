/*
 * Carries a facility from placement to removal and chooses its picture. The constructor prepares
 * the state that depends on the model, and SetArea then claims the cells. Dispose detaches guests
 * and the instructor before it clears the cells, because those cells own the building. The model
 * is looked up through modelID_ on every use, so that id must be valid before the other methods
 * run.
 */
#include "game/map/buildings/building.h"

#include "framework/media/resource_manager.h"
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/map/map.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int CONSTRUCTION_STAGES = 4;

}  // namespace

Building::Building(Ptr<MapChip> chip) : BuildBase(chip) {}

Building::Building(MapChip& chip, int modelID, int frame, int8_t dir, int8_t isBuild, int exDir)
    : BuildBase(&chip),
      modelID_(modelID),
      dir_(dir),
      reverse_(dir == 1 ? 1 : 0),
      fixFrame_(frame),
      exDir_(exDir),
      build_(isBuild) {
  ChipModel& model = *GetModel();
  model.SetFound();
  model.ClearNewMark();
  // A model without building time is finished at once, whatever isBuild says.
  if (model.buildTime_ < 1) build_ = 1;

  ResetShopInfo();
  if (model.type_ == ChipModel::TYPE_HOTEL_BUILD) {
    // At least one slot exists even when the model lists no visit points.
    visitHuman_.resize(std::max<size_t>(1, model.visitPoint_[0].size()));
    InitHotelBuildInfo();
  }
  if (model.IsPisteHarvestChip(true)) {
    for (const Harvest* harvest : model.productHarvest_) harvestTime_.push_back({harvest->id_});
  }
  if (model.animal_ >= 0) CreateAnimals();
}

void Building::SetArea(Map& map) {
  const ChipModel& model = *GetModel();
  // Even directions swap columns and rows. Entrances never do, and CutDoorway relies on this when
  // it takes the model's width as the width of the door.
  const bool turned = model.type_ != ChipModel::TYPE_ENTRANCE && dir_ % 2 == 0;
  BuildBase::SetArea(map, model.width_, model.height_, turned);
}

void Building::Dispose() {
  for (int slot = 0; slot < visitHuman_.Length(); slot++) {
    if (const Shared<HumanCustomer> visitor = visitHuman_[slot]) {
      visitor->ForceGoHome(HumanCustomer::GO_HOME_TYPE_NORMAL);
      visitHuman_[slot] = nullptr;
    }
  }

  // Guests can also refer to the building through its anchor cell without holding a slot, so the
  // whole guest list is searched.
  for (HumanCustomer* guest : HumanCustomer::All()) {
    if (guest->GetBaseChip() == parent_) guest->ClearBedRoom();
    if (guest->GetVisitBuildChip() == parent_) guest->ClearVisitBuild();
  }

  if (const Shared<HumanCustomer> instructor = std::exchange(instructor_, nullptr)) {
    // A lift car would otherwise wait for its vanished rider for ever.
    instructor->ClearLiftState();
    instructor->school_ = nullptr;
    App().humans_[HUMAN_CUSTOMER].RemoveElement(instructor);
  }
  ClearArea();
}

Ptr<ChipModel> Building::GetModel() const {
  return App().chipModelList_[modelID_];
}

Shared<Seb> Building::GetSeb() const {
  const ChipModel& model = *GetModel();
  // With exDir_ -1 the direction selects the picture set; otherwise the set is fixed and GetFrame
  // returns exDir_ as the frame.
  return model.GetResource()->seb[exDir_ == -1 ? model.GetSebID(dir_) : model.seb_];
}

int Building::GetFrame() const {
  const ChipModel& model = *GetModel();
  // Night lighting comes first, so it also replaces the frame of a model that turns by frames.
  if (model.IsLighting() && AppData::GetTimeZone() == TIMEZONE_NIGHT) return model.lightFrame_;
  if (exDir_ != -1) return exDir_;
  return model.frameOk_ != 0 ? frame_ : fixFrame_;
}

void Building::Update() {
  for (const auto& clerk : clerks_) clerk->Update();
  for (const auto& animal : animals_) animal->Update();
}

int Building::GetBuildTimeMax() const {
  return GetModel()->buildTime_;
}

int Building::GetBuildFrame() const {
  // At 30 of 60 steps, 50 percent gives 50 * 4 / 100 = stage 2. At 100 percent the result would be
  // 4, so it is capped at the last stage, 3.
  const int percent = Lib::GetRatio(buildTime_, GetBuildTimeMax());
  return std::min(percent * CONSTRUCTION_STAGES / 100, CONSTRUCTION_STAGES - 1);
}

}  // namespace game
