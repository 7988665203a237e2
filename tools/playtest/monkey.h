#pragma once

#include "playtest/report.h"
#include "playtest/run.h"

namespace playtest {

struct MonkeyOptions {
  RunOptions before{.months = 0};  // the game that the monkey takes over
  int inputs = 1000;
  // In place of that game, the manual save of the first slot that the data folder holds.
  bool continueSaved = false;
};

// Taps, drags, types and resizes at random. It reports every error of the game, and every screen
// that cannot be left.
Report Monkey(support::GameDriver& driver, const MonkeyOptions& options);

}  // namespace playtest
