#pragma once

#include <functional>

#include "playtest/report.h"
#include "support/game/game_driver.h"

namespace playtest {

// Every save of the loop is told by its number, which it carries as the resort's name.
//
// Loads both saves of the first game that an earlier run has left in the data folder, or starts a
// game if this is the `first` run, and prints "loaded M A m a": the numbers of the manual and the
// automatic save, then those that the title lists for them. Then it plays on from the automatic one
// and saves both, printing "saved N" after each pair, until the process is killed.
[[noreturn]] void SaveUntilKilled(support::GameDriver& driver, bool first);

// Loads that manual save, numbers it one higher and saves it as the player does, once by hand and
// once automatically. Reports the number loaded and what the player was shown: "manual" is the
// save window's message, "automatic" that of the dialog that follows the automatic save, if any.
Report SaveOnce(support::GameDriver& driver);

struct CutOptions {
  int cut = 1;
  bool automatic = false;
  bool overEarlier = false;
  bool firstStart = false;
};

// Kills the process, as kill -9 would, just before the `cut`th write to the saves from now on: a
// record stored or removed, or all of them committed. For ScriptedDevice::beforeWrite.
std::function<void()> KillBeforeWrite(int cut);

// Starts a game in the first slot and saves it as "later", by hand or `automatic`ally, after a
// complete save as "earlier" when `overEarlier`. The process is killed before the `cut`th write
// that the "later" save makes. Prints "earlier S", S being what the title lists for the slot
// before that save (as SaveListing prints it), and "saved" if the save made fewer writes and ended.
// With `firstStart`, the writes are counted from the start of the game, which the data folder must
// not have seen, and it prints "started" once the title is up.
Report SaveCut(support::GameDriver& driver, const CutOptions& options);

// Prints, for the manual and the automatic save of the first game, "listed-manual S" for what the
// title lists and "held-manual S" for what the slot holds, S being "none" or the save's packed
// date, money and name.
Report SaveListing();

}  // namespace playtest
