// The follower does what the talks and the menu's tips say: `playtest run --policy follower`
// prints the minute of each step of the opening and ends with {..., "second_lift_minute": M}.
#include <gmock/gmock.h>

#include "game/core/app_data.h"
#include "game/data/progress/advert.h"
#include "game/data/story/event_data.h"
#include "game/map/map.h"
#include "game/state/player.h"
#include "playtest/follower/follower.h"
#include "playtest/run.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using Follower = support::TitleTest;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

int AdvertsRun() {
  int runs = 0;
  for (const auto& advert : App().advertList_) runs += advert->exeNum_;
  return runs;
}

// Every row of its table names a talk or an achievement that the content has.
TEST_F(Follower, KnowsEveryRowOfItsTable) {
  EXPECT_NO_THROW(playtest::Follower{driver});
}

// Within nine months the talks have asked for rooms, an advert, research, cleared land and the
// second lift, and the follower has seen to each; its log has the deed after the talk.
TEST_F(Follower, DoesWhatTheOpeningAsks) {
  testing::internal::CaptureStdout();
  const playtest::Report report =
      playtest::Run(driver, {.months = 9, .policy = playtest::Policy::Follower});
  const std::string log = testing::internal::GetCapturedStdout();
  ASSERT_FALSE(report.Failed()) << report.ToJson();

  EXPECT_THAT(log, ContainsRegex("minute +0.0  first_talk"));
  EXPECT_THAT(log,
              ContainsRegex("development_opens[^\n]*\n(.*\n)*minute[ 0-9.]+first plot cleared"));
  EXPECT_THAT(log, ContainsRegex("second_lift [^\n]*\n(.*\n)*minute[ 0-9.]+second lift built"));
  EXPECT_THAT(report.ToJson(), Not(HasSubstr("\"second_lift_minute\": null")));
  EXPECT_THAT(report.ToJson(), ContainsRegex("\"first_plot_minute\": [0-9]+\\.[0-9]"));
  // Guests ride the line that it laid where the talks said, as well as the old one.
  EXPECT_THAT(report.ToJson(), ContainsRegex("\"lift_riders\": \\[[1-9][0-9]*, [1-9][0-9]*\\]"));

  const Map& map = *Resort().GetCurrentMap();
  EXPECT_GT(map.hotelBuild_.Length(), 5);
  EXPECT_GT(AdvertsRun(), 0);
  EXPECT_GT(EventData::alreadyInventionNum_, 0);
  EXPECT_EQ(map.liftSet_.Length(), 2);
}

}  // namespace
}  // namespace game
