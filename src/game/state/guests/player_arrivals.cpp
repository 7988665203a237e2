// Who comes to the resort, when and how.

#include "game/actors/human_customer.h"
#include "game/actors/vehicle.h"
#include "game/core/app_data.h"
#include "game/data/people/customer.h"
#include "game/data/progress/advert.h"
#include "game/ids/flag_ids.h"
#include "game/map/map.h"
#include "game/state/guests/group_customer.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

using Kinds = Array<Ptr<Customer>>;

constexpr int NO_GROUP = -1;
constexpr int OPENING_GUESTS = 10;
constexpr int FEVER_ARRIVALS = 2;
constexpr int GROUP_SPACING = 5;  // logic steps between the members of a group
constexpr int LARGEST_PARTY = 5;

// Day guests set out at the odd hours of this span.
constexpr int OPENING_HOUR = 7;
constexpr int LAST_DAY_HOUR = 14;
constexpr int LAST_NIGHT_HOUR = 19;

// Even a group with no fans to speak of comes now and then.
constexpr int LEAST_FAN_RATIO = 10;
constexpr int MAX_DRAWS = 1000;

constexpr int ADVERTS_FOR_A_SURE_BUS = 4;

// The found kinds of one age and gender.
struct Audience {
  int fans;
  Kinds kinds;
};

Kinds GetFoundKinds() {
  Kinds kinds;
  for (const auto& kind : App().customerList_) {
    if (kind->IsFound()) kinds.push_back(kind);
  }
  return kinds;
}

Array<Audience> GetAudiences(const Player& resort) {
  Array<Audience> audiences;
  for (int age = 0; age < Customer::AGE_END; age++) {
    for (int gender = 0; gender < Customer::GENDER_END; gender++) {
      Kinds kinds = GetFoundKinds();
      std::erase_if(kinds, [&](const Customer* kind) {
        return kind->age_ != age || kind->gender_ != gender;
      });
      // Ages and genders without a found kind are left out, so an audience has at least one kind
      // for DrawKinds to pick.
      if (!kinds.empty()) audiences.push_back({resort.fan_[age][gender], std::move(kinds)});
    }
  }
  return audiences;
}

// Each advert has its own chance of working.
int CountWorkingAdverts() {
  // AddFan is asked anew for every advert on each call, so a second count may differ; callers keep
  // the first answer.
  return static_cast<int>(std::ranges::count_if(
      App().advertList_, [](const auto& advert) { return advert->AddFan(); }));
}

// 1 about one time in three.
int DrawExtraGuest() {
  return Lib::GetRand(0, 1500) / 1000;
}

// The more fans an audience has, the likelier it is to be drawn.
Kinds DrawKinds(const Array<Audience>& audiences, int count) {
  // Draws an audience evenly, then keeps it with a chance taken from its fans as a share of
  // FAN_MAX, trying again on refusal. The same kind may come up several times. The audiences must
  // not be empty.
  Kinds drawn;
  for (int attempt = 1; drawn.Length() < count; attempt++) {
    const Audience& audience = audiences[Lib::Random(audiences.Length())];
    int chance = Lib::GetRatio(audience.fans, Player::FAN_MAX);
    if (chance < LEAST_FAN_RATIO) chance = Lib::GetRand(LEAST_FAN_RATIO, 15);

    // The attempts are counted over the whole call; past 1000 every draw is accepted, which ends
    // the loop even when chances are low.
    if (attempt > MAX_DRAWS || Lib::Random(101) < chance)
      drawn.push_back(Lib::Random(audience.kinds));
  }
  return drawn;
}

// Picks a stretch first and then a cell in it, so a cell in a short stretch comes up more often
// than one in a long stretch.
const MapChip& DrawAppearCell(const Map& map) {
  return *Lib::Random(map.appearPos_[Lib::Random(map.appearPos_.Length())]);
}

void Reserve(Player& resort, const Customer& kind, const MapChip& cell, int wait, bool lodging) {
  resort.AddCustomerReserve(kind.id_, cell.ax_, cell.ay_, NO_GROUP, wait, lodging);
}

void ReserveDayGuests(Player& resort, const Kinds& kinds) {
  for (int i = 0; i < kinds.Length(); i++) {
    const MapChip& cell = DrawAppearCell(*resort.map_);
    // Later guests tend to wait longer: the first 0 steps, the fifth 80 to 160.
    Reserve(resort, *kinds[i], cell, Lib::GetRand(20 * i, 40 * i), false);
  }
}

// Lodgers come in parties, each later than the one before.
void ReserveLodgers(Player& resort, const Kinds& kinds) {
  // Six kinds give 3 or 4 lodgers, and a single kind gives one.
  const int lodgers = kinds.Length() < 2 ? 1 : kinds.Length() / 2 + DrawExtraGuest();

  for (int placed = 0, party = 1; placed < lodgers; party++) {
    const MapChip& cell = DrawAppearCell(*resort.map_);
    const int size = std::min(Lib::GetRand(1, LARGEST_PARTY), lodgers - placed);
    // Party 1 waits 400 to 800 steps and party 2 waits 800 to 1600. The members share the cell and
    // follow 5 steps apart.
    const int wait = Lib::GetRand(400 * party, 800 * party);

    for (int member = 0; member < size; member++, placed++) {
      Reserve(resort, *kinds[placed % kinds.Length()], cell, wait + GROUP_SPACING * member, true);
    }
  }
}

// False while the hotel has no entrance to walk to.
bool BringOntoMap(Map& map, const CustomerReservation& reservation) {
  if (reservation.lodging) map.CallLobby();
  const Ptr<MapChip> doorway = map.GetNearEntrance(reservation.ax, reservation.ay, true);
  // The reservation then stays in the list, and CustomerManage tries again on its next call.
  if (!doorway) return false;

  const auto guest = MakeShared<HumanCustomer>(*App().customerList_[reservation.modelID],
                                               HumanCustomer::TYPE_CUSTOMER);
  guest->groupID_ = reservation.groupID;
  guest->lodging_ = guest->reserve_ = reservation.lodging;
  guest->SetMap(&map);
  guest->SetPosition(map.GetCellCenter(reservation.ax, reservation.ay), grid::DOWN);

  guest->AddCommandMoveRoute(doorway->GetCellCenter());
  guest->AddCommandVisiting();
  // Lodgers get the lobby command in any case, day guests only when playSkiInterest_ is set.
  if (guest->playSkiInterest_ || reservation.lodging) guest->AddCommandGoLobby(true);

  App().humans_[HUMAN_CUSTOMER].Add(guest);
  return true;
}

}  // namespace

void Player::AddCustomerReserve(int modelID, int ix, int iy, int groupID, int wait, bool lodging) {
  customerReserve_.push_back({modelID, ix, iy, groupID, wait, lodging});
}

void Player::AddCustomerReserve(const Array<int>& modelIDs, int ix, int iy, bool lodging) {
  // Unlike single guests, who carry NO_GROUP, these share one id and set out 5 steps apart: 0, 5,
  // 10 and so on.
  const int group = TakeGroupId();
  for (int i = 0; i < modelIDs.Length(); i++) {
    AddCustomerReserve(modelIDs[i], ix, iy, group, GROUP_SPACING * i, lodging);
  }
}

int Player::TakeGroupId() {
  // Answers the old count and stores the next. The remainder turns INT_MAX into 0, so the count
  // never overflows into the negatives, where NO_GROUP lies.
  return std::exchange(customerGroupCount_, (customerGroupCount_ + 1) % INT_MAX);
}

void Player::CustomerManage() {
  // Backwards, so that an erase leaves the indexes still to come untouched. A guest is brought in
  // only once the wait is over; if that fails, the wait goes on falling and each call tries again.
  for (int i = customerReserve_.Length() - 1; i >= 0; i--) {
    if (--customerReserve_[i].wait <= 0 && BringOntoMap(*map_, customerReserve_[i])) {
      customerReserve_.erase(customerReserve_.begin() + i);
    }
  }
}

// The very first guest comes at once, from the right.
void Player::ReserveFirstGuests() {
  // One kind must qualify, and the last wins if several do.
  Ptr<Customer> first;
  for (const auto& kind : App().customerList_) {
    if (kind->IsFirstVisitor()) first = kind;
  }

  Ptr<MapChip> rightmost;
  for (const ChipList& stretch : map_->appearPos_) {
    for (MapChip* cell : stretch) {
      if (!rightmost || cell->ax_ > rightmost->ax_) rightmost = cell;
    }
  }
  Reserve(*this, *first, *rightmost, 0, false);

  const Kinds kinds = GetFoundKinds();
  for (int number = 1; number <= OPENING_GUESTS && !kinds.empty(); number++) {
    const MapChip& cell = DrawAppearCell(*map_);
    const Customer& kind = *Lib::Random(kinds);
    // The first of these waits 200 to 400 steps and the tenth 2000 to 4000.
    Reserve(*this, kind, cell, Lib::GetRand(200 * number, 400 * number), false);
  }
}

void Player::ReserveArrivals(int hour, bool newMonth) {
  const Array<Audience> audiences = GetAudiences(*this);
  if (audiences.empty()) return;

  const int adverts = CountWorkingAdverts();
  // Three working adverts give 3 or 4 guests, and 5 or 6 during a fever; none still gives one, or
  // 3 in a fever.
  const int count =
      (adverts < 1 ? 1 : adverts + DrawExtraGuest()) + (IsFever() ? FEVER_ARRIVALS : 0);
  const Kinds kinds = DrawKinds(audiences, count);

  const int lastHour = CheckEventFlag(FLAG_OPEN_NIGHT) ? LAST_NIGHT_HOUR : LAST_DAY_HOUR;
  // Without the night flag the hours are 7, 9, 11 and 13; with it they run on to 19.
  if (hour % 2 == 1 && hour >= OPENING_HOUR && hour <= lastHour) ReserveDayGuests(*this, kinds);
  if (newMonth) ReserveLodgers(*this, kinds);
}

void Player::AddBus() {
  Array<Ptr<GroupCustomer>> groups;
  for (const auto& group : App().groupCustomer_) {
    if (group->IsActive()) groups.push_back(group);
  }
  if (groups.empty()) return;

  const int adverts = CountWorkingAdverts();
  // Below four working adverts it is one party or no bus at all; four or five bring 2 parties and
  // six bring 3.
  const int parties = adverts < ADVERTS_FOR_A_SURE_BUS ? Lib::GetRand(0, 1) : adverts / 2;
  if (parties < 1) return;

  const auto bus = MakeShared<Vehicle>(grid::RIGHT);
  for (int i = 0; i < parties; i++) {
    const int groupID = TakeGroupId();
    for (const Customer* kind : Lib::Random(groups)->list_) {
      bus->passenger_.push_back({groupID, kind->id_});
    }
  }

  const Point start = map_->GetBusPos(grid::RIGHT, true);
  bus->SetPosition(map_->GetCellCenter(start.x, start.y), grid::RIGHT);
  bus->SetMap(map_);
  App().humans_[HUMAN_VEHICLE].Add(bus);
  map_->CallLobby();
}

}  // namespace game
