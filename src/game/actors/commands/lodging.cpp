// A lodger's trips to the lobby and to its bed.

#include "game/actors/actor_tools.h"
#include "game/actors/commands/handlers.h"
#include "game/actors/commands/visits/visit.h"
#include "game/data/people/balloon_data.h"
#include "game/ids/people/body.h"
#include "game/map/map.h"
#include "game/state/player.h"

namespace game {
namespace {

using namespace slot::bed_room;

// The fee and the bag are dealt with on the first of these steps; the others only keep the guest
// in the room.
constexpr int CHECK_IN_STEPS = 21;
constexpr int WAKING_HOUR = 7;
// A quarter of the maximum is regained each hour, but at least this much: a maximum of 800 gives
// 250 instead of 200, one of 2000 gives 500.
constexpr int MIN_HOURLY_RECOVERY = 250;

Flow SetPhase(Command& command, int phase) {
  command[PHASE] = phase;
  return Flow::Again;
}

// The point of entry is kept in the command. Only a check-in counts as a visit, since the same
// lodger comes back to the room to sleep and to fetch its bag.
Flow Enter(HumanCustomer& guest, Command& command, Building& room) {
  const Point entry = PlanWalkIn(guest, room, guest.roomBedIndex_);
  command[ENTRY_X] = entry.x;
  command[ENTRY_Y] = entry.y;
  if (command[PURPOSE] == HumanCustomer::BED_ROOM_CHECKIN) CountVisitor(guest, room);
  command[PHASE] = WALKING_IN;
  return Flow::Wait;
}

// STEPS is 0 on the first call alone, which keeps the sponsor's visit, the fee and the bag from
// being handled more than once.
Flow CheckIn(HumanCustomer& guest, Command& command, Building& room) {
  if (command[STEPS] == 0) {
    Resort().AddContractSponsorBuildVisit(*room.GetModel());
    PayFee(guest, room);
    guest.bedRoomInterest_ = room.GetInterest(guest);

    const int bed = guest.roomBedIndex_;
    // The bag goes into the room only if the bed has a place for it and that place is empty, which
    // is -1. Otherwise the guest keeps it, and no stored bag is overwritten.
    if (room.bedRoomBag_.HasIndex(bed) && room.bedRoomBag_[bed] == -1) {
      room.bedRoomBag_[bed] = std::exchange(guest.bag_, -1);
    }
  }
  return ++command[STEPS] >= CHECK_IN_STEPS ? SetPhase(command, DONE) : Flow::Wait;
}

// The second frame of a bedroom's sprite names the picture of its bed covers.
void LieInBed(HumanCustomer& guest, const Building& room) {
  const ChipModel& model = *room.GetModel();
  // The bed's own layout decides which of the two sleeping pictures fits, so it is looked up by
  // the building's point slot and the guest's bed.
  const bool flipped = model.bedPoint_[room.GetPointSlot()][guest.roomBedIndex_].flipped;
  guest.overwriteSeb_ = flipped ? RESBODY_SEB_SLEEP_U : RESBODY_SEB_SLEEP;
  CycleFrame(guest.frame_, FrameCount(App().resBody_, guest.overwriteSeb_));
  constexpr int BED_COVERS_FRAME = 1;
  guest.futonColor_ = model.GetSeb(Lib::DIR_RIGHT)->GetSprite(BED_COVERS_FRAME, 0)->texId;
}

// True once sleep can do no more.
bool RecoverForAnHour(HumanCustomer& guest) {
  const int maximum = guest.GetPhysicalMax();
  guest.physical_ += std::max(maximum / 4, MIN_HOURLY_RECOVERY);
  // Strength has to go past the maximum, not just reach it. From 750 of 1000, one hour gives
  // exactly 1000 and is not enough; the next gives 1250, which is cut to 1000 and counts as
  // rested.
  const bool rested = guest.physical_ > maximum;
  guest.physical_ = std::min(guest.physical_, maximum);
  return rested;
}

// The phase that a new hour moves a sleeper on to, if it gets up.
std::optional<int> PassHour(HumanCustomer& guest, int hour) {
  // At this hour a sleeper gets up however tired it is, and without recovering for the hour.
  if (hour == WAKING_HOUR) return GOING_HOME;

  // A guest who went to bed only because its money had run out does not stay the night.
  const bool rested = RecoverForAnHour(guest);
  // Hours 1 to 6 are no time to leave, but hour 0 still is. An early departure also needs a rested
  // guest, its first sleep and little money.
  const bool smallHours = hour > 0 && hour < WAKING_HOUR;
  if (!rested || smallHours || guest.sleepCount_ != 1 || !guest.IsFewMoney()) return std::nullopt;
  // In the month of its arrival the guest merely leaves the bed; in any other it goes home.
  return AppData::GetMonth() == guest.visitMonth_ ? DONE : GOING_HOME;
}

// The first call only records the hour and marks the guest as asleep. Without the recorded hour,
// lying down would already count as an hour slept.
Flow Sleep(HumanCustomer& guest, Command& command, const Building& room) {
  const int hour = AppData::GetHour();
  if (command[ASLEEP] == 0) {
    ++guest.sleepCount_;
    guest.visitBuildHistory_.clear();
    command[HOUR] = hour;
    command[ASLEEP] = 1;
    return Flow::Wait;
  }

  LieInBed(guest, room);
  // Compares and updates the stored hour in one go, so each change is handled once: 22 followed by
  // 23 calls PassHour, and the next step at 23 does not.
  if (std::exchange(command[HOUR], hour) != hour) {
    if (const std::optional<int> phase = PassHour(guest, hour)) {
      // The sleeping picture has to be taken off before the guest leaves the bed.
      guest.overwriteSeb_ = -1;
      return SetPhase(command, *phase);
    }
  }
  // A sleeper's animation runs at double speed.
  LieInBed(guest, room);
  return Flow::Wait;
}

// What happens in the room depends on the purpose given to the command. A guest going home takes
// back what CheckIn left at its bed, empties the place and goes on to check out.
Flow Stay(HumanCustomer& guest, Command& command, Building& room) {
  switch (command[PURPOSE]) {
    case HumanCustomer::BED_ROOM_CHECKIN: return CheckIn(guest, command, room);
    case HumanCustomer::BED_ROOM_SLEEP: return Sleep(guest, command, room);
    case HumanCustomer::BED_ROOM_GO_HOME:
      if (room.bedRoomBag_.HasIndex(guest.roomBedIndex_)) {
        guest.bag_ = std::exchange(room.bedRoomBag_[guest.roomBedIndex_], -1);
      }
      return SetPhase(command, CHECKING_OUT);
    default: return Flow::Wait;
  }
}

}  // namespace

void HumanCustomer::AddCommandGoLobby(bool checkIn) {
  AddCommand({SCR_GO_LOBBY, checkIn ? slot::go_lobby::RECEPTION : slot::go_lobby::CHECK_OUT});
}

void HumanCustomer::AddCommandCheckIn(int state) {
  Command command = BlankCommand(SCR_CHECK_IN, LENGTH);
  command[PURPOSE] = state;
  AddCommand(std::move(command));
}

Flow RunGoLobby(HumanCustomer& guest, Command& command) {
  const BuildingList& lobbies = guest.map_->GetRoomBuild(ChipModel::HOTEL_BUILD_TYPE_LOBBY);
  if (lobbies.empty()) return GiveUp(guest);
  guest.GoBuild(*Lib::Random(lobbies)->parent_, command[slot::go_lobby::COUNTER], 0);
  return Flow::Done;
}

// Walks through the phases from ENTERING to STAYING; the stay then picks one of the three endings.
// DONE leaves the guest to its other commands, CHECKING_OUT sends it to a lobby and GOING_HOME out
// of the resort.
Flow RunBedRoom(HumanCustomer& guest, Command& command) {
  const Ptr<MapChip> chip = guest.GetBaseChip();
  if (!chip) return GiveUp(guest);
  Building& room = *chip->GetBuilding();

  switch (command[PHASE]) {
    case ENTERING: return Enter(guest, command, room);
    case WALKING_IN:
      if (const std::optional<Flow> walking = FollowSubScript(guest)) return *walking;
      // The guest turns to suit its bed only after the walk, which has its own directions.
      guest.dir_ = room.GetVisitDir(guest.roomBedIndex_);
      guest.frame_ = 0;
      return SetPhase(command, STAYING);
    case STAYING: return Stay(guest, command, room);
    case DONE: return Flow::Done;
    case CHECKING_OUT: guest.AddCommandGoLobby(false); return Flow::Done;
    case GOING_HOME:
      guest.SetFukidashiRnd(BalloonData::ID_KAEROU, 50);
      guest.GoHome();
      return Flow::Done;
    default: return Flow::Wait;
  }
}

}  // namespace game
