// What a guest with nothing to do decides on next.

#include "game/actors/actor_tools.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/ski.h"
#include "game/data/people/balloon_data.h"
#include "game/data/people/customer.h"
#include "game/data/story/event_data.h"
#include "game/ids/event_ids.h"
#include "game/ids/flag_ids.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/state/player.h"

namespace game {
namespace {

constexpr int LITTLE_MONEY = 1000;
// The count must exceed this, so the event runs when the 21st different guest is noted.
constexpr int BROKE_GUESTS_BEFORE_ATM_EVENT = 20;
constexpr int SHOP_VISITS_A_DAY = 6;
constexpr int HOURS_NEEDED_TO_SKI = 3;
constexpr int MIN_CHOICE_PERCENT = 10;
constexpr int MAX_CHOICE_PERCENT = 75;

struct Candidate {
  Ptr<Building> building;
  float score = 0;
};

// A hike needs a season other than winter, a one in four chance and a guest who has not hiked yet.
// The count set here also makes GoSkiing refuse this guest from now on.
bool GoHiking(HumanCustomer& guest) {
  if (AppData::IsWinter() || !Chance(25) || guest.hikingCount_ != 0) return false;
  guest.hikingCount_ = 1;
  guest.AddCommandHikingPreparation();
  return true;
}

bool PutRucksackAway(HumanCustomer& guest) {
  if (!guest.IsWearingRuck()) return false;
  guest.AddCommandGoSkiPreparationBuild(ChipModel::HOTEL_BUILD_TYPE_LOCKER,
                                        HumanCustomer::LOCKER_RUCK_OUT);
  return true;
}

bool GoSkiing(HumanCustomer& guest) {
  if (!guest.CheckPlaySki() || guest.hikingCount_ != 0) return false;
  if (Chance(50)) {
    constexpr FixedArray REMARKS{BalloonData::ID_SUBEROU, BalloonData::ID_SUBERINI_IKOU};
    guest.SetFukidashi(Lib::Random(REMARKS), HumanCustomer::FUKIDASHI_TIME);
  }
  guest.AddCommandPlaySkiPreparation();
  return true;
}

// Once enough guests have run short, the story suggests a cash machine.
void NoteLackOfCashMachine(const HumanCustomer& guest) {
  EventData& event = *App().eventList_[EV_GET_ATM];
  if (event.CheckEvent()) return;

  // The list belongs to the resort and holds guest ids without repeats, so one poor guest who
  // decides many times is counted once.
  Array<int>& broke = Resort().fewMoneyCustomer_;
  if (!broke.Contains(guest.id_)) {
    broke.push_back(guest.id_);
    Lib::Log(fmt::format("[ few count={} ]", broke.size()));
  }
  if (broke.Length() > BROKE_GUESTS_BEFORE_ATM_EVENT) event.ExeEvent();
}

// Applies to guests with 1000 or less who are interested in skiing. Without a machine the shortage
// is noted and false is returned, so the later rules still get their turn.
bool FetchMoney(HumanCustomer& guest) {
  if (guest.money_ > LITTLE_MONEY || !guest.playSkiInterest_) return false;

  const BuildingList& machines = guest.map_->GetRoomBuild(ChipModel::HOTEL_BUILD_TYPE_ATM);
  if (machines.empty()) {
    NoteLackOfCashMachine(guest);
    return false;
  }
  // A guest who never carries more than a little would otherwise go back for ever.
  if (guest.money_ >= guest.GetMoneyMax()) return false;
  guest.GoBuild(*Lib::Random(machines)->parent_, -1, 0);
  return true;
}

// Turns what is missing into a chance: a guest with hunger at 30 percent looks for food with a
// chance of 70 percent. The needs are tried in random order so that none is favoured, and when
// ChoiceBuild finds nothing the next need gets its turn.
bool SeeToNeeds(HumanCustomer& guest) {
  // In the order of ChipModel::HealType.
  const FixedArray urge{100 - guest.GetPhysicalRatio(), 100 - guest.GetHungryRatio(),
                        100 - guest.GetWaterRatio()};
  for (const int need : Lib::GetRandTable(urge.Length())) {
    if (Chance(urge[need]) && guest.ChoiceBuild(guest.map_->hotelHealTypes_[need])) return true;
  }
  return false;
}

// Schools interest guests with skis. Waiting places interest anyone outside winter, but in winter
// just those with equipment.
bool IsOfInterest(const HumanCustomer& guest, const ChipModel& model) {
  if (model.IsSchool()) return guest.equip_[Ski::TYPE_SKI] != -1;
  if (model.IsWaitingPlace()) return !AppData::IsWinter() || guest.IsEquipRental();
  return model.IsInterestChip(true);
}

bool FollowInterest(HumanCustomer& guest) {
  BuildingList buildings;
  for (const Shared<Building>& building : guest.map_->hotelBuild_) {
    if (IsOfInterest(guest, *building->GetModel())) buildings.push_back(building);
  }
  return guest.ChoiceBuild(buildings);
}

// Reached when no rule applied: guests with lodging go to sleep in their room, the others leave.
void CallItADay(HumanCustomer& guest) {
  if (guest.lodging_) {
    guest.GoBedRoom(guest.roomAx_, guest.roomAy_, guest.roomID_, HumanCustomer::BED_ROOM_SLEEP);
    return;
  }
  guest.SetFukidashiRnd(BalloonData::ID_KAEROU, 50);
  guest.GoHome();
}

// Counts visits rather than different shops, so six entries for shop buildings in the history are
// enough.
bool HasShoppedEnough(const HumanCustomer& guest) {
  return std::ranges::count_if(guest.visitBuildHistory_, [](const VisitRecord& visit) {
           return App().chipModelList_[visit.modelID]->IsShopBuild();
         }) >= SHOP_VISITS_A_DAY;
}

// History is compared by model, so having visited one building rules out others of the same model
// too. The guest must also be able to pay the fee in full.
bool CanVisit(const HumanCustomer& guest, const Building& building) {
  const auto sameModel = [&](const VisitRecord& visit) {
    return visit.modelID == building.modelID_;
  };
  return !building.noWay_ && building.IsShopStockOk() && guest.money_ >= building.GetVisitFee(-1) &&
         std::ranges::none_of(guest.visitBuildHistory_, sameModel);
}

// Appeal falls with the distance from the guest's room; meeting places draw from anywhere.
std::optional<Candidate> Rate(const HumanCustomer& guest, Building& building) {
  const ChipModel& model = *building.GetModel();
  int weight = 0;
  int distance = 1;
  // Meeting places keep distance at 1 and are weighted by size: 2 by 2 cells give 4 * 20 - 10 =
  // 70. A full one keeps weight 0 and is dropped below.
  if (model.IsSchool() || model.IsWaitingPlace()) {
    if (!building.IsFullHouse()) weight = (model.width_ + model.height_) * 20 - 10;
  } else {
    weight = building.interest_[guest.GetModel()->age_][guest.GetModel()->gender_];
    // Distance is counted in cells along both axes and is at least 1, which also prevents a
    // division by zero. A guest without a base room rates buildings as if next door.
    if (const Ptr<MapChip> room = guest.GetBaseChip()) {
      distance =
          std::max(std::abs(building.ax_ - room->ax_) + std::abs(building.ay_ - room->ay_), 1);
    }
  }
  if (weight < 1) return std::nullopt;
  // A popularity of 50 leaves the weight unchanged. Weight 60 with popularity 100 at 4 cells gives
  // 60 * 100 / 50 / 4 = 30.
  return Candidate{&building, static_cast<float>(weight) * building.GetPopular() / 50 / distance};
}

}  // namespace

// Tries the rules in order and stops at the first that returns true, so a rule must return true
// exactly when it has given the guest something to do. The order is the priority: a rucksack is
// put away before skiing is considered, and needs come before mere interest.
void HumanCustomer::SelectBuild() {
  for (const auto rule :
       {GoHiking, PutRucksackAway, GoSkiing, FetchMoney, SeeToNeeds, FollowInterest}) {
    if (rule(*this)) return;
  }
  CallItADay(*this);
}

// Sends the guest to one building of the list and returns whether it did. Even with candidates the
// result can be false, since each may fail its roll; callers then go on to their next option.
bool HumanCustomer::ChoiceBuild(const Array<Shared<Building>>& orgList) {
  if (HasShoppedEnough(*this)) return false;

  Array<Candidate> candidates;
  for (const Shared<Building>& building : orgList) {
    if (!CanVisit(*this, *building)) continue;
    if (const std::optional<Candidate> rated = Rate(*this, *building)) candidates.push_back(*rated);
  }
  if (candidates.empty()) return false;
  // The best score has to be in front, because the percentages below are measured against it.
  Lib::Sort(true, candidates, [](const Candidate& candidate) { return candidate.score; });

  // Candidates are rolled for in random order, so a weaker one can win before the best is tried.
  // With a best score of 60, a score of 30 gets 50 percent; the best itself is held to 75 and a
  // very poor one raised to 10.
  for (const int index : Lib::GetRandTable(candidates.Length())) {
    const int percentOfBest = ToInt(candidates[index].score / candidates.front().score * 100);
    if (!Chance(std::clamp(percentOfBest, MIN_CHOICE_PERCENT, MAX_CHOICE_PERCENT))) continue;
    GoBuild(*candidates[index].building->parent_, -1, 0);
    return true;
  }
  return false;
}

// Needs interest, a base room, enough food and water, and skiing turns left. Unless night skiing
// is open, neither the present hour nor the one three hours ahead may be night, so that a run
// started now can finish.
bool HumanCustomer::CheckPlaySki() const {
  if (!playSkiInterest_ || !GetBaseChip() || IsFewPhysical() || playSkiCount_ < 1) return false;
  if (Resort().CheckEventFlag(FLAG_OPEN_NIGHT)) return true;
  return AppData::GetTimeZone() != TIMEZONE_NIGHT &&
         AppData::GetTimeZone(AppData::GetHour() + HOURS_NEEDED_TO_SKI) != TIMEZONE_NIGHT;
}

// Having little money does not count while the map has a cash machine, since the guest can fetch
// more.
bool HumanCustomer::IsFewMoney() const {
  return money_ <= LITTLE_MONEY && map_->GetRoomBuild(ChipModel::HOTEL_BUILD_TYPE_ATM).empty();
}

}  // namespace game
