#pragma once

#include "game/data/base_data.h"

namespace game {

// A kind of lift that can be researched and built. Lines name it by its place in the table.
class LiftModel : public BaseData {
 public:
  enum Type {
    TYPE_LIFT,     // chairs, on which the riders are seen
    TYPE_GONDOLA,  // cabins, which vanish into the stations
    TYPE_RICE,     // always seen, without its riders
  };

  void DataLoad(StringArrayStream& row) override;
  void NewGame() override { StartWithFind(firstFind_); }

  bool IsGondola() const { return type_ == TYPE_GONDOLA; }
  // The roof of a start or end station; negative for none.
  int GetCoverSeb(bool endStation, bool reverse) const;
  // Its thumbnail.
  void Draw(Graphics& g, float x, float y) const;

  std::string name_;
  int mood_ = 0;  // for each node
  int8_t firstFind_ = 1;
  int type_ = TYPE_LIFT;
  int thumbnail_ = 0;
  int seb_ = 0;  // the car; here and below, U is for reversed lines and stations
  int sebU_ = 0;
  int landingCoverSeb_ = -1;
  int landingCoverSebU_ = -1;
  int getOffCoverSeb_ = -1;
  int getOffCoverSebU_ = -1;
  int carryNum_ = 0;   // riders to a car
  int buildCost_ = 0;  // for each node
  int buildRunningCost_ = 0;
  std::string explain_;
  int height_ = 40;  // of a car, in pixels
};

}  // namespace game
