// A break at a rest point in the middle of a run.

#include "game/actors/actor_tools.h"
#include "game/actors/commands/runs/slope_run.h"
#include "game/data/people/balloon_data.h"

namespace game {
namespace {

using namespace slot::rest;

constexpr int BRAKING_DISTANCE = 30;
constexpr int STEPS_PER_RECOVERY = 10;
constexpr int STEPS_PER_REMARK = 40;
constexpr int SNACK = 5;

// Picks one frame for the whole glide from the side on which the rest point lies. With 9 frames
// that is 0 to the left, 8 to the right and 4 straight below.
void TurnTowardsRestPoint(HumanCustomer& guest, Command& command) {
  constexpr FixedArray<int, 2> REMARKS{BalloonData::ID_KYUUKEI, BalloonData::ID_YASUMOU};
  guest.SetFukidashiRnd(REMARKS, 50);

  const int frames = FrameCount(App().resWear_, command[SEB]);
  command[FRAME] = frames / 2;
  if (command[X] != command[START_X]) {
    command[FRAME] = command[X] < command[START_X] ? 0 : frames - 1;
  }
}

bool GlideToRestPoint(HumanCustomer& guest, const Command& command) {
  const int dx = ToInt(command[X] - guest.x_);
  const int dy = ToInt(command[Y] - guest.y_);
  // Both sides are squared, which spares a square root.
  if (dx * dx + dy * dy < BRAKING_DISTANCE * BRAKING_DISTANCE) {
    guest.skiSpeed_ *= FLAT_FRICTION;
  } else {
    FollowTheGround(guest);
  }
  // The lower limit keeps friction from stopping the guest short of the rest point.
  guest.skiSpeed_ = AppData::Clamp(guest.skiSpeed_, 1, guest.GetSpeedMax());
  return guest.MoveBase(command[X], command[Y], guest.skiSpeed_);
}

// Reports false only when the value was already full, which lets Recover pass on to the next need.
bool TopUp(int& value, int amount, int limit) {
  if (value >= limit) return false;
  value = std::min(value + amount, limit);
  return true;
}

// Strength first, then hunger, then thirst; each further break of a run does less for those two.
bool Recover(HumanCustomer& guest, int breakNumber) {
  const int strength = guest.GetPhysicalMax();
  // The first break fills hunger and thirst up to 100, the second to 50 and the third to 33. The
  // break number must not be zero.
  const int fill = 100 / breakNumber;
  // The first need that is not yet full ends the chain, so one call improves a single value.
  return TopUp(guest.physical_, std::max(strength / 10, 5), strength) ||
         TopUp(guest.hungry_, SNACK, fill) || TopUp(guest.water_, SNACK, fill);
}

// Recovery comes on every tenth step. The break ends at the first such step on which strength,
// hunger and thirst are all full.
Flow Rest(HumanCustomer& guest, Command& command) {
  guest.overwriteSeb_ = guest.GetPlaySkiWalkSeb(
      HumanCustomer::ColSkiAngle(command[X], command[Y], command[START_X], command[START_Y]));
  guest.frame_ = 0;
  if (++command[STEPS] % STEPS_PER_RECOVERY != 0) return Flow::Wait;

  if (command[STEPS] % STEPS_PER_REMARK == 0) guest.SetFukidashiRnd(BalloonData::BREAK_NOW, 50);
  command[DIVISOR] = std::max(command[DIVISOR], 1);
  if (Recover(guest, command[DIVISOR])) return Flow::Wait;

  // Without a plan, SlopeRun::Step draws up a new one from the rest point and has the guest push
  // off again.
  guest.skiNode_.reset();
  return Flow::Done;
}

}  // namespace

// The position at the start of the break is stored beside the destination, because the turn and
// the resting picture depend on the direction between them.
void HumanCustomer::InsertCommandBreak(int px, int py, int count, float startX, float startY,
                                       int seb) {
  InsertCommand({SCR_BREAK, STARTING, seb, 0, 0, count, px, py, ToInt(startX), ToInt(startY)});
}

// The picture chosen at the start is set again on each step of the glide; Rest takes over on the
// step after arrival.
Flow RunBreak(HumanCustomer& guest, Command& command) {
  if (command[PHASE] == RESTING) return Rest(guest, command);

  if (command[PHASE] == STARTING) {
    TurnTowardsRestPoint(guest, command);
    command[PHASE] = GLIDING;
  } else if (GlideToRestPoint(guest, command)) {
    command[PHASE] = RESTING;
  }
  guest.overwriteSeb_ = command[SEB];
  guest.frame_ = command[FRAME];
  return Flow::Wait;
}

}  // namespace game
