// Counts the player's progress once for each event step, so that conditions are cheap to test.
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/spot.h"
#include "game/data/goods/food.h"
#include "game/data/goods/pumpkin.h"
#include "game/data/people/customer.h"
#include "game/data/progress/achieve.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/event_data.h"
#include "game/data/tournaments/rally_data.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/state/player.h"

namespace game {
namespace {

// The test goes through std::invoke, so it may be a lambda, a member function such as
// &RallyData::IsWin or a data member such as &Spot::active_. Each row is dereferenced, so a table
// must not hold null entries.
template <class Row, class Test>
int CountRows(const Table<Row>& table, Test test) {
  return static_cast<int>(std::ranges::count_if(
      table, [&](const Shared<Row>& row) { return std::invoke(test, *row); }));
}

void CountTournaments(const AppData& app) {
  EventData::alreadyRallyClearNum_ = CountRows(app.rallyDataList_, &RallyData::IsWin);
  EventData::alreadyRallyAllClear_ =
      EventData::alreadyRallyClearNum_ == app.rallyDataList_.Length();
}

void CountSponsors(const AppData& app) {
  const int friends = CountRows(app.sponsorList_, &Sponsor::IsFriendPointMax);
  EventData::alreadySponsorNum_ = CountRows(app.sponsorList_, &Sponsor::IsFound);
  EventData::alreadySponsorFriendMaxNum_ = friends;
  EventData::alreadySponsorFriendMaxAll_ = friends == app.sponsorList_.Length();
}

void CountResearch(const AppData& app) {
  const Table<Invention>& projects = app.inventionList_;
  // A project is done once it has been carried out at least once; repeats do not raise the count.
  const auto isDone = [](const Invention& project) { return project.exeNum_ > 0; };

  // One found project is enough here, whether or not it has been carried out.
  EventData::alreadyInventionOk_ = CountRows(projects, &Invention::IsFound) > 0;
  EventData::alreadyInventionNum_ = CountRows(projects, isDone);
  EventData::alreadyInventionAll_ = EventData::alreadyInventionNum_ == projects.Length();
  EventData::alreadyHotelAddCount_ = CountRows(projects, [&](const Invention& project) {
    return isDone(project) && project.ExtendsHotel();
  });
}

void CountBuildings(const AppData& app) {
  // Sized and zeroed on each call, because the loops below only add. The first array is indexed by
  // model id, the other two by building type.
  EventData::alreadyAllModelNum_.assign(app.chipModelList_.size(), 0);
  EventData::alreadyHotelModelNum_.assign(ChipModel::HOTEL_BUILD_TYPE_END, 0);
  EventData::alreadyPisteModelNum_.assign(ChipModel::PISTE_BUILD_TYPE_END, 0);

  const Map& map = *Resort().GetCurrentMap();
  // Only the current map is counted. A hotel appears in two tallies: two hotels of model 7 and
  // type 1 add 2 to alreadyAllModelNum_[7] and 2 to alreadyHotelModelNum_[1].
  for (const BuildingList* list : {&map.entrance_, &map.hotelBuild_, &map.pisteBuild_}) {
    for (const auto& building : *list) EventData::alreadyAllModelNum_[building->modelID_]++;
  }
  for (const auto& building : map.hotelBuild_)
    EventData::alreadyHotelModelNum_[building->GetModel()->buildHotelType_]++;
  for (const auto& building : map.pisteBuild_)
    EventData::alreadyPisteModelNum_[building->GetModel()->buildPisteType_]++;
}

void NoteHour() {
  // Stores the current hour and hands back the one from the previous count in a single step.
  const int previous = std::exchange(EventData::alreadyMomenOldHour_, AppData::GetHour());
  // Going from 9 to 10 sets the flag, and another count at 10 clears it again. The first count
  // after a reset finds -1, which is not taken for a turn of the hour.
  EventData::alreadyMomen_ = previous != -1 && previous != EventData::alreadyMomenOldHour_;
}

void CountGuestKinds(const AppData& app) {
  const int found = CountRows(
      app.customerList_, [](const Customer& kind) { return kind.IsInUse() && kind.IsFound(); });
  EventData::alreadyCustomerFindNum_ = found;
  // Measured against the kinds in use, not the table's length, as the others are left out of found
  // too.
  EventData::alreadyCustomerFindAll_ = found == CountRows(app.customerList_, &Customer::IsInUse);
}

void CountAchievements(const AppData& app) {
  // Goals without a term are left out on both sides. With 20 goals that have one, 19 cleared are
  // enough for alreadyAchieveAll_.
  const int cleared = CountRows(
      app.achieveList_, [](const Achieve& goal) { return goal.HasTerm() && goal.IsCleared(); });
  EventData::alreadyAchieveNum_ = cleared;
  // The one that asks for all achievements cannot wait for itself.
  EventData::alreadyAchieveAll_ = cleared >= CountRows(app.achieveList_, &Achieve::HasTerm) - 1;
}

}  // namespace

// Call this once per event step, before testing conditions. NoteHour depends on the call before
// it, so a second call within the same hour would end the moment early; the other counts are made
// afresh each time.
void EventData::AlreadyTermCount() {
  const AppData& app = App();
  CountTournaments(app);
  CountSponsors(app);
  CountResearch(app);
  CountBuildings(app);
  NoteHour();
  CountGuestKinds(app);
  CountAchievements(app);

  // Food with an empty script is left out, even if its buildFind_ is set.
  alreadyFoodFindNum_ = CountRows(
      app.foodList_, [](const Food& food) { return !food.script_.empty() && food.buildFind_; });
  alreadyPumpkinOk_ = CountRows(app.pumpkinList_, &Pumpkin::IsLineup) > 0;
  alreadySpotMoveNum_ = CountRows(app.spotList_, &Spot::active_);
}

void EventData::ResetProgress() {
  // A new counter has to be added to this list, and a new flag to the next, or its value carries
  // over until the next count.
  for (int* count : {&alreadyRallyClearNum_, &alreadySponsorNum_, &alreadySponsorFriendMaxNum_,
                     &alreadyInventionNum_, &alreadyCustomerFindNum_, &alreadyAchieveNum_,
                     &alreadyFoodFindNum_, &alreadyHotelAddCount_, &alreadySpotMoveNum_}) {
    *count = 0;
  }
  for (bool* flag : {&alreadyRallyAllClear_, &alreadySponsorFriendMaxAll_, &alreadyInventionOk_,
                     &alreadyInventionAll_, &alreadyMomen_, &alreadyCustomerFindAll_,
                     &alreadyAchieveAll_, &alreadyPumpkinOk_}) {
    *flag = false;
  }
  alreadyAllModelNum_.Fill(0);
  alreadyHotelModelNum_.Fill(0);
  alreadyPisteModelNum_.Fill(0);
  // Marks the hour as unknown, so the first count of the next game does not compare with the last
  // game's hour.
  alreadyMomenOldHour_ = -1;
}

}  // namespace game
