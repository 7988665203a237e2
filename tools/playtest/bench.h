#pragma once

#include "playtest/report.h"
#include "playtest/run.h"

namespace playtest {

// Plays the game that `before` describes, then times its steps, frames, saves and loads.
// `launchMillis` is how long the driver took to reach the title.
Report Bench(support::GameDriver& driver, const RunOptions& before, int64_t launchMillis);

// Of the real clock, whichever clock the game is on.
int64_t RealMicros();
// The most memory that this process has held.
int64_t PeakMegabytes();

}  // namespace playtest
