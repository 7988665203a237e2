/*
 * Keeps a record of the current game year and prints it as one line when the year is over. Observe
 * refreshes the record from the resort's own books and, on seeing a new year, prints the old
 * record before starting another. AddTo prints the year still in progress and hands the run's
 * results to the report, so it belongs after the last Observe.
 */
#include "playtest/chronicle.h"

#include "game/core/app_data.h"
#include "game/data/story/event_data.h"
#include "game/ids/flag_ids.h"
#include "game/map/map.h"
#include "game/state/player.h"

namespace playtest {

using namespace game;

void Chronicle::Observe() {
  // Year number 0 stands for nothing observed yet, so the first call prints no line.
  if (year_.number != AppData::GetYear()) {
    if (year_.number != 0) Print();
    year_ = {.number = AppData::GetYear()};
  }

  const Player& resort = Resort();
  const auto booked = [&](int type, int column) {
    return std::abs(resort.moneyTable_[type][Player::MONEY_YEAR][column]);
  };
  // The game's yearly totals are copied over the old values, not added, so observing many times in
  // a year counts nothing twice.
  year_.guests = resort.count_[Player::COUNT_YEAR_GUEST];
  year_.income = booked(Player::MONEY_TYPE_GUEST, Player::MONEY_INCOME);
  year_.otherIncome = booked(Player::MONEY_TYPE_OTHER, Player::MONEY_INCOME);
  year_.upkeep = booked(Player::MONEY_TYPE_RUNNING, Player::MONEY_EXPENSE);
  // Summed afresh on each call from several kinds of expense, hence the reset; without it every
  // observation would add the whole year again.
  year_.invested = 0;
  for (int type = Player::MONEY_TYPE_BUILD; type <= Player::MONEY_TYPE_OTHER; type++) {
    year_.invested += booked(type, Player::MONEY_EXPENSE);
  }
  // Low and peak are gathered from call to call, so they know only the moments at which Observe
  // ran.
  year_.lowestMoney = std::min(year_.lowestMoney, resort.GetMoney());
  year_.peak = std::max(year_.peak, App().humans_[HUMAN_CUSTOMER].Size());
  guestsPeak_ = std::max(guestsPeak_, year_.peak);
}

// Figures from year_ are those last observed, but rank, money, fans and the map's values are read
// at the time of printing, which at a change of year is already in the new one.
void Chronicle::Print() const {
  const Player& resort = Resort();
  const Map& map = *resort.GetCurrentMap();
  fmt::print(
      "year {:2} rank {} money {:8} low {:8} sales {:8} prizes {:7} upkeep {:7} invested {:8} "
      "guests {:4} peak {:3} fans {:5} appeal {:4} mood {:4} land {:3}% research {:2} wins {:2} "
      "friends {} kinds {:2} goods {:2}\n",
      year_.number, resort.rankNum_ + 1, resort.GetMoney(), year_.lowestMoney, year_.income,
      year_.otherIncome, year_.upkeep, year_.invested, year_.guests, year_.peak, resort.GetFanNum(),
      map.popular_, map.mood_, map.developRatio_, EventData::alreadyInventionNum_,
      EventData::alreadyRallyClearNum_, EventData::alreadySponsorFriendMaxNum_,
      EventData::alreadyCustomerFindNum_, EventData::alreadyFoodFindNum_);
  // Lets each year be seen as it ends, even when the output goes to a file or pipe.
  std::fflush(stdout);
}

void Chronicle::AddTo(Report& report) const {
  // A run of no months, as the monkey's start, has seen no year.
  if (year_.number != 0) Print();
  const bool cleared = Resort().CheckEventFlag(FLAG_ENDING);
  report.Add("cleared", cleared ? 1 : 0);
  // The data folder is new for each run, so its best clear score is this game's (a first game that
  // leaves a carry-over clears the record behind it).
  report.Add("score", cleared ? App().GetHighScore() : 0);
  // Ranks count from 0 inside the game and from 1 in the report, as in the printed line.
  report.Add("rank", Resort().rankNum_ + 1);
  report.Add("guests_peak", guestsPeak_);
}

}  // namespace playtest
