// The frame of every visit: walk in, stay as the kind of facility asks, walk out.

#include "game/actors/commands/visits/visit.h"

#include "game/actors/actor_tools.h"
#include "game/data/goods/ski.h"
#include "game/data/people/balloon_data.h"
#include "game/data/people/customer.h"
#include "game/ids/people/clerk.h"
#include "game/map/map_chip.h"
#include "game/state/player.h"

namespace game {

using namespace slot::visit;

namespace {

// Clerk 0 serves every slot, except in a lobby, where the slots other than RECEPTION belong to
// clerk 2. The result is null where the building has no clerk at that index.
Ptr<BuildingClerk> ClerkOfSlot(const Building& building, int place) {
  constexpr int CHECK_OUT_CLERK = 2;
  const bool checkOut = building.GetModel()->IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_LOBBY}) &&
                        place != slot::go_lobby::RECEPTION;
  const int index = checkOut ? CHECK_OUT_CLERK : 0;
  return building.clerks_.HasIndex(index) ? building.clerks_[index].get() : nullptr;
}

// A locker room counts a day visitor once, when it brings its bag.
bool CountsAsVisitor(const Visit& visit) {
  if (!visit.model.IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_LOCKER})) return true;
  return (visit.command[LOCKER] & HumanCustomer::LOCKER_BAG_IN) != 0 && visit.guest.GetLockerChip();
}

// Runs once per visit, as it ends by moving the phase on. The stock is checked first, so a guest
// that is turned away is neither counted nor reported to the sponsors.
Flow Enter(const Visit& visit) {
  auto& [guest, command, building, model] = visit;
  if (!building.IsShopStockOk()) return visit.Cancel();

  // Taken slots are all slots less the empty ones: with 4 slots of which 2 are empty, 2 are
  // present and the guest says hello.
  const int present = building.visitHuman_.Length() - building.GetVisitEmptyNum();
  if (model.IsWaitingPlace() && present >= 2) {
    guest.SetFukidashi(BalloonData::ID_KONNITIHA, HumanCustomer::FUKIDASHI_TIME);
  }
  if (CountsAsVisitor(visit)) CountVisitor(guest, building);
  Resort().AddContractSponsorBuildVisit(model);

  const Point entry = PlanWalkIn(guest, building, guest.visitBuildIndex_);
  // Kept in the command because WalkOut needs the same point as the goal of the way back.
  command[ENTRY_X] = entry.x;
  command[ENTRY_Y] = entry.y;
  command[PHASE] = WALKING_IN;
  return Flow::Again;
}

// FollowSubScript gives a Flow for as long as there is walking to do, and nothing once the guest
// has arrived. Frame and cycles then start from 0, which UseFacility relies on to recognise the
// beginning of the stay.
Flow WalkIn(const Visit& visit) {
  if (const std::optional<Flow> walking = FollowSubScript(visit.guest)) return *walking;
  visit.guest.dir_ = visit.building.GetVisitDir(visit.guest.visitBuildIndex_);
  visit.guest.frame_ = 0;
  visit.Cycles() = 0;
  visit.command[PHASE] = STAYING;
  return Flow::Again;
}

// Called again on each step of the stay; the functions it picks find their place through the
// sub-step and the counters in the command. Salon and photo studio are tested before the switch,
// so for them the hotel type is not looked at.
Flow Stay(const Visit& visit) {
  if (!visit.model.IsVisitChip()) return visit.Leave(Flow::Again);
  if (visit.model.IsEste()) return StayAtSalon(visit);
  if (visit.model.IsShootingRoom()) return StayAtPhotoStudio(visit);

  switch (visit.model.buildHotelType_) {
    case ChipModel::HOTEL_BUILD_TYPE_LOBBY: return StayAtLobby(visit);
    case ChipModel::HOTEL_BUILD_TYPE_TICKET: return StayAtTicketGate(visit);
    case ChipModel::HOTEL_BUILD_TYPE_RENTAL: return StayAtRentalShop(visit);
    case ChipModel::HOTEL_BUILD_TYPE_LOCKER: return StayAtLockers(visit);
    case ChipModel::HOTEL_BUILD_TYPE_ATM: return StayAtCashMachine(visit);
    case ChipModel::HOTEL_BUILD_TYPE_RESTAURANT: return StayAtRestaurant(visit);
    case ChipModel::HOTEL_BUILD_TYPE_TABLE: return StayAtTable(visit);
    case ChipModel::HOTEL_BUILD_TYPE_GYM: return StayAtGym(visit);
    case ChipModel::HOTEL_BUILD_TYPE_GOODS: return StayAtGoodsShop(visit);
    case ChipModel::HOTEL_BUILD_TYPE_WAITING: return StayAtMeetingPoint(visit);
    case ChipModel::HOTEL_BUILD_TYPE_SCHOOL:
      // Until the instructor takes the guest along.
      visit.PlayPastime();
      return Flow::Wait;
    default: return visit.model.IsShopBuild() ? StayAtPastime(visit) : visit.Leave(Flow::Again);
  }
}

}  // namespace

// The locker value is a set of flags; CountsAsVisitor tests it for LOCKER_BAG_IN.
void HumanCustomer::AddCommandVisitBuild(int locker) {
  Command command = BlankCommand(SCR_VISIT_BUILD, LENGTH);
  command[LOCKER] = locker;
  AddCommand(std::move(command));
}

void HumanCustomer::AddCommandSubScript() {
  AddCommand({SCR_SUB_SCRIPT});
}

void HumanCustomer::InsertCommandSubScript() {
  InsertCommand({SCR_SUB_SCRIPT});
}

// Covers walks that are a command of their own, such as the way out queued by WalkOut. Once
// nothing is left to follow, the command is done.
Flow RunSubScript(HumanCustomer& guest, Command& /*command*/) {
  return FollowSubScript(guest).value_or(Flow::DoneAndWait);
}

// The phases run in the order of the cases: Enter, WalkIn and Leave each set the next one, and
// WalkOut removes the command. The building is looked up afresh on every call, and a guest whose
// chip is gone has its move cancelled.
Flow RunVisit(HumanCustomer& guest, Command& command) {
  const Ptr<MapChip> chip = guest.GetVisitBuildChip();
  if (!chip) {
    guest.BuildMoveCancel();
    return Flow::Wait;
  }

  Building& building = *chip->GetBuilding();
  const Visit visit{guest, command, building, *building.GetModel()};
  switch (command[PHASE]) {
    case ENTERING: return Enter(visit);
    case WALKING_IN: return WalkIn(visit);
    case STAYING: return Stay(visit);
    case LEAVING: visit.WalkOut(); return Flow::Again;
    default: return Flow::Wait;
  }
}

// Clears what a stay has left in the building and does not change the guest. Clerk, running model
// and chair are those of the guest's slot, while beds and figures are reset throughout the
// building. A guest without a chip or a slot has nothing to clear.
void BreakOffStay(const HumanCustomer& guest) {
  const Ptr<MapChip> chip = guest.GetVisitBuildChip();
  const int place = guest.visitBuildIndex_;
  if (!chip || place == -1) return;

  Building& building = *chip->GetBuilding();
  PoseClerk(ClerkOfSlot(building, place), RESCLERK_SEB_IDLE);
  if (building.running_.HasIndex(place)) building.running_[place]->modelID_ = -1;
  for (const auto& bed : building.esteBed_) bed->customerID_ = -1;
  for (const auto& figure : building.shooting_) figure->Reset();
  if (const Ptr<BuildingChair> chair = building.GetChair(place)) {
    chair->human_ = nullptr;
    chair->frame_ = chair->addX_ = chair->addY_ = 0;
  }
}

// The restart of the counters matters to the stays: PayForGoods, for one, charges on the step that
// counts 1.
Flow Visit::GoTo(int subStep, Flow flow) const {
  command[SUB_STEP] = subStep;
  Steps() = 0;
  Cycles() = 0;
  return flow;
}

// Only marks the visit as over. The slot is kept until RunVisit next handles the command and calls
// WalkOut.
Flow Visit::Leave(Flow flow) const {
  command[PHASE] = LEAVING;
  return flow;
}

Flow Visit::Cancel() const {
  guest.BuildMoveCancel();
  return Flow::Wait;
}

void Visit::WalkOut() const {
  // The chair is found through the slot index, so it has to be freed before ClearVisitBuild gives
  // the slot up.
  if (const Ptr<BuildingChair> chair = building.GetChair(guest.visitBuildIndex_)) {
    chair->human_ = nullptr;
  }
  guest.hide_ = 1;
  guest.ClearVisitBuild();
  guest.RemoveFirstScript();

  const Point here = guest.GetPosition();
  building.AddBuildInMove(guest, here.x, here.y, command[ENTRY_X], command[ENTRY_Y]);
  guest.InsertCommandSubScript();
}

// Without an animation the guest's pose and frame stay as they are and the result is false, so a
// caller must not wait for a round to finish.
bool Visit::PlayPastime() const {
  if (Pastime() == -1) return false;
  guest.overwriteSeb_ = Pastime();
  return CycleFrame(guest.frame_, building.GetVisitSebMaxFrame(guest.visitBuildIndex_));
}

// Cycles counts steps where there is no animation, and finished rounds where there is one: with
// moveNum_ at 3, the third round ends the use. The remark comes at the very start, before
// PlayPastime moves the frame on.
bool Visit::UseFacility() const {
  if (Pastime() == -1) return ++Cycles() >= PAUSE;
  if (Cycles() == 0 && guest.frame_ == 0) Remark();
  return PlayPastime() && ++Cycles() >= model.moveNum_;
}

void Visit::HoldPose(int seb) const {
  guest.overwriteSeb_ = seb;
  guest.frame_ = 0;
}

void Visit::Remark() const {
  guest.SetFukidashiRnd(model.moveBalloon_, 50);
}

Ptr<BuildingClerk> Visit::Clerk() const {
  return ClerkOfSlot(building, guest.visitBuildIndex_);
}

void Visit::EarnInterest(int seb) const {
  guest.InsertCommandAddInterest(seb, building.GetInterest(guest));
}

void Visit::EarnCharm(int seb) const {
  guest.InsertCommandGetExp(Ski::PARAM_CHARM, building.GetCharmExp(guest), seb);
}

// Each call restarts the pose at frame 0. The pass index is reset only when nothing is handed
// over, so a clerk passing something keeps its progress.
void PoseClerk(Ptr<BuildingClerk> clerk, int seb, int handsOver) {
  if (!clerk) return;
  clerk->seb_ = seb;
  clerk->frame_ = 0;
  clerk->passType_ = handsOver;
  if (handsOver == BuildingClerk::PASS_TYPE_NONE) clerk->passIndex_ = 0;
}

void PayFee(HumanCustomer& guest, Building& building, int foodID) {
  guest.UseMoney(building.GetVisitFee(foodID), true);
  building.SetSaleInfo(foodID, 0);
}

void CountVisitor(const HumanCustomer& guest, Building& building) {
  // An empty table means that no visitors are counted here; otherwise it is indexed by age and
  // then by gender.
  if (building.guestNum_.empty()) return;
  ++building.guestNum_[guest.GetModel()->age_][guest.GetModel()->gender_];
}

Point PlanWalkIn(HumanCustomer& guest, const Building& building, int slotIndex) {
  const Point here = guest.GetPosition();
  const Point place = building.GetVisitPos(slotIndex);
  building.AddBuildInMove(guest, here.x, here.y, place.x, place.y);
  // The first point exists only after AddBuildInMove has filled the sub-script. If the walk has no
  // points, the guest's present position serves as the door.
  return guest.GetSubScriptFirstPos(0).value_or(here);
}

}  // namespace game
