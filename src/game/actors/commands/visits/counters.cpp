// The lobby, the ticket gate and the rental shop.

#include "game/actors/actor_tools.h"
#include "game/actors/commands/visits/visit.h"
#include "game/data/people/customer.h"
#include "game/ids/interface/effect.h"
#include "game/ids/interface/game.h"
#include "game/ids/people/body.h"
#include "game/ids/people/clerk.h"
#include "game/map/map.h"
#include "game/state/player.h"

namespace game {
namespace {

// At a counter the clerk hands something over, then bows.
constexpr int BOW_STEP = 10;
// Counted from the start of the service: steps 1 to 9 hand over, 10 to 19 bow, and step 20 ends
// it.
constexpr int FAREWELL_STEP = 20;

constexpr int STEPS_BEFORE_GRUMBLING = 500;
// Bounds the search in ChooseRoom: with 3 rooms there are at most 300 draws, 100 for each room.
constexpr int DRAWS_PER_ROOM = 100;
constexpr int MARKER_TICKET_SOLD = -99;

// One step of being served, counted already; true when it is over.
bool BeServed(const Visit& visit, Ptr<BuildingClerk> clerk, int handsOver) {
  // The caller must have raised Steps already. The guest's receiving pose is held only during the
  // handing over, not during the bow.
  if (visit.Steps() < BOW_STEP) {
    PoseClerk(clerk, RESCLERK_SEB_HAND_OVER, handsOver);
    visit.HoldPose(RESBODY_SEB_RECEIVE + visit.guest.dir_);
    return false;
  }
  const bool over = visit.Steps() >= FAREWELL_STEP;
  PoseClerk(clerk, over ? RESCLERK_SEB_IDLE : RESCLERK_SEB_BOW);
  return over;
}

// Rooms that guests of this kind like are likelier. Null when none has space.
Ptr<Building> ChooseRoom(const HumanCustomer& guest, int type, int (Building::*space)() const) {
  // The pointer to a member function lets beds and lockers share this choice: each caller passes
  // the count of free places that matters to it.
  Array<Ptr<Building>> rooms;
  for (const Shared<Building>& room : guest.map_->GetRoomBuild(type)) {
    if (((*room).*space)() >= 1) rooms.push_back(room);
  }
  if (rooms.empty()) return nullptr;

  const Customer& kind = *guest.GetModel();
  const Array<int> order = Lib::GetRandTable(rooms.Length());
  // The draws go round the rooms in one random order, and each room is accepted with a chance set
  // by its interest for the guest's age and gender.
  for (int draw = 0; draw < DRAWS_PER_ROOM * rooms.Length(); ++draw) {
    const Ptr<Building> room = rooms[order[draw % order.Length()]];
    if (Chance(room->interest_[kind.age_][kind.gender_])) return room;
  }
  // If every draw fails, as it can when the interest is very low, the first room in the random
  // order is taken, so a guest is not turned away while there is space.
  return rooms[order[0]];
}

// Makes a free one of the room's beds or lockers the guest's own.
void MoveIn(HumanCustomer& guest, const Building& room, int places,
            const std::function<bool(int)>& isFree) {
  guest.ClearBedRoom();
  guest.SetRoomInfo(room.modelID_, room.ax_, room.ay_);
  const Array<int> order = Lib::GetRandTable(places);
  // The result is used without a test, so the room must have a free place. ChooseRoom ensures this
  // by offering only rooms that count at least 1.
  guest.roomBedIndex_ = *std::ranges::find_if(order, isFree);
}

bool AssignBed(HumanCustomer& guest) {
  if (Resort().BedRoomNoVacancy()) return false;
  const Ptr<Building> room =
      ChooseRoom(guest, ChipModel::HOTEL_BUILD_TYPE_BEDROOM, &Building::GetVisitEmptyNum);
  if (!room) return false;

  auto& beds = room->visitHuman_;
  MoveIn(guest, *room, beds.Length(), [&](int bed) { return !beds[bed]; });
  // Filling the slot is what takes the bed, since an empty slot is how AssignBed recognises a free
  // one.
  beds[guest.roomBedIndex_] = guest.Self();
  guest.reserve_ = false;

  const Point centre = room->parent_->GetCellCenter();
  App().AddEffect(centre.x, centre.y - 10, RESEFFECT_SEB_CHECK_IN);
  return true;
}

bool AssignLocker(HumanCustomer& guest) {
  if (Resort().LockerNoVacancy()) return false;
  const Ptr<Building> room =
      ChooseRoom(guest, ChipModel::HOTEL_BUILD_TYPE_LOCKER, &Building::GetLockerEmptyNum);
  if (!room) return false;

  auto& lockers = room->locker_;
  MoveIn(guest, *room, lockers.Length(), [&](int locker) { return lockers[locker].free; });
  // roomBedIndex_ holds the locker number for a day visitor and the bed number for a lodger.
  lockers[guest.roomBedIndex_].free = false;
  return true;
}

Flow WaitForVacancy(const Visit& visit) {
  // StayAtLobby raises Steps to 1 again at the next step, so the search for a room is repeated.
  // The wait needs a counter of its own because Steps keeps starting over.
  visit.Steps() = 0;
  LosesPatience(visit.guest, visit.command[slot::visit::COUNTER_WAIT], STEPS_BEFORE_GRUMBLING);
  return Flow::Wait;
}

Flow ReceiveLodger(const Visit& visit) {
  HumanCustomer& guest = visit.guest;
  // The bed is sought only at step 1; the later steps of the service work with the one already
  // assigned.
  if (visit.Steps() == 1 && !AssignBed(guest)) return WaitForVacancy(visit);
  if (!BeServed(visit, visit.Clerk(), BuildingClerk::PASS_TYPE_KEY)) return Flow::Wait;

  guest.GoBedRoom(guest.roomAx_, guest.roomAy_, guest.roomID_, HumanCustomer::BED_ROOM_CHECKIN);
  return visit.Leave(Flow::Again);
}

void PlanTheDay(HumanCustomer& guest) {
  const Ptr<MapChip> lockers = guest.GetBaseChip();
  if (!lockers) return;

  // Winter settles the first test without a draw. In other seasons a quarter of the guests think
  // of skiing, and the rest split evenly between a hike and just storing the bag. A guest who then
  // fails CheckPlaySki does not fall back on a hike.
  if (AppData::IsWinter() || Chance(25)) {
    if (guest.CheckPlaySki()) guest.AddCommandPlaySkiPreparation();
  } else if (Chance(50)) {
    guest.hikingCount_ = 1;
    guest.GoLocker(*lockers, HumanCustomer::LOCKER_BAG_IN | HumanCustomer::LOCKER_RUCK_EQUIP);
    guest.AddCommandGoHikingWait();
  } else {
    guest.GoLocker(*lockers, HumanCustomer::LOCKER_BAG_IN);
  }
}

// A day visitor gets no key, so the clerk goes straight to the bow.
Flow ReceiveDayVisitor(const Visit& visit) {
  // Fewer than 10 steps means that no locker has been assigned yet. Success at step 1 raises the
  // count to 11, the next step makes it 12, and the bow lasts until 20.
  if (visit.Steps() < BOW_STEP) {
    if (!AssignLocker(visit.guest)) return WaitForVacancy(visit);
    visit.Steps() += BOW_STEP;
    return Flow::Wait;
  }
  if (!BeServed(visit, visit.Clerk(), BuildingClerk::PASS_TYPE_NONE)) return Flow::Wait;

  PlanTheDay(visit.guest);
  return visit.Leave(Flow::Again);
}

Flow CheckOut(const Visit& visit) {
  // The bed is given up at the start of the service, not after the farewell.
  if (visit.Steps() == 1) visit.guest.ClearBedRoom();
  if (!BeServed(visit, visit.Clerk(), BuildingClerk::PASS_TYPE_KEY)) return Flow::Wait;

  visit.guest.InsertCommandAddInterest(-1, visit.guest.bedRoomInterest_);
  return visit.Leave(Flow::Again);
}

void PayPrice(const Visit& visit, int price) {
  visit.guest.UseMoney(price, true);
  visit.building.SetSaleInfo(-1, price);
}

}  // namespace

Flow StayAtLobby(const Visit& visit) {
  // Counted here once for all three kinds of service, so each of them sees its first step as 1.
  ++visit.Steps();
  if (visit.guest.visitBuildIndex_ != slot::go_lobby::RECEPTION) return CheckOut(visit);
  return visit.guest.lodging_ ? ReceiveLodger(visit) : ReceiveDayVisitor(visit);
}

Flow StayAtTicketGate(const Visit& visit) {
  HumanCustomer& guest = visit.guest;
  const int seb = visit.building.GetPointSlot() == 0 ? RESBODY_SEB_TICKET : RESBODY_SEB_TICKET_U;
  // Steps doubles as the frame of the ticket animation, so the visit lasts as long as the
  // animation does.
  const bool over = CycleFrame(visit.Steps(), FrameCount(App().resBody_, seb));
  guest.overwriteSeb_ = seb;
  guest.frame_ = visit.Steps();

  // The ticket and the payment belong to the marked frame of the animation, not to its end.
  if (MarkerAt(App().resBody_, seb, guest.frame_) == MARKER_TICKET_SOLD) {
    guest.ticket_ = true;
    PayPrice(visit, visit.building.GetVisitFee(-1));
  }
  return over ? visit.Leave(Flow::Again) : Flow::Wait;
}

Flow StayAtRentalShop(const Visit& visit) {
  const Ptr<BuildingClerk> clerk = visit.Clerk();
  if (++visit.Steps() == 1) {
    if (clerk) clerk->passIndex_ = Lib::Random(FrameCount(App().resGame_, RESGAME_SEB_BAG));
    const int price = visit.guest.RentalEquip();
    // A negative price means that nothing was rented. The clerk is set to idle here because
    // BeServed will not run for this guest.
    if (price < 0) {
      PoseClerk(clerk, RESCLERK_SEB_IDLE);
      return GiveUp(visit.guest);
    }
    PayPrice(visit, price);
  }
  return BeServed(visit, clerk, BuildingClerk::PASS_TYPE_BAG) ? visit.Leave(Flow::Again)
                                                              : Flow::Wait;
}

}  // namespace game
