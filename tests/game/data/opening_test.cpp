// The secretary's tips of the first year: each names something that the player can do then.
#include "game/core/app_data.h"
#include "game/data/facilities/spot.h"
#include "game/data/progress/achieve.h"
#include "game/data/progress/advert.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/rank.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/event_data.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/flag_ids.h"
#include "game/state/player.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using T = Achieve;

template <class Row>
bool AnyFound(const Table<Row>& table) {
  return std::ranges::any_of(table, [](const auto& row) { return row && row->IsFound(); });
}

// What the player must have open to work towards a goal, or empty when it is open. A goal of
// money, visitors, a run's thrill or other achievements needs nothing but the resort.
std::string WhatIsShut(const Achieve& goal) {
  const AppData& app = App();
  const Player& resort = Resort();
  switch (goal.term_.at(0)) {
    case T::TERM_DEVELOP_NUM:
    case T::TERM_DEVELOP_ALL:
    case T::TERM_FIND_CUSTOMER:  // a guest of its own lives somewhere on the uncleared mountain
      return resort.CheckEventFlag(FLAG_OPEN_DEVELOP) ? "" : "land development";
    case T::TERM_INVENTION:
    case T::TERM_INVENTION_NUM:
    case T::TERM_INVENTION_ALL: return AnyFound(app.inventionList_) ? "" : "research";
    case T::TERM_FOOD_NUM:
      return resort.CheckEventFlag(FLAG_OPEN_SHOP_UPDATE) ? "" : "making goods";
    case T::TERM_RALLY_WIN:
    case T::TERM_RALLY_WIN_NUM:
    case T::TERM_RALLY_ALL_WIN: return AnyFound(app.rallyDataList_) ? "" : "tournaments";
    case T::TERM_SPONSOR_MAX:
    case T::TERM_SPONSOR_NUM:
    case T::TERM_SPONSOR_ALL_MAX: return AnyFound(app.sponsorList_) ? "" : "sponsors";
    case T::TERM_FIND_CUSTOMER_NUM:
    case T::TERM_FIND_CUSTOMER_ALL: return AnyFound(app.advertList_) ? "" : "adverts";
    case T::TERM_SPOT_NUM: return AnyFound(app.spotList_) ? "" : "spots";
    case T::TERM_RANK_UP: return resort.CheckEventFlag(FLAG_OPEN_RANK) ? "" : "ranks";
    default: return "";
  }
}

bool WaitsForRank(int goal) {
  return std::ranges::any_of(App().rankList_, [&](const auto& rank) {
    return std::ranges::find(rank->openAchieve_, goal) != rank->openAchieve_.end();
  });
}

class Opening : public support::GameTest {
 protected:
  // The tips that the menu may pick from now: those of goals found and not yet reached.
  void ExpectTipsCanBeFollowed(const std::string& moment) {
    for (const auto& goal : App().achieveList_) {
      if (!goal->IsFound() || goal->IsCleared() || goal->tips_.empty()) continue;
      shown.insert(goal->id_);
      const std::string shut = WhatIsShut(*goal);
      EXPECT_EQ(shut, "") << moment << ", the tip \"" << goal->tips_ << "\" (" << goal->GetName()
                          << ") asks for what is not open yet";
    }
  }

  static std::string Now() {
    return "year " + std::to_string(AppData::GetYear()) + ", month " +
           std::to_string(AppData::GetMonth()) + ", " + std::to_string(AppData::GetHour()) + ":00";
  }

  std::set<int> shown;
};

TEST_F(Opening, EveryTipOfTheFirstYearNamesWhatIsOpen) {
  constexpr int CHUNK = 50;  // map updates, about ten game minutes
  constexpr int SIX_PLOTS = 6;
  ExpectTipsCanBeFollowed("at the start");
  ASSERT_FALSE(shown.empty()) << "a new game must have a tip to show";

  const auto started = [] {
    int count = 0;
    for (const auto& event : App().eventList_) count += event && event->CheckEvent();
    return count;
  };

  // Until the first tournament of the second winter is on, checking after each event.
  int events = started();
  while (!AnyFound(App().rallyDataList_)) {
    ASSERT_LE(AppData::GetYear(), 2) << "no tournament opened in the second winter";
    driver.Play(CHUNK);
    // As if the player had followed Gen by February: six plots clear, which brings a permit.
    int& cleared = Resort().count_[Player::COUNT_DEVELOP];
    if (AppData::GetMonth() == 2 && cleared < SIX_PLOTS) cleared = SIX_PLOTS;
    if (started() == events) continue;

    events = started();
    ExpectTipsCanBeFollowed("at " + Now());
    if (HasFailure()) return;
  }
  driver.Play(CHUNK * 4);  // to the end of the event that opened it
  ExpectTipsCanBeFollowed("at " + Now());

  // Each feature opened on the way, and the goals that it makes possible came with it, save those
  // that wait for a rank.
  for (const int flag : {FLAG_OPEN_DEVELOP, FLAG_OPEN_RANK, FLAG_OPEN_SHOP_UPDATE}) {
    EXPECT_TRUE(Resort().CheckEventFlag(flag)) << "feature flag " << flag;
  }
  EXPECT_EQ(Resort().GetBuildLiftNum(), 1) << "six plots bring the permit for a second lift";
  for (const auto& goal : App().achieveList_) {
    if (goal->tips_.empty() || WaitsForRank(goal->id_) || !WhatIsShut(*goal).empty()) continue;
    EXPECT_TRUE(goal->IsFound()) << "the tip \"" << goal->tips_ << "\" never came, though "
                                 << goal->GetName() << " can be done";
  }
}

}  // namespace
}  // namespace game
