// Random input: `playtest monkey --seed N --inputs N` prints {"inputs": N, ..., "errors": N}.
#include "playtest/monkey.h"

#include <gmock/gmock.h>

#include "framework/app/screens/form_base.h"
#include "game/core/app_data.h"
#include "game/core/game_constants.h"
#include "game/data/people/customer.h"
#include "game/data/tournaments/rally_data.h"
#include "game/race/menus/race_menus.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using Monkey = support::TitleTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(Monkey, CountsItsInputsAndFindsNoErrorEarlyOn) {
  const playtest::Report report = playtest::Monkey(driver, {.inputs = 300});
  EXPECT_THAT(report.ToJson(), HasSubstr("\"inputs\": 300"));
  EXPECT_FALSE(report.Failed()) << report.ToJson();
}

// It takes over a game of no months, whose figures are those of no year.
TEST_F(Monkey, PrintsNoYearBeforeItsFirstStep) {
  testing::internal::CaptureStdout();
  const playtest::Report report = playtest::Monkey(driver, {.inputs = 1});
  EXPECT_THAT(testing::internal::GetCapturedStdout(), Not(HasSubstr("year  0")));
  EXPECT_FALSE(report.Failed()) << report.ToJson();
}

// The monkey closes every window now and then, and a screen that ignores every key stops that.
TEST_F(Monkey, CannotOverlookAScreenThatCannotBeLeft) {
  driver.StartNewGame();
  driver.Open(MakeShared<orvo::FormBase>(FORMID_SUB), 1);
  EXPECT_THROW(driver.CloseWindows(), support::GameError);
}

// Found by the monkey in a late game: the window is left with its confirming soft key.
TEST_F(Monkey, LeavesTheRacersEquipment) {
  driver.StartNewGame();
  driver.Open(CreateEquipList(*App().rallyDataList_[0], *App().customerList_[0], 0));
  driver.CloseWindows();
  EXPECT_TRUE(driver.IsOnMap());
}

}  // namespace
}  // namespace game
