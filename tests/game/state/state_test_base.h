#pragma once

#include <gmock/gmock.h>

#include "framework/io/property.h"
#include "game/core/app_data.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "support/game/game_test.h"

namespace game {

// A new game whose clock can be set by hand.
class StateTest : public support::GameTest {
 protected:
  static void SetClock(int month, int hour) {
    App().save_->ints[SAVEI_MONTH] = month;
    App().save_->ints[SAVEI_SEC] = hour * TIME_HOUR;
  }

  // Lets the last second of the month pass.
  void CloseMonth(int month) {
    App().save_->ints[SAVEI_MONTH] = month;
    App().save_->ints[SAVEI_SEC] = SECONDS_PER_MONTH - 1;
    driver.Map().ProgressTime(1);
  }

  void SaveAndContinue() {
    App().SaveGame();
    driver.GoToTitle();
    driver.ContinueGame();
  }
};

}  // namespace game
