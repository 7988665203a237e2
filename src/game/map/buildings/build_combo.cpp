/*
 * Changes the interest of guests in a hotel facility according to what stands around it. Check
 * matches a pair of models and CheckArea a number of neighbours, while Building::SetBuildCombo
 * applies the list of matches it is given. It starts again from the model's own values each time,
 * so repeated calls do not add up.
 */
#include "game/map/buildings/build_combo.h"

#include "game/data/facilities/chip_model.h"
#include "game/data/people/customer.h"
#include "game/map/buildings/building.h"
#include "game/map/map_chip.h"
#include "game/util/string_array_stream.h"

namespace game {

void BuildCombo::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  targetA_ = row.GetIntArray();
  targetB_ = row.GetIntArray();
  interest_ = row.GetDoubleArray();
  areaNum_ = row.GetInt();
  areaModels_ = row.GetIntArray();
}

void BuildCombo::NewGame() {
  StartWithFind(1);
}

bool BuildCombo::IsPlusCombo() const {
  return std::ranges::any_of(interest_, [](const Array<int>& age) {
    return std::ranges::any_of(age, [](int value) { return value > 0; });
  });
}

// The roles are not interchangeable: swapping the two models asks a different question.
bool BuildCombo::Check(const ChipModel& receive, const ChipModel& give) const {
  return targetB_.Contains(give.id_) && targetA_.Contains(receive.id_);
}

// All models of the set share one count: with areaNum_ 3, two neighbours of the first model and
// one of the second return the second. Every neighbour must carry a building. An areaNum_ of 0 or
// less never matches, since the count starts at 1.
Ptr<ChipModel> BuildCombo::CheckArea(const ChipList& neighbors) const {
  int found = 0;
  for (const int modelID : areaModels_) {
    for (const MapChip* chip : neighbors) {
      const Ptr<ChipModel> model = chip->building_->GetModel();
      if (model->id_ == modelID && ++found == areaNum_) return model;
    }
  }
  return nullptr;
}

void Building::InitHotelBuildParam() {
  const ChipModel& model = *GetModel();
  if (model.type_ != ChipModel::TYPE_HOTEL_BUILD) return;

  buildCombo_.clear();
  environment_ = 0;
  interest_ = model.interest_;
  // Age classes that the model leaves out get zeros, so the loops below can index up to AGE_END.
  interest_.resize(Customer::AGE_END, Array<int>(Customer::GENDER_END));
}

void Building::SetBuildCombo(Array<ReceivedCombo> combos, const ChipList& givers) {
  InitHotelBuildParam();
  const ChipModel& model = *GetModel();
  if (!model.ReceiveBuildComboChip()) return;

  // No combination wins over guests who have no interest at all, or drives the others away.
  buildCombo_ = std::move(combos);
  // The clamp follows each combination, so their order can matter: 48 with +5 stops at 50, and a
  // further -4 leaves 46, not 49.
  for (const ReceivedCombo& entry : buildCombo_) {
    for (int age = 0; age < Customer::AGE_END; age++) {
      for (int gender = 0; gender < Customer::GENDER_END; gender++) {
        int& interest = interest_[age][gender];
        if (interest <= 0) continue;
        interest = std::clamp(interest + entry.combo->interest_[age][gender], 1, INTEREST_MAX);
      }
    }
  }

  // Givers add to the environment even without a matching combination, but not while they are
  // under construction.
  for (const MapChip* chip : givers) {
    const Ptr<Building> giver = chip->GetBuilding();
    if (giver && giver->IsFinished()) environment_ += giver->GetModel()->GetEnvironment();
  }
}

}  // namespace game
