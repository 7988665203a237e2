#pragma once

#include "game/actors/commands/handlers.h"

namespace game {

// One step of a guest's run down the slope. All that outlives the step is in the command.
class SlopeRun {
 public:
  SlopeRun(HumanCustomer& guest, Command& command) : guest_(guest), run_(command) {}

  Flow Step();

 private:
  // slope_run.cpp
  bool FinishJump(JumpEvent& jump);
  bool Plan();
  Flow PushOff();
  Flow Descend();
  Flow FollowNode();
  Flow ReachNode();
  void EnjoyPisteFacilities();
  bool TakeBreak();
  Flow RunOut();

  // falls.cpp
  bool IsTripped() const;
  Flow Fall();
  Flow LieFallen();
  Flow GetUp();

  // features.cpp; these answer nothing when the step is to go on.
  void TrackFeature();
  std::optional<Flow> UseFeature();
  std::optional<Flow> RideRamp(Building& ramp);
  void TakeOff(Building& ramp);
  std::optional<Flow> RideMoguls(Building& field);
  void PlanMogulCurve(const Building& field);
  std::optional<Flow> FollowMogulCurve(Array<MogulPoint>& points);

  Array<TrickNode>& Nodes() const { return Deref(guest_.skiNode_); }
  TrickNode& Node() const { return Nodes()[0]; }
  void DropNode();
  int HeadingToNode() const { return guest_.ColSkiAngle(Node().x_, Node().y_); }
  int Rank() const;
  int Marker() const;
  void ClampSpeed();
  Ptr<Building> BuildingHere() const;
  bool IsDarkHere() const;
  bool IsOnDarkSlope() const;
  int EffortFactor() const;

  HumanCustomer& guest_;
  Command& run_;
};

// The frame of a push-off on which the guest starts to move.
constexpr int MARKER_PUSH = -100;

// What a step on ground that does not fall away leaves of the speed.
constexpr float FLAT_FRICTION = 0.8F;

// Speeds the guest up on a slope and slows it anywhere else.
void FollowTheGround(HumanCustomer& guest);

}  // namespace game
