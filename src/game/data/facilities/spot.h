#pragma once

#include "game/data/base_data.h"

namespace game {

class ChipModel;

// A combination of facilities that earns a bonus while they stand together.
class Spot : public BaseData {
 public:
  enum Param { PARAM_PRICE, PARAM_CHARM };
  static constexpr FixedArray<const char*, 2> SCR_LIST{"费用", "人气"};

  void DataLoad(StringArrayStream& row) override;
  void NewGame() override;
  void SaveTakeData(OutputStream& os) const override;
  void LoadTakeData(InputStream& is) override;

  int GetParam(int type) const;
  int GetAddPrice() const { return GetParam(PARAM_PRICE); }
  int GetAddCharm() const { return GetParam(PARAM_CHARM); }
  // Counts through the facilities one by one; null for all but the first of each model.
  Ptr<ChipModel> GetModel(int index) const;
  std::string GetExplain() const;

  std::string name_;
  int8_t firstFind_ = 1;
  Array<Array<int>> chips_;   // {model id, count}
  Array<Array<int>> effect_;  // {Param, value}

  bool active_ = false;  // it stands on the map now
};

}  // namespace game
