#pragma once

#include "playtest/report.h"
#include "playtest/run.h"

namespace playtest {

struct FuzzOptions {
  RunOptions before{.months = 1};  // the game whose save is damaged
  int cases = 200;                 // for each reader
};

// Feeds damaged copies of sound data to whatever reads from outside. A reader may accept or refuse
// them; it must not crash, hang or ask for much memory. The process dies of the first two.
Report Fuzz(support::GameDriver& driver, const FuzzOptions& options);

}  // namespace playtest
