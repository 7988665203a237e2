// `playtest run --event KEY` prints a line as each start of that event comes, and its report ends
// with {..., "event_starts": [N, ...]}.
#include <gmock/gmock.h>

#include "playtest/run.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using EventWatch = support::TitleTest;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// The code starts the welcome at once, its conditions start December's advice, and nothing
// clears land for the second lift while nobody plays.
TEST_F(EventWatch, PrintsEachStartAndCountsThem) {
  testing::internal::CaptureStdout();
  const playtest::Report report = playtest::Run(
      driver, {.months = 2, .events = {"first_talk", "adverts_advice", "second_lift"}});
  const std::string log = testing::internal::GetCapturedStdout();
  ASSERT_FALSE(report.Failed()) << report.ToJson();

  EXPECT_THAT(log, ContainsRegex("event first_talk starts: year 1, month 11, hour [0-9]+\n"));
  EXPECT_THAT(log, ContainsRegex("event adverts_advice starts: year 1, month 12, hour [0-9]+\n"));
  EXPECT_THAT(log, Not(HasSubstr("second_lift")));
  EXPECT_THAT(report.ToJson(), HasSubstr("\"event_starts\": [1, 1, 0]"));
}

TEST_F(EventWatch, RefusesAKeyThatNamesNoEventBeforePlaying) {
  testing::internal::CaptureStderr();
  const playtest::Report report = playtest::Run(driver, {.months = 1, .events = {"no_such_event"}});
  const std::string errors = testing::internal::GetCapturedStderr();

  EXPECT_TRUE(report.Failed());
  EXPECT_THAT(errors, HasSubstr("error: the content has no event no_such_event"));
  EXPECT_EQ(report.ToJson(), "{\"errors\": 1}");
}

}  // namespace
}  // namespace game
