// Baths and amusements, the beauty salon, the photo studio and the gym.

#include "game/actors/actor_tools.h"
#include "game/actors/commands/visits/visit.h"
#include "game/data/goods/ski.h"
#include "game/data/people/balloon_data.h"
#include "game/ids/people/clerk.h"
#include "game/ids/scenery/chip.h"

namespace game {
namespace {

// Most stays go the same way: get in, use the facility and pay, rest a moment, get out.
enum Step { GET_IN, USE, REST, GET_OUT };
// The fee falls due on the change from ENJOY to LINGER, while healing, interest and charm wait for
// the end of LINGER.
enum PastimeStep { ENJOY, LINGER };
// StayAtPhotoStudio handles SET_UP, SAY_CHEESE, BEAR_RISES and ADMIRE itself and leaves the three
// others to PoseForPhotograph.
enum StudioStep { SET_UP, SAY_CHEESE, BEAR_RISES, HOLD_STILL, FLASH, PAY, ADMIRE };

constexpr int HOLD_STILL_STEPS = 11;
// An interest of 4 gives 40 points, before the guest's charm multiplier is applied.
constexpr int GYM_EXP_PER_INTEREST = 10;

Flow BeTreated(const Visit& visit, BuildingClerk& therapist) {
  const int frames = FrameCount(App().resClerk_, RESCLERK_SEB_MASSAGE);
  therapist.seb_ = RESCLERK_SEB_MASSAGE;
  // The remark comes about halfway: of 20 frames, on frame 9. It is tested before CycleFrame moves
  // the frame on.
  if (therapist.frame_ == frames / 2 - 1) visit.Remark();
  if (!CycleFrame(therapist.frame_, frames)) return Flow::Wait;

  // Reached only when the massage has run through, so an unfinished treatment costs nothing.
  PayFee(visit.guest, visit.building);
  PoseClerk(&therapist, RESCLERK_SEB_IDLE);
  return visit.GoTo(REST, Flow::Again);
}

// Plays an animation of a studio figure once; true when it stands on the last frame.
bool PlayOnce(BuildingShooting& figure, int seb) {
  // A new animation starts from frame 0, while repeated calls with the same one carry it on. With
  // 5 frames, the first four calls show frames 1 to 4 and the fifth returns true.
  if (std::exchange(figure.seb_, seb) != seb) figure.frame_ = 0;
  const int frames = FrameCount(App().resChip_, seb);
  if (++figure.frame_ < frames) return false;

  // The frame has just stepped past the end and is put back on the last one. The balloon
  // disappears at the same moment.
  figure.frame_ = frames - 1;
  figure.balloon_ = -1;
  return true;
}

Flow PoseForPhotograph(const Visit& visit, BuildingShooting& photographer) {
  visit.HoldPose(visit.Pastime());
  if (visit.SubStep() == FLASH) {
    return PlayOnce(photographer, RESCHIP_SEB_SHOOTING_MAN_SHOOT) ? visit.GoTo(PAY) : Flow::Wait;
  }
  if (visit.SubStep() == PAY) {
    // The guest holds the pose for a pause after the flash, and only then pays.
    if (++visit.Cycles() < Visit::PAUSE) return Flow::Wait;
    PayFee(visit.guest, visit.building);
    return visit.GoTo(ADMIRE);
  }

  if (++visit.Cycles() < HOLD_STILL_STEPS) return Flow::Wait;
  photographer.balloon_ = BalloonData::ID_PASYARI;
  photographer.seb_ = RESCHIP_SEB_SHOOTING_MAN_SHOOT;
  // The animation is already set here, so PlayOnce will see no change and will not rewind it. The
  // frame has to be reset by hand.
  photographer.frame_ = 0;
  return visit.GoTo(FLASH);
}

}  // namespace

Flow StayAtPastime(const Visit& visit) {
  if (visit.SubStep() == ENJOY) {
    if (!visit.UseFacility()) return Flow::Wait;
    PayFee(visit.guest, visit.building);
    return visit.GoTo(LINGER, Flow::Again);
  }

  const int seb = visit.Pastime();
  // A pastime of -1 has no pose to hold, but it is still passed on to the interest and the charm.
  if (seb != -1) visit.HoldPose(seb);
  if (++visit.Steps() < Visit::PAUSE) return Flow::Wait;

  visit.guest.BuildHeal(visit.building);
  visit.EarnInterest(seb);
  visit.EarnCharm(seb);
  return visit.Leave();
}

Flow StayAtSalon(const Visit& visit) {
  BuildingEsteBed& bed = *visit.building.esteBed_[0];
  switch (visit.SubStep()) {
    case GET_IN:
      // The bed shows the guest's model from here until GET_OUT sets it back to -1. hide_ changes
      // along with it and must be turned back there too.
      bed.customerID_ = visit.guest.modelID_;
      visit.guest.hide_ = 0;
      PoseClerk(visit.Clerk(), RESCLERK_SEB_IDLE);
      return visit.GoTo(USE, Flow::Again);

    case USE: return BeTreated(visit, *visit.Clerk());

    case REST:
      if (++visit.Steps() < Visit::PAUSE) return Flow::Wait;
      // The interest and the charm are earned after the rest, not when the fee is paid.
      visit.EarnInterest();
      visit.EarnCharm();
      return visit.GoTo(GET_OUT);

    default:
      bed.customerID_ = -1;
      visit.guest.hide_ = 1;
      PoseClerk(visit.Clerk(), RESCLERK_SEB_IDLE);
      return visit.Leave();
  }
}

Flow StayAtGym(const Visit& visit) {
  HumanCustomer& guest = visit.guest;
  BuildingRunning& machine = *visit.building.running_[guest.visitBuildIndex_];
  switch (visit.SubStep()) {
    case GET_IN:
      machine.modelID_ = guest.modelID_;
      machine.frame_ = 0;
      guest.hide_ = 0;
      visit.Remark();
      return visit.GoTo(USE);

    case USE:
      if (!CycleFrame(machine.frame_, machine.GetMaxFrame())) return Flow::Wait;
      // Each full run of the machine's animation counts as one cycle. With a moveNum_ of 3 and 20
      // frames, the exercise takes 60 steps.
      if (++visit.Cycles() < visit.model.moveNum_) return Flow::Wait;
      PayFee(guest, visit.building);
      return visit.GoTo(REST);

    case REST: {
      if (++visit.Steps() < Visit::PAUSE) return Flow::Wait;
      const int effort = visit.building.GetInterest(guest) * GYM_EXP_PER_INTEREST;
      // An interest of 4 and a multiplier of 1.5 make 60 points: 4 times 10, times 1.5. The
      // conversion to a whole number comes last, so fractions of the multiplier still count.
      guest.InsertCommandGetExp(Ski::PARAM_PHYSICAL, ToInt(effort * guest.GetCharmExpMul()), -1);
      return visit.GoTo(GET_OUT, Flow::Again);
    }

    default:
      // Undoes what GET_IN set, so the machine no longer shows a guest who has left.
      machine.modelID_ = -1;
      guest.hide_ = 1;
      guest.BuildHeal(visit.building);
      return visit.Leave();
  }
}

Flow StayAtPhotoStudio(const Visit& visit) {
  // The order in shooting_ is fixed: the bear comes first, the photographer second.
  BuildingShooting& bear = *visit.building.shooting_[0];
  BuildingShooting& photographer = *visit.building.shooting_[1];
  switch (visit.SubStep()) {
    case SET_UP:
      bear.Reset();
      photographer.Reset();
      visit.guest.dir_ = visit.building.GetPointSlot() == 0 ? Lib::DIR_DOWN : Lib::DIR_RIGHT;
      return visit.GoTo(SAY_CHEESE, Flow::Again);

    case SAY_CHEESE:
      // Set anew at each step; PlayOnce clears it on the call that finishes the animation.
      photographer.balloon_ = BalloonData::ID_HI_PAUSE;
      if (!PlayOnce(photographer, RESCHIP_SEB_SHOOTING_MAN_READY)) return Flow::Wait;
      return visit.GoTo(BEAR_RISES);

    case BEAR_RISES:
      if (!PlayOnce(bear, RESCHIP_SEB_SHOOTING_BEAR_RISE)) return Flow::Wait;
      bear.seb_ = RESCHIP_SEB_SHOOTING_BEAR_POSE;
      // The pose starts on a random frame, so the bear does not look the same in every session.
      bear.frame_ = Lib::Random(FrameCount(App().resChip_, bear.seb_));
      visit.Remark();
      return visit.GoTo(HOLD_STILL, Flow::Again);

    case ADMIRE:
      if (++visit.Cycles() < Visit::PAUSE) return Flow::Wait;
      // Both figures go back to their initial state before the guest leaves.
      bear.Reset();
      photographer.Reset();
      visit.EarnInterest();
      return visit.Leave(Flow::Again);

    default: return PoseForPhotograph(visit, photographer);
  }
}

}  // namespace game
