// Ramps and mogul fields, which take over the steering while a guest is on them.

#include <cmath>

#include "framework/base/maths/geometry.h"
#include "game/actors/actor_tools.h"
#include "game/actors/commands/runs/slope_run.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/people/balloon_data.h"
#include "game/data/people/figures.h"
#include "game/ids/row_ids.h"
#include "game/map/buildings/building.h"

namespace game {

using namespace slot::run;

namespace {

// The three points of a ramp's path.
enum { RAMP_FOOT, RAMP_LIP, RAMP_AIM };

int RampSeb(const HumanCustomer& guest, const Building& ramp, int phase) {
  return guest.GetJumpInfo(ramp.modelID_ == FACILITY_BIG_AIR, phase, ramp.dir_);
}

// The number of points when the guest is below them all.
int FirstMogulBelow(const HumanCustomer& guest, const Building& field) {
  const auto below = [&](Point mogul) { return guest.y_ < field.y_ + mogul.y; };
  const Array<Point>& moguls = ChipModel::pokoPoint;
  // Takes the points in their stored order. With heights 10, 30 and 50 below the field's origin
  // and the guest at 25, the result is 1.
  return static_cast<int>(std::ranges::find_if(moguls, below) - moguls.begin());
}

}  // namespace

// Compares the building under the guest with the one its next target was planned for. It starts
// the feature on arrival and marks it as missed if the guest gets off before finishing.
void SlopeRun::TrackFeature() {
  const Ptr<Building> building = BuildingHere();
  const bool onPlannedFeature = building && building->GetModel()->IsJumpRamp() &&
                                building->modelID_ == Node().trickChipModelID_;
  if (run_[FEATURE] == FEATURE_ON && !onPlannedFeature) {
    // Descend goes on to IsTripped in the same step, so a missed feature ends in a fall.
    run_[FEATURE] = FEATURE_MISSED;
    guest_.chipTrickNode_.reset();
  }
  if (run_[FEATURE] != FEATURE_NONE || !onPlannedFeature) return;

  const Point anchor{building->ax_, building->ay_};
  // The guest is still on the building when a feature is done. The list of anchors keeps it from
  // starting the same one again; Plan clears it for the next run.
  if (guest_.trickEndChip_.Contains(anchor)) return;
  guest_.trickEndChip_.push_back(anchor);
  guest_.chipTrickNode_.emplace();
  run_[FEATURE] = FEATURE_ON;
  run_[FEATURE_AX] = anchor.x;
  run_[FEATURE_AY] = anchor.y;
  // These counters may hold values from an earlier feature in the same run.
  for (const int counter : {FEATURE_POINT, MOGUL_STAGE, MOGUL_SIDE, APPROACH_FRAME}) {
    run_[counter] = 0;
  }
}

// Needs a building under the guest, which TrackFeature has just confirmed. An empty result means
// that the step is not settled yet and Descend goes on, among other things with its check for a
// fall.
std::optional<Flow> SlopeRun::UseFeature() {
  Building& feature = *BuildingHere();
  switch (feature.GetModel()->GetPisteType()) {
    case ChipModel::PISTE_BUILD_TYPE_JUMP: return RideRamp(feature);
    case ChipModel::PISTE_BUILD_TYPE_POKO: return RideMoguls(feature);
    default: return std::nullopt;
  }
}

std::optional<Flow> SlopeRun::RideRamp(Building& ramp) {
  guest_.skiSpeed_ += guest_.GetAccelSpeed();
  // The approach frame is 0 on the first call, which therefore adds eleven times the usual
  // acceleration before the speed is limited.
  if (run_[APPROACH_FRAME] == 0) guest_.skiSpeed_ += guest_.GetAccelSpeed() * 10;
  ClampSpeed();

  guest_.overwriteSeb_ = RampSeb(guest_, ramp, HumanCustomer::JUMP_APPROACH);
  const int lastFrame = FrameCount(App().resWear_, guest_.overwriteSeb_) - 1;
  // The frame is also kept in the run, since the guest's own frame is shared with its other
  // pictures.
  guest_.frame_ = run_[APPROACH_FRAME] = std::min(run_[APPROACH_FRAME] + 1, lastFrame);

  const ChipModel::JumpPoint point = ramp.GetModel()->jumpInfo_[ramp.dir_][run_[FEATURE_POINT]];
  if (!guest_.MoveBase(ramp.x_ + point.x, ramp.y_ + point.y, guest_.skiSpeed_)) return std::nullopt;
  // Reaching the foot moves the counter to 1, the lip, and the ride goes on. Reaching the lip
  // makes it 2, and the guest takes off.
  if (++run_[FEATURE_POINT] > RAMP_LIP) TakeOff(ramp);
  return Flow::Again;
}

// Turns the line from the lip to the aim into a flight at the present skiing speed. From here Step
// deals with the jump before anything else.
void SlopeRun::TakeOff(Building& ramp) {
  const Array<ChipModel::JumpPoint>& path = ramp.GetModel()->jumpInfo_[ramp.dir_];
  const auto dx = static_cast<float>(path[RAMP_AIM].x - path[RAMP_LIP].x);
  const auto dy = static_cast<float>(path[RAMP_AIM].y - path[RAMP_LIP].y);
  // The lower limit of 1 avoids dividing by zero if both points coincide. For a way of 30 across
  // and 40 down the length is 50, and a speed of 5 becomes 3 and 4.
  const float length = std::max(std::sqrt(dx * dx + dy * dy), 1.0F);

  guest_.jumpEvent_ = JumpEvent{.modelID_ = ramp.modelID_,
                                .vx_ = dx / length * guest_.skiSpeed_,
                                .vy_ = dy / length * guest_.skiSpeed_,
                                .jumpSeb_ = RampSeb(guest_, ramp, HumanCustomer::JUMP_FLIGHT),
                                .landingSeb_ = RampSeb(guest_, ramp, HumanCustomer::JUMP_LANDING),
                                .jumpHeight_ = path[RAMP_LIP].height * 0.5F + guest_.skiSpeed_};
  guest_.overwriteSeb_ = guest_.jumpEvent_->jumpSeb_;
  guest_.frame_ = 0;
  guest_.SetFukidashiRnd(BalloonData::SKI_JUMP, 100);
  run_[FEATURE] = FEATURE_DONE;
}

// Goes from mogul to mogul: choose the first one below, plan a curve to it, follow its points,
// then plan the next. Choosing happens once per field, so a guest who enters halfway down is not
// sent back up.
std::optional<Flow> SlopeRun::RideMoguls(Building& field) {
  if (run_[MOGUL_STAGE] == MOGUL_CHOOSE) {
    run_[FEATURE_POINT] = FirstMogulBelow(guest_, field);
    run_[MOGUL_STAGE] = MOGUL_PLAN;
  }
  // Past the last mogul the feature is done; Descend sees that in the same step and returns to the
  // planned targets.
  if (run_[FEATURE_POINT] >= ChipModel::pokoPoint.Length()) {
    run_[FEATURE] = FEATURE_DONE;
    return std::nullopt;
  }

  if (run_[MOGUL_STAGE] == MOGUL_PLAN) {
    PlanMogulCurve(field);
    run_[MOGUL_STAGE] = MOGUL_FOLLOW;
    return Flow::Again;
  }
  if (Array<MogulPoint>& points = Deref(guest_.chipTrickNode_); !points.empty()) {
    return FollowMogulCurve(points);
  }

  run_[MOGUL_STAGE] = MOGUL_PLAN;
  ++run_[FEATURE_POINT];
  return Flow::Again;
}

// Round a mogul the turn's animation runs at double speed; round the last, only its first half.
void SlopeRun::PlanMogulCurve(const Building& field) {
  const Point start = guest_.GetPosition();
  const Point target = Point{field.x_, field.y_} + ChipModel::pokoPoint[run_[FEATURE_POINT]];
  const Point way = target - start;
  // The control point lies slightly past the mogul: a way of 90 puts it at 100. The points thus
  // lie closer together towards the end of the curve.
  const Point control = start + Point{way.x * 10 / 9, way.y * 10 / 9};
  const bool last = run_[FEATURE_POINT] == ChipModel::pokoPoint.Length() - 1;

  const bool headingRight = guest_.x_ < target.x;
  run_[MOGUL_SIDE] = headingRight ? Lib::DIR_RIGHT : Lib::DIR_LEFT;
  const int curve = headingRight ? TrickNode::CURVE_RIGHT_LEFT : TrickNode::CURVE_LEFT_RIGHT;
  const Trick& trick = *Node().GetTrick();
  // Two frames go by for each point, so half the animation's length is enough. With 16 frames
  // there are 8 points showing frames 0, 2, 4 up to 14; at the last mogul they show 0 to 7.
  const int count = trick.GetCurveMaxFrame(curve) / 2;

  Array<MogulPoint>& points = guest_.chipTrickNode_.emplace();
  for (int index = 0; index < count; ++index) {
    // Counting from index + 1 leaves out the start, where the guest already is. Eight points lie
    // at 512, 1024 and so on up to 4096.
    const Point point = Graph::Bezier(start, control, target, 4096 / count * (index + 1));
    points.push_back({point.x, point.y, trick.curveSeb_[curve], last ? index : 2 * index, curve});
  }
}

// Charm grows on every step spent on the curve, but the multiplier only when a point is reached.
// On rank 0 a step gives 50 towards charm, on rank 3 it gives 200.
std::optional<Flow> SlopeRun::FollowMogulCurve(Array<MogulPoint>& points) {
  const MogulPoint point = points.front();
  const int height = Rank() + 1;
  guest_.overwriteSeb_ = point.seb;
  guest_.frame_ = point.frame;
  guest_.AddExp(run_, CHARM_EXP, height * 50);
  guest_.AddTivra(height * 2 + 5);

  guest_.skiSpeed_ += guest_.GetAccelSpeed();
  guest_.Brake(Marker(), point.curve, height * EffortFactor() * 4);
  ClampSpeed();
  if (!guest_.MoveBase(point.x, point.y, guest_.skiSpeed_)) return std::nullopt;

  guest_.SetFukidashiRnd(BalloonData::SKI_POKO, 1);
  guest_.AddExpMul(run_, EXP_MUL, 4, false);
  // The list holds just the points still ahead; once it is empty, RideMoguls turns to the next
  // mogul.
  points.erase(points.begin());
  return Flow::Again;
}

}  // namespace game
