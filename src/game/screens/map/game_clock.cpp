// The resort's clock, and what happens when an hour, a month, a season or a year turns.

#include "framework/io/property.h"
#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/sponsor.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/event_ids.h"
#include "game/map/map.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int ERR_FUNC_CLOCK = 10;
constexpr int MONTHS_PER_YEAR = 12;
constexpr int BUS_HOUR = 1;

// What has turned in one advance of the clock.
struct ClockChange {
  // Each flag says that the value differs between the start and the end of the advance, not how
  // often it turned.
  bool hour = false;
  bool timeZone = false;
  bool month = false;
  bool season = false;
  bool year = false;
};

// The year turns when the ski season begins.
ClockChange AdvanceClock(int add) {
  Array<int>& clock = App().save_->ints;
  // The old values must be read before the seconds are added, since GetHour reads the running
  // clock.
  const int oldHour = AppData::GetHour();
  const int oldMonth = clock[SAVEI_MONTH];
  const int oldYear = clock[SAVEI_YEAR];

  // The seconds are added once, and the loop then carries over one month at a time, so that an
  // advance longer than a month still passes through each month and finds the start of the ski
  // season.
  for (clock[SAVEI_SEC] += add; clock[SAVEI_SEC] >= SECONDS_PER_MONTH;) {
    const bool wasSkiSeason = AppData::IsSkiSeason();
    clock[SAVEI_SEC] -= SECONDS_PER_MONTH;
    // Months run from 1 to 12: 5 % 12 + 1 gives 6, and 12 % 12 + 1 gives 1.
    clock[SAVEI_MONTH] = clock[SAVEI_MONTH] % MONTHS_PER_YEAR + 1;
    // The test needs the season on both sides of the month's turn, so the year rises in the first
    // ski month only and not at the step from month 12 to 1.
    if (!wasSkiSeason && AppData::IsSkiSeason()) clock[SAVEI_YEAR]++;
  }

  return {.hour = AppData::GetHour() != oldHour,
          .timeZone = AppData::GetTimeZone() != AppData::GetTimeZone(oldHour),
          .month = clock[SAVEI_MONTH] != oldMonth,
          .season = AppData::GetSeason() != AppData::GetSeason(oldMonth),
          .year = clock[SAVEI_YEAR] != oldYear};
}

// This only counts; the end is noticed by FindFinishedResearch at the start of a later frame.
void AdvanceResearch(int add) {
  for (const auto& research : App().inventionList_) {
    if (research->IsExe()) research->exeTime_ += add;
  }
}

void CoolFever(int add) {
  int& fever = Resort().state_[Player::STATE_FEVER];
  // The value stops at zero: 10 less a step of 19 gives 0, not -9.
  fever = std::max(0, fever - add);
}

// Called once for each turn of the hour, so both counters hold hours. The list may have empty
// slots.
void AgeFacilityModels() {
  for (const auto& model : App().chipModelList_) {
    if (!model) continue;
    if (model->IsFound()) model->buildEventTime_++;
    if (model->buildOk_) model->buildTotalTime_++;
  }
}

void RunDownContracts(GameForm& screen) {
  Array<Ptr<Sponsor>> ended;
  for (const auto& sponsor : App().sponsorList_) {
    if (!sponsor->IsContract()) continue;

    // The contract is processed before its count falls, so its last hour is still served.
    // startMonth_ drops by one each hour here: a value of 3 gives three more calls, and the third
    // puts the sponsor on the list.
    sponsor->OneHourProcess(screen);
    sponsor->startMonth_ = std::max(0, sponsor->startMonth_ - 1);
    if (sponsor->startMonth_ == 0) ended.push_back(sponsor);
  }
  // Contracts that end in the same hour share one screen, which is opened after the loop.
  if (!ended.empty()) screen.Push(SubForm::CreateContractEndSort(std::move(ended)));
}

void RunHourlyActions(GameForm& screen, const ClockChange& change) {
  Map& map = GameForm::GetMap();
  AgeFacilityModels();
  for (const auto& building : map.buildAll_) building->UpdateHarvest();
  if (change.timeZone) map.UpdataMapInfo();
  // The caller comes here only when the hour has turned, so the buses are added once as the clock
  // reaches 1 and not in every step of that hour.
  if (AppData::GetHour() == BUS_HOUR) Resort().AddBus();
  RunDownContracts(screen);
}

void CollectHarvests(const Map& map) {
  bool delivered = false;
  // MonthHarvest must stand on the left: with delivered first, the || would skip the harvest of
  // every building after the first that delivered.
  for (const auto& building : map.buildAll_) delivered = building->MonthHarvest() || delivered;
  if (delivered) App().AddPopup(LT("从设施回收了资源"));
}

void MentionSummerSkiing(GameForm& screen, const Map& map) {
  const BuildingList& rentals = map.GetRoomBuild(ChipModel::HOTEL_BUILD_TYPE_RENTAL);
  // The clock has already moved, so this asks about the new month. The empty list must be ruled
  // out before one is drawn at random, and the rental drawn needs at least one clerk.
  if (AppData::IsWinter() || rentals.empty()) return;
  screen.AddCommandToObject(*Lib::Random(rentals)->clerks_[0], EV_SUMMER_SKI, "");
}

void RestockShops(const Map& map) {
  for (const auto& building : map.hotelBuild_) {
    for (Array<int>& age : building->guestNum_) age.Fill(0);
    building->ResetShopInfo();
  }
}

// The running costs are the first expense of the new month.
void CloseMonthlyBooks(Map& map) {
  Player& resort = Resort();
  // The profit has to be read before InitMoneyTable starts the new month's table.
  const int64_t profit = resort.GetMonthProfit();
  // The guest counts move down one place. With 120 this month and 90 in the one before, guests
  // becomes 120 and oldGuests 90, and the counters are left at 0 and 120.
  const int guests = std::exchange(resort.count_[Player::COUNT_MONTH_GUEST], 0);
  const int oldGuests = std::exchange(resort.count_[Player::COUNT_OLD_MONTH_GUEST], guests);
  resort.count_[Player::COUNT_FALL_DOWN] = 0;
  resort.count_[Player::COUNT_CONGESTION] = 0;
  resort.InitMoneyTable(true);

  const int cost = map.GetRunningCost().total;
  // The cost is booked after the table was reset, or it would be wiped out. It is negative here
  // but positive in the report: a total of 500 is booked as -500.
  resort.AddMoney(Player::MONEY_TYPE_RUNNING, -cost);
  resort.CreateMonthlyReport(profit, oldGuests, guests, cost);
}

void CloseMonth(GameForm& screen) {
  Map& map = GameForm::GetMap();
  CollectHarvests(map);
  MentionSummerSkiing(screen, map);
  for (const auto& tournament : App().rallyDataList_) {
    if (tournament->entrantWait_ == 0) tournament->entrantWait_ = 1;
  }

  RestockShops(map);
  CloseMonthlyBooks(map);
  // Only a request: the month is not fully closed yet, and saving here would miss the scores
  // below.
  screen.reserveSave_ = true;

  // The old scores must be kept before UpdataMapInfo works out new ones, and the effect comes last
  // because it shows the change between the two.
  map.SaveOldScore();
  map.UpdataMapInfo();
  map.CreateScoreEffect();
}

void CloseYear() {
  Resort().count_[Player::COUNT_YEAR_GUEST] = 0;
  Resort().InitMoneyTable(false);
}

}  // namespace

void GameForm::ProgressTime(int add) {
  errFunc_ = ERR_FUNC_CLOCK;
  const ClockChange change = AdvanceClock(add);
  // The season's resources are loaded first, and the ground is then marked for redrawing, since it
  // was drawn for the old season.
  if (change.season) {
    App().LoadSeason(AppData::GetSeason());
    ResetOffscreen();
  }
  // Before anything is booked or scored, which would go into the closed season's record.
  if (change.season && AppData::IsSkiSeason()) Resort().OpenSeason();

  AdvanceResearch(add);
  CoolFever(add);
  // This runs in every step; the flags tell it whether an hour or a month has turned.
  Resort().Process(AppData::GetHour(), change.hour, change.month);

  if (change.hour) RunHourlyActions(*this, change);
  // The new year's books are opened first, so that they hold its first month's running costs.
  if (change.year) CloseYear();
  if (change.month) CloseMonth(*this);
  // The form is pushed after the month is closed, and _update then finds the map covered and ends
  // the frame's steps.
  if (change.season && AppData::GetSeason() == SEASON_SPRING) {
    Push(MakeShared<SubForm>(SubForm::TYPE_SEASON_END));
  }
}

}  // namespace game
