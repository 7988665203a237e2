#pragma once

#include "game/data/base_data.h"
#include "game/map/map_fwd.h"

namespace game {

// What a hotel facility gains, or loses, from its neighbours. A row either pairs receiving with
// giving models or asks for a number of neighbours out of a set.
class BuildCombo : public BaseData {
 public:
  void DataLoad(StringArrayStream& row) override;
  void NewGame() override;

  // It raises somebody's interest.
  bool IsPlusCombo() const;
  bool Check(const ChipModel& receive, const ChipModel& give) const;
  // The model of the neighbour that makes up the number, or null.
  Ptr<ChipModel> CheckArea(const ChipList& neighbors) const;

  std::string name_;
  Array<int> targetA_;          // models that receive it
  Array<int> targetB_;          // models that give it
  Array<Array<int>> interest_;  // [age class][gender]
  int areaNum_ = 0;             // 0 or less for a pair
  Array<int> areaModels_;
};

}  // namespace game
