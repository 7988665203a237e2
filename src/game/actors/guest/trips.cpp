// Setting out for a facility, holding a slot or a room there, and giving it all up to go home.

#include "game/actors/actor_tools.h"
#include "game/actors/commands/handlers.h"
#include "game/data/facilities/chip_model.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/state/player.h"

namespace game {
namespace {

// The cells of a hotel facility that a guest can walk onto.
ChipList EntryCells(const Map& map, const Building& building) {
  // The arrive map is indexed [y][x] from the top-left corner of the arrive area, so map cells
  // have to be shifted before they are looked up. With the area starting at (10, 5), the chip at
  // (12, 6) reads doors[1][2].
  const Array<Array<int>>& doors = building.GetArriveMap();
  const Rect area = building.GetAryArea();

  ChipList cells;
  for (const Ptr<MapChip> chip : map.GetChips(area)) {
    const Point inside{chip->ax_ - area.x, chip->ay_ - area.y};
    const bool door = Lib::CheckLength(doors, inside.x, inside.y) && doors[inside.y][inside.x] != 0;
    if (door || chip->IsWalkRoute()) cells.push_back(chip);
  }
  return cells;
}

// Picks the cell to walk to. A building that is not a visit chip is entered at the chip passed in.
// Otherwise the cell under the visit place is preferred, if it is an entry cell, and a random
// entry cell is the fallback.
MapChip& ChooseEntry(const Map& map, MapChip& chip, int visitIndex) {
  const Ptr<Building> building = chip.GetBuilding();
  if (!building || !building->GetModel()->IsVisitChip()) return chip;

  const ChipList cells = EntryCells(map, *building);
  if (cells.empty()) return chip;

  const Point place = building->GetVisitPos(visitIndex);
  const Ptr<MapChip> underPlace = map.GetUnderChip(place.x, place.y);
  return cells.Contains(underPlace) ? *underPlace : *Lib::Random(cells);
}

Ptr<Building> BuildingAt(const Map& map, int ax, int ay) {
  const Ptr<MapChip> chip = map.GetMapChip(ax, ay);
  return chip ? chip->GetBuilding() : nullptr;
}

// Lodgers change in the locker slots of day visitors, so a slot may be somebody else's just now.
void ReleaseSlot(Building& building, int index, const HumanCustomer& guest) {
  if (building.visitHuman_.HasIndex(index) && building.visitHuman_[index].get() == &guest) {
    building.visitHuman_[index] = nullptr;
  }
}

// A wanted slot that exists is taken or refused, with no search for another one. Only an index
// outside the list, such as -1, leads to the search, which tries the slots in random order. -1
// means that nothing is free.
int FindFreeSlot(const Building& building, int wanted) {
  const auto& slots = building.visitHuman_;
  if (slots.HasIndex(wanted)) return slots[wanted] ? -1 : wanted;
  for (const int index : Lib::GetRandTable(slots.Length())) {
    if (!slots[index]) return index;
  }
  return -1;
}

// The instructor's first command must be the wait, so a school whose instructor is busy with
// something else turns newcomers away even when it has room.
bool TakesPupils(const Building& school) {
  return !school.IsFullHouse() && school.instructor_ &&
         school.instructor_->GetFirstScriptID() == SCR_INSTRUCTOR_WAIT;
}

void FetchBelongings(HumanCustomer& guest) {
  const Ptr<MapChip> room = guest.GetBaseChip();
  // The flags add up: a day visitor in rented gear (4) whose bag is still stored (8) queues a
  // single visit with 12.
  int locker = guest.IsWearingEquip() ? HumanCustomer::LOCKER_TAKE_OFF : 0;
  if (!guest.lodging_ && guest.bag_ == -1 && room) locker |= HumanCustomer::LOCKER_BAG_OUT;
  if (locker != 0) guest.AddCommandTakeOffWear(locker);

  // The locker is given up with the bag; a day visitor who has that in hand needs it no longer.
  if (!guest.lodging_ && guest.bag_ != -1) guest.ClearBedRoom();

  // After ForceGoHome this finds no room, because ClearBedRoom has already handed over the bag and
  // reset the room fields. BuildMoveCancel keeps the room, so there the lodger still walks back to
  // it.
  if (guest.lodging_ && room && room->GetBuilding()->bedRoomBag_.HasIndex(guest.roomBedIndex_)) {
    guest.GoBedRoom(guest.roomAx_, guest.roomAy_, guest.roomID_, HumanCustomer::BED_ROOM_GO_HOME);
  }
}

}  // namespace

// The entry cell only decides where the walk ends. The model id is read from the building of the
// chip passed in, so that chip must belong to one.
void HumanCustomer::GoBuild(MapChip& chip, int visitIndex, int locker) {
  const MapChip& entry = ChooseEntry(*map_, chip, visitIndex);
  AddCommandGoBuild(entry.ax_, entry.ay_, chip.building_->GetModel()->id_, visitIndex, -1, locker);
}

void HumanCustomer::GoBuild(int ax, int ay, int modelID, int visitIndex, int bedRoom,
                            int lockerRoom) {
  AddCommandGoBuild(ax, ay, modelID, visitIndex, bedRoom, lockerRoom);
}

// The guest's locker number doubles as the visit index, which makes FindFreeSlot insist on that
// very slot.
void HumanCustomer::GoLocker(MapChip& chip, int locker) {
  GoBuild(chip, roomBedIndex_, locker);
}

// The last argument is a purpose such as BED_ROOM_GO_HOME, not the number of a bed; that stays in
// roomBedIndex_.
void HumanCustomer::GoBedRoom(int ax, int ay, int modelID, int bedRoom) {
  AddCommandGoBuild(ax, ay, modelID, -1, bedRoom, -1);
}

// Claims a visitor slot. False has two meanings: either the trip was given up and the commands for
// leaving are already queued, or no slot is free at the moment and the guest keeps its
// destination.
bool HumanCustomer::ArriveVisitQueue(Ptr<MapChip> chip, int visitIndex) {
  const Ptr<Building> building = chip ? chip->GetBuilding() : nullptr;
  if (!building || building->visitHuman_.empty()) {
    ForceGoHome(GO_HOME_TYPE_NORMAL);
    return false;
  }

  // The only visitor that a facility can hold stays at the head of its queue.
  if (building->visitHuman_.Length() >= 2) buildQueueIndex_ = -1;
  if (building->GetModel()->IsSchool() && !TakesPupils(*building)) {
    BuildMoveCancel();
    return false;
  }

  const int index = FindFreeSlot(*building, visitIndex);
  if (index == -1) return false;
  // The slot and visitBuildIndex_ have to be set together, since ClearVisitBuild finds the slot
  // again through that index.
  building->visitHuman_[index] = Self();
  visitBuildIndex_ = index;
  return true;
}

// Gives the highest queue place among guests bound for the same building, or -1 if none has one;
// places 0, 1 and 2 give 2. At a hotel lobby, lodgers and day visitors form separate queues, so
// only the guest's own kind counts.
int HumanCustomer::GetVisitBuildLastQueueIndex(Ptr<ChipModel> model) const {
  const bool twoQueues = model && model->IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_LOBBY});
  int last = -1;
  for (const HumanCustomer& other : Guests()) {
    if (other.buildAx_ != buildAx_ || other.buildAy_ != buildAy_) continue;
    if (other.buildID_ != buildID_ || other.map_ != map_) continue;
    if (!twoQueues || other.lodging_ == lodging_) last = std::max(last, other.buildQueueIndex_);
  }
  return last;
}

void HumanCustomer::ClearVisitBuild() {
  // The slot is found through the coordinates and index that are wiped below, so it must be
  // released first.
  if (const Ptr<Building> building = BuildingAt(*map_, buildAx_, buildAy_)) {
    ReleaseSlot(*building, visitBuildIndex_, *this);
  }
  buildID_ = buildAx_ = buildAy_ = -1;
  buildQueueIndex_ = buildQueueDir_ = visitBuildIndex_ = -1;
}

void HumanCustomer::SetRoomInfo(int modelID, int ax, int ay) {
  roomID_ = modelID;
  roomAx_ = ax;
  roomAy_ = ay;
}

// Gives up the bed or locker and puts the stored bag straight into the guest's hand, without a
// walk. Each store is emptied as it is read, and a stored -1 leaves bag_ as it was.
void HumanCustomer::ClearBedRoom() {
  if (const Ptr<Building> room = BuildingAt(*map_, roomAx_, roomAy_)) {
    ReleaseSlot(*room, roomBedIndex_, *this);

    int stored = -1;
    if (room->bedRoomBag_.HasIndex(roomBedIndex_)) {
      stored = std::exchange(room->bedRoomBag_[roomBedIndex_], -1);
    }
    if (room->locker_.HasIndex(roomBedIndex_)) {
      stored = std::exchange(room->locker_[roomBedIndex_], {}).bag;
    }
    if (stored != -1) bag_ = stored;
  }
  SetRoomInfo(-1, -1, -1);
  roomBedIndex_ = -1;
}

// Appends the way out in order: belongings, entrance, a random arrival cell, removal. It does not
// empty the queue, so callers that break something off run AbandonCommands first.
void HumanCustomer::GoHome() {
  inWater_ = Lib::NO;
  nudeFlag_ = Lib::NO;
  food_.reset();
  goods_.reset();
  hide_ = 1;
  ChangeState(STATE_NORMAL);

  FetchBelongings(*this);
  WalkToEntrance(false);
  AddCommandMoveRoute(Lib::Random(Lib::Random(map_->appearPos_))->GetCellCenter());
  AddCommandRemove();
}

void HumanCustomer::AbandonCommands() {
  ClearScript();
  subScript_.RemoveAllElements();
  // This leaves an empty plan rather than none, because none would ask for a new run to be
  // planned.
  skiNode_.emplace();
  jumpEvent_.reset();
  skiSpeed_ = 0;
  if (state_ != STATE_NORMAL) ChangeState(STATE_NORMAL);
}

// The releases come first, while the fields still say what is held. AbandonCommands must precede
// the last branch, or it would wipe the commands queued there.
void HumanCustomer::ForceGoHome(int type) {
  if (type == GO_HOME_TYPE_CONGESTION) ++Resort().count_[Player::COUNT_CONGESTION];
  reserve_ = false;
  ClearLiftState();
  BreakOffStay(*this);
  ClearVisitBuild();
  ClearHiking();
  ClearBedRoom();
  AbandonCommands();

  if (school_) {
    ReturnToSchool();
  } else {
    GoHome();
  }
}

void HumanCustomer::BuildMoveCancel() {
  reserve_ = false;
  ClearVisitBuild();
  AbandonCommands();
  GoHome();
}

// The post is an offset from the school's own position, chosen by the school's point slot. school_
// must be set.
void HumanCustomer::ReturnToSchool() {
  const ChipModel::VisitPoint post =
      school_->GetModel()->instructorPoint_[school_->GetPointSlot()][0];
  WalkToEntrance(true);
  AddCommandMoveRoute(school_->x_ + post.x, school_->y_ + post.y);
  AddCommandRotate(post.dir);
}

// Remembered coordinates may outlive their building, so the chip is returned only if a finished
// building of the same model stands there.
Ptr<MapChip> HumanCustomer::GetActChip(Ptr<Map> map, int modelID, int ax, int ay) {
  const Ptr<Building> building = BuildingAt(*map, ax, ay);
  if (!building || !building->IsFinished() || building->modelID_ != modelID) return nullptr;
  return map->GetMapChip(ax, ay);
}

Ptr<MapChip> HumanCustomer::GetBaseChip() const {
  return GetActChip(map_, roomID_, roomAx_, roomAy_);
}

Ptr<MapChip> HumanCustomer::GetLockerChip() const {
  return lodging_ ? nullptr : GetBaseChip();
}

Ptr<MapChip> HumanCustomer::GetVisitBuildChip() const {
  return GetActChip(map_, buildID_, buildAx_, buildAy_);
}

Ptr<HumanCustomer> HumanCustomer::GetInstructor() const {
  const Ptr<MapChip> chip = GetVisitBuildChip();
  return chip ? chip->GetBuilding()->instructor_.get() : nullptr;
}

bool HumanCustomer::IsStudent() const {
  return GetInstructor() != nullptr;
}

bool HumanCustomer::IsSchoolPlay() const {
  return school_ || IsStudent();
}

// A pupil takes the level from its instructor's school. Each side longer than one cell adds 1: 1x1
// gives 0, 2x1 gives 1, and 2x2 or larger gives 2.
int HumanCustomer::GetInstructorLv() const {
  const Ptr<Building> school = !school_ && IsStudent() ? GetInstructor()->school_ : school_;
  if (!school) return 0;
  return (school->GetModel()->height_ > 1 ? 1 : 0) + (school->GetModel()->width_ > 1 ? 1 : 0);
}

}  // namespace game
