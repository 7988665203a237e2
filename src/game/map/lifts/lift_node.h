#pragma once

#include "game/map/buildings/build_base.h"

namespace game {

// A station or a tower of a lift line.
class LiftNode : public BuildBase {
 public:
  static constexpr int TYPE_START = 0;
  static constexpr int TYPE_SHAFT = 1;  // a tower
  static constexpr int TYPE_END = 2;
  static constexpr int TYPE_END_2 = 3;  // an end station that faces the other way than the start

  // How far from upright a tower's cables run.
  static constexpr int SHAFT_POW_NONE = 0;
  static constexpr int SHAFT_POW_LOW = 1;
  static constexpr int SHAFT_POW_HIGH = 2;

  static constexpr int SHAFT_HEAD_LAYER = 2;

  // The dark and light strand of one cable, then those of the other.
  using WirePoints = FixedArray<Point, 4>;

  LiftNode(MapChip& chip, LiftSet& liftSet);
  Shared<LiftNode> GetCopy(LiftSet& newSet) const;

  void SetArea(Map& map) override;
  Ptr<ChipModel> GetModel() const override;
  Shared<Seb> GetSeb() const override;
  int GetFrame() const override;
  LiftNode* AsLiftNode() override { return this; }

  bool IsReverse() const { return standDir_ != 1; }
  bool IsTower() const { return type_ == TYPE_SHAFT; }
  bool IsTypeEnd() const { return type_ == TYPE_END || type_ == TYPE_END_2; }
  // A line is removed through one of its stations.
  bool IsDestruct() const { return !IsTower(); }

  // Logic steps to one picture of the wheel.
  int GetFrameDiv() const;
  int GetMaxFrame() const;
  void Update();

  // Where the cables attach, towards the next node (front) or the previous one.
  WirePoints GetWirePos(bool front, int ofx, int ofy) const;
  // The animation whose markers lead the cable round a station's wheel.
  Shared<Seb> GetWirePath() const;
  // The lift animation of a station's roof; negative for none.
  int GetCoverSeb() const;

  void DrawShaftHead(Graphics& g, int px, int py) const;
  static void DrawShaftHead(Graphics& g, int px, int py, int shaftDir);

  int type_ = TYPE_START;
  int8_t standDir_ = 1;  // 1, or 2 when it stands along the row axis
  int frame_ = 0;
  Ptr<LiftSet> liftSet_;
  int shaftDir_ = 0;  // lean of a tower's head, 0 to 4
};

}  // namespace game
