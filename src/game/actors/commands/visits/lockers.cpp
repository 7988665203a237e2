// The locker room. Sub-step n carries out bit n of the visit's locker flags.

#include "game/actors/actor_tools.h"
#include "game/actors/commands/visits/visit.h"
#include "game/ids/people/body.h"
#include "game/map/map_chip.h"

namespace game {
namespace {

constexpr int LOCKER_TASKS = 6;
constexpr int DOOR_SHUT = 0;
constexpr int DOOR_OPEN = 2;

// The guest's own locker room; lodgers have none.
Ptr<Building> OwnLockers(const HumanCustomer& guest) {
  const Ptr<MapChip> chip = guest.GetLockerChip();
  if (!chip || !chip->GetBuilding()->locker_.HasIndex(guest.roomBedIndex_)) return nullptr;
  return chip->GetBuilding();
}

// One frame of reaching into the open locker; true after the last.
bool ReachIn(const Visit& visit, Building& room, int seb, int mirroredSeb) {
  HumanCustomer& guest = visit.guest;
  const auto& point = room.GetModel()->lockerPoint_[room.GetPointSlot()][guest.roomBedIndex_];
  room.locker_[guest.roomBedIndex_].doorFrame = DOOR_OPEN;
  guest.overwriteSeb_ = point.flipped ? mirroredSeb : seb;

  const bool over = CycleFrame(visit.Steps(), FrameCount(App().resBody_, guest.overwriteSeb_));
  guest.frame_ = visit.Steps();
  return over;
}

bool StoreBag(const Visit& visit) {
  HumanCustomer& guest = visit.guest;
  const Ptr<Building> room = OwnLockers(guest);
  if (!room) return true;
  if (!ReachIn(visit, *room, RESBODY_SEB_LOCKER_IN, RESBODY_SEB_LOCKER_IN_U)) return false;

  PayFee(guest, visit.building);
  Building::Locker& locker = room->locker_[guest.roomBedIndex_];
  locker.doorFrame = DOOR_SHUT;
  // On a second outing the bag is in there already.
  if (guest.bag_ != -1) locker.bag = std::exchange(guest.bag_, -1);
  return true;
}

// The locker stays taken until the guest has shut it: nobody else must be given it meanwhile.
bool FetchBag(const Visit& visit) {
  HumanCustomer& guest = visit.guest;
  const Ptr<Building> room = OwnLockers(guest);
  if (!room) return true;

  Building::Locker& locker = room->locker_[guest.roomBedIndex_];
  if (locker.bag != -1) guest.bag_ = std::exchange(locker.bag, -1);
  if (!ReachIn(visit, *room, RESBODY_SEB_LOCKER_OUT, RESBODY_SEB_LOCKER_OUT_U)) return false;
  guest.ClearBedRoom();
  return true;
}

bool Change(const Visit& visit, int8_t& worn, Lib::Answer wanted) {
  if (worn != wanted && Twirl(visit.guest, visit.Steps())) worn = wanted;
  return worn == wanted;
}

bool CarryOut(const Visit& visit, int task) {
  HumanCustomer& guest = visit.guest;
  switch (task) {
    case HumanCustomer::LOCKER_BAG_IN: return StoreBag(visit);
    case HumanCustomer::LOCKER_DRESS: return Change(visit, guest.wearEquip_, Lib::YES);
    case HumanCustomer::LOCKER_TAKE_OFF: return Change(visit, guest.wearEquip_, Lib::NO);
    case HumanCustomer::LOCKER_BAG_OUT: return FetchBag(visit);
    case HumanCustomer::LOCKER_RUCK_EQUIP: return Change(visit, guest.equipRuck_, Lib::YES);
    case HumanCustomer::LOCKER_RUCK_OUT: return Change(visit, guest.equipRuck_, Lib::NO);
    default: return true;
  }
}

}  // namespace

Flow StayAtLockers(const Visit& visit) {
  const int step = visit.SubStep();
  if (step < 0 || step >= LOCKER_TASKS) return visit.Leave(Flow::Again);
  const int task = visit.command[slot::visit::LOCKER] & 1 << step;
  return CarryOut(visit, task) ? visit.GoTo(step + 1) : Flow::Wait;
}

}  // namespace game
