// The opening of the campaign, as the builder and as nobody plays it. The whole fifteen years take
// minutes: `playtest run --policy builder --months 180`.
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/data/progress/rank.h"
#include "game/data/story/event_data.h"
#include "game/map/map.h"
#include "game/state/player.h"
#include "game/ui/form_manager.h"
#include "playtest/run.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using Campaign = support::TitleTest;
using GameMode = support::GameDriver::Mode;

// Each turn of the loop plays one second's worth of frames, and the guests are looked at before
// the count is checked. A guest who starts skiing during the 120th second therefore still passes;
// the assertion fails only when 120 seconds have been played and nobody skis.
TEST_F(Campaign, SomebodySkisWithinTwoMinutes) {
  const auto isSkiing = [](Ptr<HumanCustomer> guest) {
    return guest->state_ == HumanCustomer::STATE_PLAY_SKI;
  };
  driver.StartNewGame();
  for (int second = 0; !std::ranges::any_of(HumanCustomer::All(), isSkiing); second++) {
    ASSERT_LT(second, 120);
    driver.Play(FormManager::FRAMES_PER_SECOND);
  }
}

TEST_F(Campaign, TheBuilderGetsGoingOnWhatTheResortEarns) {
  const playtest::Report report =
      playtest::Run(driver, {.months = 6, .policy = playtest::Policy::Builder});
  // An assertion, not an expectation, so that a failed run ends here with its report and the
  // figures below are read only after a run that completed.
  ASSERT_FALSE(report.Failed()) << report.ToJson();

  const Map& map = *Resort().GetCurrentMap();
  EXPECT_GT(map.hotelBuild_.Length(), 15);
  EXPECT_GT(map.developRatio_, 0);
  EXPECT_GT(EventData::alreadyInventionNum_, 2);
  EXPECT_GT(Resort().GetFanNum(), 1000);
  EXPECT_TRUE(Resort().IsContractSponsor());
  // The one upper bound here: a builder that piles up its earnings and does not spend them fails
  // the test too.
  EXPECT_LT(Resort().GetMoney(), 50'000);
}

TEST_F(Campaign, TheBuilderCanPlayAHardGame) {
  const playtest::Report report = playtest::Run(
      driver, {.months = 1, .policy = playtest::Policy::Builder, .mode = GameMode::Hard});
  ASSERT_FALSE(report.Failed()) << report.ToJson();

  EXPECT_TRUE(AppData::IsHardMode());
  const Rank& second = *App().rankList_[0];
  // Hard mode asks three times the rank's base cost. The braces widen that cost first, so the
  // product is worked out in 64 bits.
  EXPECT_EQ(second.RequestCost(), 3 * int64_t{second.requestCostDef_});
}

}  // namespace
}  // namespace game
