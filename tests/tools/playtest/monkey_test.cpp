// Random input: `playtest monkey --seed N --inputs N` prints {"inputs": N, ..., "errors": N}.
#include "playtest/monkey.h"
#include "framework/app/screens/form_base.h"
#include "game/core/game_constants.h"
#include "support/game_test.h"

namespace game {
namespace {

using Monkey = support::TitleTest;
using testing::HasSubstr;

TEST_F(Monkey, CountsItsInputsAndFindsNoErrorEarlyOn) {
  const playtest::Report report = playtest::Monkey(driver, {.inputs = 300});
  EXPECT_THAT(report.ToJson(), HasSubstr("\"inputs\": 300"));
  EXPECT_FALSE(report.Failed()) << report.ToJson();
}

// The monkey closes every window now and then, and a screen that ignores every key stops that.
TEST_F(Monkey, CannotOverlookAScreenThatCannotBeLeft) {
  driver.StartNewGame();
  driver.Open(MakeShared<orvo::FormBase>(FORMID_SUB), 1);
  EXPECT_THROW(driver.CloseWindows(), support::GameError);
}

}  // namespace
}  // namespace game
