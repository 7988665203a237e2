// In a program of its own, because the game does not start a second time.
#include <gtest/gtest.h>

#include "framework/io/property.h"
#include "game/core/app_data.h"
#include "game/menus/sub_form.h"
#include "support/game/game_driver.h"
#include "support/test_window.h"

namespace game {
namespace {

// Leaving saves the game first. Should that fail, the player is told so, and the game still ends
// though nobody answers, as when the system is shutting down.
TEST(Leaving, ASaveThatFailsOnTheWayOutIsToldAndTheGameStillEnds) {
  support::GameDriver& driver = support::GameDriver::Get();
  driver.StartNewGame();
  const int listed = App().sysSave_->ints[SYSSAVEI_AUTO1_DATE];

  driver.Device().failWrites = true;
  support::CloseTestWindow();
  driver.CollectErrors([&] {
    driver.StepUntil(
        "the failure", [&] { return driver.IsMenu(SubForm::TYPE_DIALOG); }, 100);
  });
  EXPECT_EQ(SubForm::Top()->text_, "保存失败");
  EXPECT_FALSE(driver.HasQuit());
  EXPECT_EQ(App().sysSave_->ints[SYSSAVEI_AUTO1_DATE], listed) << "no save is listed that failed";

  driver.CollectErrors(
      [&] { driver.StepUntil("the end of the game", [&] { return driver.HasQuit(); }); });
}

}  // namespace
}  // namespace game
