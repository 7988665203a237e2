#pragma once

#include "game/actors/command.h"

namespace game {

class ChipModel;
class HumanCustomer;
class Trick;

// One lift of a guest's lift plan: the line and the cell of its bottom station.
struct LiftInfo {
  int id_ = 0;
  int Ax_ = 0;
  int Ay_ = 0;

  bool operator==(const LiftInfo&) const = default;
};

// One target of a planned run.
struct TrickNode {
  enum { DIR_LEFT, DIR_CENTER, DIR_RIGHT };
  enum { CURVE_LEFT_RIGHT, CURVE_RIGHT_LEFT };
  // The play-cell step of each direction: down-left, straight down and down-right on screen.
  static constexpr FixedArray DIRS{Point{0, 1}, Point{1, 1}, Point{1, 0}};

  int aryX_ = 0;  // play cell that the node was made from
  int aryY_ = 0;
  int trickChipModelID_ = -1;  // the ramp or mogul field that it leads onto
  int x_ = 0;
  int y_ = 0;
  int curve_ = -1;  // -1 on a straight
  int frame_ = -1;  // -1 on a straight
  int dir_ = 0;
  int trickID_ = 0;

  Ptr<ChipModel> GetChipModel() const;
  Ptr<Trick> GetTrick() const;
  int GetSeb() const;
  int GetFrame(const HumanCustomer& guest) const;
};

// A jump, from take-off to the end of the landing.
struct JumpEvent {
  enum { IN_THE_AIR, LANDING };

  int modelID_ = 0;  // of the ramp
  float vx_ = 0;
  float vy_ = 0;
  int step_ = IN_THE_AIR;
  int jumpSeb_ = 0;
  int landingSeb_ = 0;
  int frame_ = 0;
  int jumpFrame_ = 0;  // steps spent in the air
  float jumpPow_ = 0;  // change of height per step
  float jumpHeight_ = 0;

  // True once the landing is over. The two types are slots of the run command.
  bool Update(HumanCustomer& guest, Command& run, int expType, int expMulType, int subHPMul);
};

// The experience multiplier that pops up over a skier. Values are in hundredths.
struct ExpMulObj {
  static constexpr int DIV_RATE = 100;

  int oldValue_ = 0;
  int value_ = 0;
  int frame_ = 0;
  bool lost_ = false;  // the multiplier is falling back to x1.00

  bool Update();  // false when its time is up
  void Draw(Graphics& g, float x, float y) const;
  // Draws a value in hundredths as "x1.25" with number set `seb`.
  static void DrawCommaNum(Graphics& g, int val, float sx, float sy, int anchor, int seb);
};

// A footstep or one piece of a ski trace, fading over its life.
struct FootPrints {
  FootPrints(int seb, int frame, int x, int y, int lifeMax)
      : seb_(seb), frame_(frame), life_(lifeMax), lifeMax_(lifeMax), x_(x), y_(y) {}

  bool IsTraceInTheAir() const { return seb_ == -1 && frame_ == 1; }

  int seb_;    // game sprite of a footstep; -1 for a trace
  int frame_;  // of a trace: 1 when it was made in the air
  int life_;
  int lifeMax_;
  int x_;
  int y_;
  int nextX_ = 0;  // where the line of a trace ends, on screen
  int nextY_ = 0;
};

// Snow thrown up by braking.
struct Splash {
  int seb = 0;
  int x = 0;
  int y = 0;
  int frame = 0;
};

// A facility that a guest has set out for.
struct VisitRecord {
  int modelID = 0;
  int ax = 0;
  int ay = 0;
};

// A point on the way round one mogul.
struct MogulPoint {
  int x = 0;
  int y = 0;
  int seb = 0;
  int frame = 0;
  int curve = 0;
};

// One step of the walk over the play area from which a run is planned.
struct TrickCell {
  int ax = 0;
  int ay = 0;
  int dir = 0;       // of the step taken from it
  int modelID = -1;  // the ramp or mogul field that the step belongs to
};

// Where a lesson starts its run.
struct MeetingPoint {
  int x = 0;
  int y = 0;
  int heading = 0;
};

}  // namespace game
