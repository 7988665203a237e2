#pragma once

#include "playtest/report.h"
#include "support/game/game_driver.h"

namespace playtest {

// Every save of the loop is told by its number, which it carries as the resort's name.
//
// Loads both saves of the first game that an earlier run has left in the data folder, or starts a
// game if this is the `first` run, and prints "loaded M A m a": the numbers of the manual and the
// automatic save, then those that the title lists for them. Then it plays and saves both, printing
// "saved N" after each pair, until the process is killed.
[[noreturn]] void SaveUntilKilled(support::GameDriver& driver, bool first);

// Loads that manual save, numbers it one higher and saves it as the player does, once by hand and
// once automatically. Reports the number loaded and what the player was shown: "manual" is the
// save window's message, "automatic" that of the dialog that follows the automatic save, if any.
Report SaveOnce(support::GameDriver& driver);

}  // namespace playtest
