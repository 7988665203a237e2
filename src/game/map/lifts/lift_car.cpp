/*
 * Drives a car round the closed loop of points in its line's liftRoot_ and takes guests from the
 * queue to their seats and out again. Move is the centre: it gets its step from
 * StepTowardsNextRoot, and at a point it runs ArriveScript, moves index_ on and lets SetDir choose
 * the picture. humans_ ties the stages together: Board fills it, the ride timing seats its guests
 * and the get-off timing empties it. UpdateCheck asks in advance whether the riders would hold the
 * car up, without moving it.
 */
#include "game/map/lifts/lift_car.h"

#include "framework/media/resource_manager.h"
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/data/people/balloon_data.h"
#include "game/map/drawing/sprite_layers.h"
#include "game/map/lifts/lift_model.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr float ARRIVAL_DISTANCE_SQUARED = 0.25f;

// From this share of sideways travel, in percent, a car is seen from the side.
constexpr int SIDEWAYS_PERCENT = 70;
// These pick the car's picture through dir_, so the values must match the order in the sprite
// data: left comes before right going up, and after it going down.
constexpr int RISE_STRAIGHT = 0;
constexpr int RISE_LEFT = 1;
constexpr int RISE_RIGHT = 2;
constexpr int DOWN_STRAIGHT = 3;
constexpr int DOWN_RIGHT = 4;
constexpr int DOWN_LEFT = 5;

// From the middle of the start station to where guests wait for the seat.
constexpr Point BOARDING_OFFSET{8, -2};

// Chances, in percent, that a guest says something.
constexpr int BOARDING_REMARK_CHANCE = 20;
constexpr int RIDING_REMARK_CHANCE = 5;

float GetDistance(const LiftRootPoint& point, float x, float y) {
  return std::sqrt(Lib::GetDistanceSq(point.x, point.y, x, y));
}

Point GetBoardingSpot(const LiftNode& station) {
  const Map& map = *station.parent_->map_;
  return map.GetCellCenter(station.ax_ - station.width_ / 2, station.ay_ - station.height_ / 2) +
         BOARDING_OFFSET;
}

// Moves up those who queue for the same line as `boarded`.
void PackHuman(const HumanCustomer& boarded) {
  Array<Ptr<HumanCustomer>> queue = HumanCustomer::All();
  // Guests who have just boarded fall out here, as Board set their liftQueueIndex_ to -1.
  std::erase_if(queue, [&](const HumanCustomer* guest) {
    return guest->GetFirstScriptID() != SCR_LIFTS_QUEUE || guest->liftQueueIndex_ == -1 ||
           !guest->IsHeadingForSameLift(boarded);
  });
  HumanCustomer::CloseUpLiftQueue(std::move(queue));
}

}  // namespace

LiftCar::LiftCar(LiftSet& parent, float x, float y, int index)
    : parent_(&parent), x_(x), y_(y), index_(index) {}

int LiftCar::GetNextIndex() const {
  const int count = parent_->liftRoot_.Length();
  // Adding count keeps the sum from going negative on a reversed line: from point 0 of 8 it gives
  // 7, and forward from 7 it gives 16, which wraps to 0.
  return Mod(index_ + count + (parent_->Reverse() ? -1 : 1), count);
}

const LiftRootPoint& LiftCar::GetNextRoot() const {
  return parent_->liftRoot_[GetNextIndex()];
}

int LiftCar::GetRootTiming() const {
  return parent_->liftRoot_[index_].timing;
}

float LiftCar::GetNextRootRatio() const {
  const LiftRootPoint& last = parent_->liftRoot_[index_];
  const LiftRootPoint& next = GetNextRoot();
  const float stretch = GetDistance(last, next.x, next.y);
  // Points may share a place; the progress over such a stretch counts as 0, which avoids a
  // division by zero.
  return stretch > 0 ? GetDistance(last, x_, y_) / stretch : 0;
}

void LiftCar::SetDir() {
  const LiftRootPoint& next = GetNextRoot();
  const float across = (static_cast<float>(next.x) - x_) / GetDistance(next, x_, y_);
  const bool rising = next.state == STATE_RISE;

  // A next point 30 across and 40 down gives 60 and the straight picture; 40 across and 30 down
  // gives 80 and a side one.
  if (ToInt(std::abs(across * 100)) < SIDEWAYS_PERCENT) {
    dir_ = rising ? RISE_STRAIGHT : DOWN_STRAIGHT;
  } else if (across >= 0) {
    dir_ = rising ? RISE_RIGHT : DOWN_RIGHT;
  } else {
    dir_ = rising ? RISE_LEFT : DOWN_LEFT;
  }
}

// The last step of a stretch lands on the point; the arrival is reported by the next call.
bool LiftCar::StepTowardsNextRoot() {
  const LiftRootPoint& next = GetNextRoot();
  const float speed = parent_->GetSpeed();
  const float dx = static_cast<float>(next.x) - x_;
  const float dy = static_cast<float>(next.y) - y_;
  const float distanceSquared = dx * dx + dy * dy;

  if (distanceSquared < ARRIVAL_DISTANCE_SQUARED) {
    course_ = {};
    return true;
  }

  if (distanceSquared <= speed * speed) {
    // With 3 pixels left and a speed of 4 the step is just those 3, so the car cannot overshoot
    // the point.
    course_ = {.goal = {next.x, next.y}, .vx = dx, .vy = dy};
  } else if (course_.speed != speed || course_.goal != Point{next.x, next.y}) {
    const float distance = std::sqrt(distanceSquared);
    course_ = {{next.x, next.y}, speed, dx * speed / distance, dy * speed / distance};
  }
  vx_ = course_.vx;
  vy_ = course_.vy;
  return false;
}

bool LiftCar::AreRidersReady() const {
  // Also true for an empty car, which therefore never holds up the line.
  return std::ranges::all_of(humans_, [](const auto& rider) {
    return rider->liftState_ == HumanCustomer::LIFT_STATE_RIDE_WAIT;
  });
}

bool LiftCar::UpdateCheck() {
  // The same condition on which ArriveScript refuses the ride timing, asked before anything moves.
  return !StepTowardsNextRoot() || GetNextRootTiming() != TIMING_RIDE || AreRidersReady();
}

void LiftCar::Move() {
  vx_ = 0;
  vy_ = 0;

  // Points may coincide, but one lap is the most that a step can pass.
  int passed = 0;
  while (passed < parent_->liftRoot_.Length() && StepTowardsNextRoot()) {
    // A refusal leaves the car where it is with a step of zero and index_ not yet moved on, so the
    // next call tries the same arrival again.
    if (!ArriveScript(GetNextRootTiming())) return;
    index_ = GetNextIndex();
    SetDir();
    passed++;
  }

  x_ += vx_;
  y_ += vy_;
  drawX_ = ToInt(x_);
  drawY_ = ToInt(y_) + parent_->GetModel()->height_ * 2 / 3;

  for (const auto& rider : humans_) {
    // Guests who are still boarding are in humans_ as well, but must not be carried along yet.
    if (rider->liftState_ != HumanCustomer::LIFT_STATE_RIDE) continue;
    rider->x_ += vx_;
    rider->y_ += vy_;
    if (passed > 0) rider->SetFukidashiRnd(BalloonData::LIFT_RIDE_NOW, RIDING_REMARK_CHANCE);
  }
}

bool LiftCar::ArriveScript(int timing) {
  if (timing == TIMING_MOVE) {
    Board();
  } else if (timing == TIMING_RIDE) {
    if (!AreRidersReady()) return false;

    for (int seat = 0; seat < humans_.Length(); seat++) {
      HumanCustomer& rider = *humans_[seat];
      rider.hide_ = 0;
      rider.liftState_ = HumanCustomer::LIFT_STATE_RIDE;
      rider.SetPosition(GetRidePos(seat), rider.dir_);
    }
  } else if (timing == TIMING_GET_OFF) {
    // The copy keeps the guests alive and the loop steady, whatever LiftGetOff does to humans_.
    const Array<Shared<HumanCustomer>> riders = humans_;
    for (int seat = riders.Length() - 1; seat >= 0; seat--) riders[seat]->LiftGetOff();
    humans_.clear();
  }
  return true;
}

void LiftCar::Board() {
  Array<Shared<HumanCustomer>> boarders = GetWaitCustomer();
  // With a carryNum_ of 4, seven waiting guests are cut to the first four, while two both board.
  boarders.resize(std::clamp(parent_->GetModel()->carryNum_, 0, boarders.Length()));
  if (boarders.empty()) return;

  const Point spot = GetBoardingSpot(*parent_->GetGetOnNode());
  for (const auto& guest : boarders) {
    guest->liftQueueIndex_ = -1;
    guest->RemoveFirstScript();
    guest->AddCommandLiftRide(spot.x, spot.y);
    guest->SetFukidashiRnd(BalloonData::LIFT_RIDE, BOARDING_REMARK_CHANCE);
    humans_.push_back(guest);
  }
  PackHuman(*boarders.back());
}

Array<Shared<HumanCustomer>> LiftCar::GetWaitCustomer() const {
  Array<Shared<HumanCustomer>> waiting;
  for (HumanCustomer* guest : HumanCustomer::All()) {
    if (guest->IsRunning(SCR_LIFTS_QUEUE, slot::lift_queue::STAGE, slot::lift_queue::STANDING) &&
        guest->GetQueueLifts() == parent_) {
      waiting.push_back(guest->Self());
    }
  }

  // An exchange sort, which decides the order of guests who claim the same place.
  for (int front = 0; front < waiting.Length() - 1; front++) {
    // Guests with equal places can change their order: places 2, 2, 1 end as the third guest, the
    // second, then the first. A stable sort would board them differently.
    for (int back = waiting.Length() - 1; back > front; back--) {
      if (waiting[back]->liftQueueIndex_ < waiting[front]->liftQueueIndex_) {
        std::swap(waiting[front], waiting[back]);
      }
    }
  }
  return waiting;
}

int LiftCar::GetSebID() const {
  const LiftModel& model = *parent_->GetModel();
  return parent_->Reverse() ? model.sebU_ : model.seb_;
}

Point LiftCar::GetRidePos(int index) const {
  Array<Point> seats;
  ForEachLayer(*App().resLift_->seb[GetSebID()], dir_, [&](const SpriteLayer& layer) {
    if (layer.sprite.texId == MARKER_SEAT)
      seats.push_back({layer.sprite.transX, layer.sprite.transY});
  });
  // Riders beyond the number of seats share them: with 2 seats, index 3 gets the second.
  return Point{ToInt(x_), ToInt(y_)} + seats[Mod(index, seats.Length())];
}

}  // namespace game
