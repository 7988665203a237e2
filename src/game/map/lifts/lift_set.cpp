/*
 * Keeps a line's identity, speed and costs, and drives its logic step. The speed level feeds both
 * the cars' speed and the running cost, while the number of nodes scales the cost and the mood.
 */
#include "game/map/lifts/lift_set.h"

#include "framework/io/property.h"
#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/map/lifts/lift_car.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/map.h"

namespace game {
namespace {

constexpr float SLOWEST_SPEED = 2.7875f;
constexpr float SPEED_PER_LEVEL = 0.696875f;

}  // namespace

LiftSet::LiftSet(Ptr<Map> map) {
  if (map) DrawId(*map);
}

void LiftSet::DrawId(const Map& map) {
  int& counter = App().save_->ints[SAVEI_LIFT_BUILD_COUNT];
  id_ = counter;
  do {
    counter = (counter + 1) % INT_MAX;
  } while (
      std::ranges::any_of(map.liftSet_, [&](const auto& lift) { return lift->id_ == counter; }));
}

void LiftSet::PlaceNodes(Map& map) {
  for (const auto& node : node_) node->SetArea(map);
}

Ptr<LiftModel> LiftSet::GetModel() const {
  return App().liftModelList_[modelID_];
}

std::string LiftSet::GetSpeedStr() const {
  return LT(SPEED_LIST[speedLevel_]);
}

float LiftSet::GetSpeed() const {
  // Level 4 gives 5.575, twice the speed of level 0.
  return SLOWEST_SPEED + SPEED_PER_LEVEL * static_cast<float>(speedLevel_);
}

int LiftSet::GetMood() const {
  return GetModel()->mood_ * node_.Length();
}

// A quarter of the model's cost for each node, and five times that again for each speed level.
int LiftSet::GetRunningCost() const {
  const int shares = node_.Length() * (1 + 5 * speedLevel_);
  // With a cost of 100, four nodes and level 1 there are 24 shares: 2400 / 20 * 5 = 600. Dividing
  // first keeps the result a multiple of 5.
  return GetModel()->buildRunningCost_ * shares / 20 * 5;
}

void LiftSet::UpdateRunningCost(Map& map) const {
  map.liftRunningCost_ += ToInt(static_cast<float>(GetRunningCost()) / HOURS_PER_MONTH + 0.5f);
}

void LiftSet::Update() {
  // One car that is not ready holds up the whole line, wheels included, so the cars keep their
  // spacing.
  if (!std::ranges::all_of(lift_, [](const auto& car) { return car->UpdateCheck(); })) return;

  for (const auto& node : node_) node->Update();
  for (const auto& car : lift_) car->Move();
}

}  // namespace game
