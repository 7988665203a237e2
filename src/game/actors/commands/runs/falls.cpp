// Falling, lying in the snow and getting up again.

#include "framework/base/maths/geometry.h"
#include "game/actors/actor_tools.h"
#include "game/actors/commands/runs/slope_run.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/people/balloon_data.h"
#include "game/ids/event_ids.h"
#include "game/map/buildings/building.h"
#include "game/map/lifts/lift_node.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"

namespace game {

using namespace slot::run;

namespace {

// This is compared with the resort's count of falls, not with those of one guest.
constexpr int FALLS_BEFORE_ADVICE = 15;
constexpr int RECOVERY_STEPS = 40;

// Nobody skis through a lift station or a field.
bool IsBlocked(const MapChip& chip) {
  // A lift node settles the matter by itself: a tower can be passed, and any other node blocks the
  // way. The building is looked at only where there is no node.
  if (const Ptr<LiftNode> node = chip.GetLiftNode()) return !node->IsTower();
  const Ptr<Building> building = chip.GetBuilding();
  return building && building->GetModel()->GetPisteType() == ChipModel::PISTE_BUILD_TYPE_HARVEST;
}

}  // namespace

// Exhaustion, a net, a blocked cell and a missed feature all lead to the same fall. Descend asks
// this before it moves the guest towards its next target.
bool SlopeRun::IsTripped() const {
  const Ptr<MapChip> chip = guest_.GetUnderChip();
  return guest_.IsPhysicalZero() || guest_.IsHitNet(chip, Node()) || (chip && IsBlocked(*chip)) ||
         run_[FEATURE] == FEATURE_MISSED;
}

Flow SlopeRun::Fall() {
  ++run_[FALLS];
  ++Resort().count_[Player::COUNT_FALL_DOWN];
  guest_.AddExpMul(run_, EXP_MUL, 0, true);
  if (IsOnDarkSlope()) {
    guest_.SetFukidashiRnd(BalloonData::ID_KURAI, 50);
  } else {
    guest_.SetFukidashiRnd(BalloonData::SKI_FALL_DOWN, 50);
  }

  // Heading and picture are fixed at the moment of the fall, so that the guest slides on in one
  // direction.
  run_[FALL_ANGLE] = HeadingToNode();
  run_[FALL_SEB] = guest_.GetFallSeb(Node().x_ < guest_.x_);
  // The push-off used this counter too; it must start from zero to time the recovery.
  run_[STEPS] = 0;
  run_[STAGE] = FALLEN;
  guest_.frame_ = 0;
  return Flow::Again;
}

// Plays the fall, lets the guest slide to a halt and then restores its strength. Recovery waits
// until both the movement and the animation have ended.
Flow SlopeRun::LieFallen() {
  const int lastFrame = FrameCount(App().resWear_, run_[FALL_SEB]) - 1;
  guest_.overwriteSeb_ = run_[FALL_SEB];
  if (++guest_.frame_ > lastFrame) {
    guest_.frame_ = lastFrame;
    if (Resort().count_[Player::COUNT_FALL_DOWN] >= FALLS_BEFORE_ADVICE) {
      App().frmGame_->AddCommandToObject(guest_, EV_FIRST_FALL_DOWN, "");
    }
  }

  guest_.skiSpeed_ *= 0.5F;
  // Halving alone would leave a crawl for a long time. From a speed of 4 it goes 2, 1, 0.5, 0.25,
  // 0.125, and the next half is below 0.1 and becomes 0.
  if (guest_.skiSpeed_ < 0.1F) guest_.skiSpeed_ = 0;
  guest_.vx_ = -guest_.skiSpeed_ * Lib::Cos(run_[FALL_ANGLE]);
  guest_.vy_ = guest_.skiSpeed_ * Lib::Sin(run_[FALL_ANGLE]);
  if (guest_.skiSpeed_ != 0 || guest_.frame_ != lastFrame) return Flow::Wait;

  // Strength is refilled from zero to the maximum, whatever was left. An exhausted guest would
  // otherwise trip again at once.
  guest_.physical_ = Graph::Easing(0, guest_.GetPhysicalMax(), RECOVERY_STEPS, ++run_[STEPS], 80);
  if (run_[STEPS] <= RECOVERY_STEPS) return Flow::Wait;

  // The target that led to the fall is left out.
  DropNode();
  // A feature still marked as missed would make IsTripped report another fall.
  run_[FEATURE] = FEATURE_NONE;
  run_[STEPS] = 0;
  guest_.frame_ = 0;
  // With no target left there is nothing to get up for, and RUNNING leads straight to the run-out.
  run_[STAGE] = Nodes().empty() ? RUNNING : GETTING_UP;
  if (!Nodes().empty()) {
    run_[FALL_ANGLE] = HeadingToNode();
    // The slot now holds the walking picture that GetUp shows.
    run_[FALL_SEB] = guest_.GetPlaySkiWalkSeb(run_[FALL_ANGLE] + 180);
  }
  return Flow::Again;
}

Flow SlopeRun::GetUp() {
  guest_.overwriteSeb_ = run_[FALL_SEB];
  guest_.frame_ = std::min(guest_.frame_ + 1, FrameCount(App().resWear_, run_[FALL_SEB]) - 1);
  // The speed is zero after the fall, so the guest stays put until the animation reaches its push
  // frame and gives it half its top speed.
  if (Marker() == MARKER_PUSH) guest_.skiSpeed_ = guest_.GetSpeedMax() * 0.5F;
  if (guest_.skiSpeed_ == 0 || !guest_.MoveBase(Node().x_, Node().y_, guest_.skiSpeed_)) {
    return Flow::Wait;
  }

  // The guest has reached this target on its way up. If it was the last one, Step goes on to the
  // run-out.
  DropNode();
  run_[STAGE] = RUNNING;
  run_[FEATURE] = FEATURE_NONE;
  return Flow::Again;
}

}  // namespace game
