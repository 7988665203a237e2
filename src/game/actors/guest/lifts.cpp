// A guest's lift plan, its place in a lift queue, and getting off at the top.

#include "game/actors/actor_tools.h"
#include "game/map/lifts/lift_car.h"
#include "game/map/lifts/lift_node.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"

namespace game {
namespace {

constexpr Point VISIT_QUEUE_OFFSET{0, -1};
constexpr int FARTHEST_EXIT = 4;  // cells from the station
// Rings without a usable cell do not count towards this limit.
constexpr int EXIT_RINGS = 3;
constexpr int MAX_EXITS = 5;

// Picks at random among lifts suited to the rank, and falls back on any lift when none suits. Null
// therefore means that the map has no lifts.
Ptr<LiftSet> ChooseLift(const Map& map, int rank) {
  Array<Ptr<LiftSet>> suitable;
  for (const Shared<LiftSet>& lift : map.liftSet_) {
    if (lift->CheckRank(rank)) suitable.push_back(lift);
  }
  if (!suitable.empty()) return Lib::Random(suitable);
  return map.liftSet_.empty() ? nullptr : Lib::Random(map.liftSet_).get();
}

// Prefers a random exit cell near the lift, then a meeting point on the slope. With neither, the
// instructor goes home.
void ChooseMeetingPoint(HumanCustomer& instructor, bool reverse) {
  const Point playCell = instructor.map_->GetPlayAreaCellLocation(instructor.x_, instructor.y_);
  const std::optional<MeetingPoint> slope = instructor.GetPlaySkiSlopPos(playCell, reverse);
  const ChipList exits = instructor.GetOffPos();

  if (!exits.empty()) {
    const Point centre = Lib::Random(exits)->GetCellCenter();
    const int heading = Chance(50) ? Lib::DIR_DOWN : Lib::DIR_RIGHT;
    instructor.AddCommandSchoolMeeting({centre.x, centre.y, heading});
  } else if (slope) {
    instructor.AddCommandSchoolMeeting(*slope);
  } else {
    instructor.ForceGoHome(HumanCustomer::GO_HOME_TYPE_NORMAL);
  }
}

}  // namespace

// Plans the whole chain of linked lifts up to the chosen one and sets off for the first. A
// negative rank means the guest's own class level.
void HumanCustomer::GoLifts(int rank) {
  const Ptr<LiftSet> target = ChooseLift(*map_, rank < 0 ? GetClassLevel() : rank);
  // The old plan has to be cleared first, because it is what leads to the cars the guest may still
  // be listed in.
  ClearLiftState();
  if (!target) {
    // Without any lift there is no skiing today.
    playSkiCount_ = 0;
    if (!school_) AddCommandTakeOffWear(LOCKER_TAKE_OFF);
    return;
  }

  // Each leg keeps the lift's id and cell rather than a pointer, so GetQueueLifts can check later
  // that the lift is still there.
  for (const Ptr<LiftSet> lift : target->GetLink()) {
    liftInfo_.push_back({lift->id_, lift->GetAx(), lift->GetAy()});
  }
  HeadForLift();
}

// Starts the walk to the first lift of the plan, and returns false without changing anything if
// that lift has gone. The queue index stays -1 until the guest has a place in the queue.
bool HumanCustomer::HeadForLift() {
  const Ptr<LiftSet> lift = GetQueueLifts();
  if (!lift) return false;
  liftQueueIndex_ = -1;
  liftState_ = LIFT_STATE_QUEUE;

  const LiftNode& station = *lift->GetGetOnNode();
  const Array<ChipList>& cells = station.areaChips_;
  // The gate is at one end of the boarding area, and which end depends on the way the station
  // faces.
  const Ptr<MapChip> gate =
      station.IsReverse() ? cells[0][cells[0].Length() - 1] : cells[cells.Length() - 1][0];
  AddCommandMoveRoute(gate->GetCellCenter());
  AddCommandLiftsQueue();
  return true;
}

// Copies the leader's remaining legs so both ride the same lifts. Clearing must come before the
// copy, as it empties liftInfo_.
void HumanCustomer::FollowToLift(const HumanCustomer& leader) {
  ClearLiftState();
  liftInfo_ = leader.liftInfo_;
  HeadForLift();
}

// Finds the lift at the planned cell and compares its id, so a different lift now standing there
// is not mistaken for the planned one.
Ptr<LiftSet> HumanCustomer::GetQueueLifts() const {
  const Ptr<MapChip> chip = map_->GetMapChip(liftAx_(), liftAy_());
  const Ptr<LiftNode> node = chip ? chip->GetLiftNode() : nullptr;
  return node && node->liftSet_->id_ == liftID_() ? node->liftSet_ : nullptr;
}

void HumanCustomer::ClearLiftState() {
  // Must run before liftInfo_ is cleared, since the lookup depends on it. Leaving the guest in a
  // car's list would keep it as a rider there.
  if (const Ptr<LiftSet> lift = GetQueueLifts()) {
    for (const Shared<LiftCar>& car : lift->lift_) {
      std::erase_if(car->humans_, [this](const auto& rider) { return rider.get() == this; });
    }
  }
  hide_ = 1;
  liftInfo_.clear();
  liftQueueIndex_ = -1;
  liftState_ = LIFT_STATE_NONE;
  liftRideSpeed_ = false;
}

// Compares just the next leg; guests whose later lifts differ still share a queue.
bool HumanCustomer::IsHeadingForSameLift(const HumanCustomer& other) const {
  return map_ == other.map_ && !liftInfo_.empty() && !other.liftInfo_.empty() &&
         liftInfo_.front() == other.liftInfo_.front();
}

// Gives -1 for an empty queue, so the result plus one is the next free place.
int HumanCustomer::GetLiftsLastQueueIndex() const {
  int last = -1;
  for (const HumanCustomer& other : Guests()) {
    if (other.liftQueueIndex_ > last && IsHeadingForSameLift(other)) last = other.liftQueueIndex_;
  }
  return last;
}

std::optional<Point> HumanCustomer::GetLiftsQueuePosition(int index) const {
  if (!GetQueueLifts()) return std::nullopt;
  return GetQueuePosition(*map_, liftAx_(), liftAy_(), index, Lib::DIR_LEFT);
}

// Places are four units apart along the rotated direction: index 3 lies 12 units from the cell's
// centre.
Point HumanCustomer::GetQueuePosition(MapBase& map, int ax, int ay, int index, int dir) {
  const Point step = AppData::RotatePoint(VISIT_QUEUE_OFFSET.x, VISIT_QUEUE_OFFSET.y, dir);
  return map.GetCellCenter(ax, ay, 4 * index * step.x, 4 * index * step.y);
}

// Renumbers the guests in their present order so that gaps close: 0, 2 and 5 become 0, 1 and 2.
// Each guest's first command must be the lift queue command, because its stage slot is set back to
// walking here. If the lift has gone, the guest goes home.
void HumanCustomer::CloseUpLiftQueue(Array<Ptr<HumanCustomer>> guests) {
  Lib::Sort(false, guests, [](Ptr<HumanCustomer> guest) { return guest->liftQueueIndex_; });
  for (int index = 0; index < guests.Length(); ++index) {
    HumanCustomer& guest = *guests[index];
    guest.liftQueueIndex_ = index;
    if (const std::optional<Point> place = guest.GetLiftsQueuePosition(index)) {
      (*guest.GetFirstScript())[slot::lift_queue::STAGE] = slot::lift_queue::WALKING;
      guest.AddSubMove(place->x, place->y);
    } else {
      guest.ForceGoHome(GO_HOME_TYPE_NORMAL);
    }
  }
}

void HumanCustomer::LiftGetOff() {
  hide_ = 1;
  // Fetched before the first leg is erased, as the lookup reads that leg and the lift is needed
  // below for its exit direction.
  const Ptr<LiftSet> lift = GetQueueLifts();
  if (!liftInfo_.empty()) liftInfo_.erase(liftInfo_.begin());
  // With another leg left the guest goes straight on to the next lift. If that lift has gone, the
  // guest gets off here as if this were the last one.
  if (!liftInfo_.empty() && HeadForLift()) return;
  if (!lift) {
    ForceGoHome(GO_HOME_TYPE_NORMAL);
    return;
  }

  const bool reverse = lift->GetGetOffNode()->IsReverse();
  ClearLiftState();
  if (school_) {
    ChooseMeetingPoint(*this, reverse);
  } else if (IsStudent()) {
    AddCommandSchoolWait();
  } else {
    AddCommandGetOffLift(reverse ? -1 : 1);
  }
}

// Collects usable cells outwards from the guest until three rings have given some or the farthest
// is reached, then keeps the five nearest. The list can be empty, which ChooseMeetingPoint allows
// for.
ChipList HumanCustomer::GetOffPos() const {
  const Point cell = GetCellLocation();
  ChipList exits;
  int rings = 0;
  for (int length = 0; length <= FARTHEST_EXIT && rings < EXIT_RINGS; ++length) {
    const ChipList ring = GetOffPos(*map_, length, cell.x, cell.y);
    exits.insert(exits.end(), ring.begin(), ring.end());
    if (!ring.empty()) ++rings;
  }

  Lib::Sort(false, exits, [this](Ptr<MapChip> exit) {
    const Point centre = exit->GetCellCenter();
    return Lib::GetDistanceSq(centre.x, centre.y, x_, y_);
  });
  exits.resize(std::min(exits.Length(), MAX_EXITS));
  return exits;
}

ChipList HumanCustomer::GetOffPos(Map& map, int length, int ax, int ay) {
  ChipList ring;
  for (const Ptr<MapChip> chip : map.GetChips({ax, ay, length + 1, length + 1})) {
    // Keeps the two far edges of the square, so a ring of length 2 has up to five cells and length
    // 0 is the starting cell alone.
    const bool onRing = chip->ax_ == ax + length || chip->ay_ == ay + length;
    if (onRing && !chip->develop_ && chip->baseType_ == MapChip::BASE_TYPE_PISTE &&
        chip->SearchSlopeDir() != MapChip::SLOPE_DIR_NONE) {
      ring.push_back(chip);
    }
  }
  return ring;
}

}  // namespace game
