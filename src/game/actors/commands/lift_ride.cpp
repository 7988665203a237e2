// Queuing for a lift, stepping into a car and sliding off at the top. The car itself takes guests
// out of the queue and carries them.

#include "framework/base/maths/geometry.h"
#include "game/actors/actor_tools.h"
#include "game/actors/commands/handlers.h"
#include "game/map/map.h"

namespace game {
namespace {

// The movement takes 40 steps and the pictures are timed for 36, so the swing is complete a little
// before the guest reaches the end of the curve.
constexpr int SLIDE_STEPS = 40;
constexpr int SLIDE_ANIMATION_STEPS = 36;
// The slide's animation swings from the station's side, through straight down, to the other side.
constexpr int FIRST_DOWNWARD_FRAME = 2;
constexpr int LAST_DOWNWARD_FRAME = 3;

// The test looks at the other guest's first script, so somebody who merely has a queue command
// further down its list does not count as queuing.
bool IsQueuingWith(const HumanCustomer& other, const HumanCustomer& guest) {
  return other.GetFirstScriptID() == SCR_LIFTS_QUEUE && guest.IsHeadingForSameLift(other);
}

// Only those still on their way to a place close a gap; the rest wait for the next car to do it.
void CloseGapAhead(HumanCustomer& guest) {
  using namespace slot::lift_queue;
  // A guest at place 3 looks for somebody at place 2 of the same lift. Finding one means there is
  // no gap, and nothing moves.
  for (const HumanCustomer& other : Guests()) {
    if (other.liftQueueIndex_ == guest.liftQueueIndex_ - 1 && IsQueuingWith(other, guest)) return;
  }

  Array<Ptr<HumanCustomer>> walking;
  for (HumanCustomer& other : Guests()) {
    // An index of -1 means that no place has been taken, so there is nothing to move up from. The
    // calling guest is itself STANDING and stays out of the list.
    if (other.liftQueueIndex_ == -1 || !IsQueuingWith(other, guest)) continue;
    if (!other.IsRunning(SCR_LIFTS_QUEUE, STAGE, STANDING)) walking.push_back(&other);
  }
  HumanCustomer::CloseUpLiftQueue(std::move(walking));
}

// Either queues a straight move off the lift, which finishes this command, or stores a curve for
// SlideRoundStation and stays for the slide. Without an exit the end is the cell one column back
// and two rows down, and the guest slides there whichever side it lies on.
Flow ChooseWayOff(HumanCustomer& guest, Command& command) {
  using namespace slot::get_off;
  const ChipList exits = guest.GetOffPos();
  const Point cell = guest.GetCellLocation();
  const Point end = exits.empty() ? guest.map_->GetCellCenter(cell.x - 1, cell.y + 2)
                                  : Lib::Random(exits)->GetCellCenter();

  // The end must lie on the side where the guest gets off. With a negative SIDE, an end at 100 and
  // the guest at 120 give -20, which fits; a distance of 0 fits neither side and leads to the
  // slide.
  const int across = ToInt(end.x - guest.x_);
  const bool onExitSide = command[SIDE] < 0 ? across < 0 : across >= 1;
  if (!exits.empty() && onExitSide) {
    guest.AddCommandMoveRoute(end);
    guest.AddCommandState(HumanCustomer::STATE_PLAY_SKI);
    guest.AddCommandSkiStart(0);
    return Flow::Done;
  }

  // The guest moves during the slide, but each step works out the curve afresh from its beginning,
  // so both ends have to be kept in the command.
  command[START_X] = ToInt(guest.x_);
  command[START_Y] = ToInt(guest.y_);
  command[END_X] = end.x;
  command[END_Y] = end.y;
  command[STAGE] = SLIDING;
  return Flow::Wait;
}

// Moves the guest along a curve with one control point, for STEPS from 1 to 40. It does not write
// the position but sets the speed to the difference between the next point and the present one.
void SlideRoundStation(HumanCustomer& guest, const Command& command) {
  using namespace slot::get_off;
  const bool reverse = command[SIDE] < 0;
  const Point start{command[START_X], command[START_Y]};
  const Point end{command[END_X], command[END_Y]};
  // The control point lies one cell height above the start and off to one side: two widths to the
  // right in reverse, otherwise one to the left. It bends the path round the station instead of
  // cutting straight across.
  const Point control = start + Point{reverse ? 2 * Map::CHIP_W : -Map::CHIP_W, -Map::CHIP_H};

  guest.overwriteSeb_ = guest.GetLiftGetOffseb(reverse);
  // A value of -1 means there is no picture for the slide; the frame is then left alone and only
  // the movement goes on.
  if (guest.overwriteSeb_ != -1) {
    const int frames = FrameCount(App().resWear_, guest.overwriteSeb_);
    // The swing to the far side is shown only if the end lies beyond the control point in the
    // direction of the return. Otherwise the animation stops at the last frame that faces straight
    // down.
    const bool curvesBack = reverse ? end.x < control.x : end.x > control.x;
    const int lastFrame = curvesBack ? frames - 1 : std::min(frames - 1, LAST_DOWNWARD_FRAME);
    const int frame = Graph::Easing(0, frames, SLIDE_ANIMATION_STEPS, command[STEPS], 0);
    // The maximum keeps the swing from running backwards, and the minimum keeps the frame within
    // the limit chosen above.
    guest.frame_ = std::min(std::max(guest.frame_, frame), lastFrame);
  }

  // Progress along the curve is counted in 4096ths, so step 40 gives 4096 and lands on the end
  // point.
  const int progress = Graph::Easing(0, 4096, SLIDE_STEPS, command[STEPS], 100);
  const Point next = Graph::Bezier(start, control, end, progress);
  guest.vx_ = next.x - guest.x_;
  guest.vy_ = next.y - guest.y_;
  guest.AddTrace();
}

// Turns the last frame of the slide into a skiing angle: frames 0 and 1 give 225, 2 and 3 give
// 270, and 4 upwards give 315.
int AngleAfterSlide(int frame) {
  if (frame > LAST_DOWNWARD_FRAME) return 315;
  return frame < FIRST_DOWNWARD_FRAME ? 225 : 270;
}

}  // namespace

void HumanCustomer::AddCommandLiftsQueue() {
  AddCommand({SCR_LIFTS_QUEUE, slot::lift_queue::ARRIVED});
}

void HumanCustomer::AddCommandLiftState(int state) {
  AddCommand({SCR_LIFT_STATE, state});
}

void HumanCustomer::AddCommandLiftRide(int x, int y) {
  AddCommand({SCR_LIFT_RIDE, x, y, slot::lift_ride::APPROACHING});
}

void HumanCustomer::AddCommandGetOffLift(int side) {
  Command command = BlankCommand(SCR_GET_OFF_LIFT, slot::get_off::LENGTH);
  command[slot::get_off::SIDE] = side;
  AddCommand(std::move(command));
}

// Takes a place, walks to it, then stands there. Standing has no end of its own here; the guest
// only watches for a gap in front of it.
Flow RunLiftQueue(HumanCustomer& guest, Command& command) {
  using namespace slot::lift_queue;
  if (!guest.GetQueueLifts()) return GiveUp(guest);

  if (command[STAGE] == ARRIVED) {
    // The newcomer goes behind the last guest: after a last index of 4 it gets place 5.
    guest.liftQueueIndex_ = guest.GetLiftsLastQueueIndex() + 1;
    const Point place = Deref(guest.GetLiftsQueuePosition(guest.liftQueueIndex_));
    guest.AddSubMove(place.x, place.y);
    command[STAGE] = WALKING;
    return Flow::Again;
  }

  if (command[STAGE] == WALKING) {
    if (const std::optional<Flow> walking = FollowSubScript(guest)) return *walking;
    // Place 0 has nobody ahead of it, so only places from 1 upwards look for a gap.
    command[STAGE] = STANDING;
  } else if (command[STAGE] == STANDING && guest.liftQueueIndex_ >= 1) {
    CloseGapAhead(guest);
  }
  return Flow::Wait;
}

Flow RunLiftRide(HumanCustomer& guest, Command& command) {
  using namespace slot::lift_ride;
  if (!guest.GetQueueLifts()) return GiveUp(guest);

  if (command[STAGE] == APPROACHING) {
    guest.liftRideSpeed_ = true;
    // The stage changes before the walk is inserted, so that the command carries on at INSIDE when
    // the walk is over instead of starting it again.
    command[STAGE] = INSIDE;
    guest.InsertCommandMoveRoute(command[X], command[Y]);
    return Flow::Again;
  }
  if (command[STAGE] != INSIDE) return Flow::Wait;

  guest.liftRideSpeed_ = false;
  guest.AddCommandLiftState(HumanCustomer::LIFT_STATE_RIDE_WAIT);
  return Flow::Done;
}

Flow RunLiftState(HumanCustomer& guest, Command& command) {
  guest.liftState_ = command[slot::lift_state::STATE];
  return Flow::Done;
}

Flow RunGetOffLift(HumanCustomer& guest, Command& command) {
  using namespace slot::get_off;
  if (command[STAGE] == CHOOSING) return ChooseWayOff(guest, command);

  // Steps 1 to 40 slide; the 41st sets the guest skiing. RunSkiStart later hands the angle set
  // here on to the run.
  if (++command[STEPS] <= SLIDE_STEPS) {
    SlideRoundStation(guest, command);
    return Flow::Wait;
  }
  guest.skiAngle_ = AngleAfterSlide(guest.frame_);
  guest.ChangeState(HumanCustomer::STATE_PLAY_SKI);
  guest.AddCommandSkiStart(guest.GetTrickID());
  return Flow::Done;
}

}  // namespace game
