#pragma once

#include "game/data/base_data.h"

namespace game {

// An advertising campaign: running it wins fans, and fans bring guests.
class Advert : public BaseData {
 public:
  static constexpr int FAN_MAX = 9999;

  void DataLoad(StringArrayStream& row) override;
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;

  bool IsWeatherUp() const;
  // Rolls whether the campaign's fans send a guest this hour.
  bool AddFan() const;
  void Draw(Graphics& g, float x, float y) const;

  std::string name_;
  int weather_ = 0;  // the weather in which it works better
  int iconU_ = 0;
  int iconV_ = 0;
  int8_t firstFind_ = 1;
  int cost_ = 0;
  int effect_ = 0;         // fans won by one run
  int effectMax_ = 0;      // the number of fans up to which it works
  Array<Array<int>> age_;  // weights by [age][gender]; above 0 is targeted
  int talk_ = 0;
  Array<Array<int>> event_;  // {run count, event}

  int exeNum_ = 0;
};

}  // namespace game
