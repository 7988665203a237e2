#pragma once

#include "support/game_driver.h"

namespace playtest {

// Loads both saves that an earlier run has left in the data folder, or starts a game if this is the
// `first` run. Then prints "saving", and plays and saves until the process is killed.
[[noreturn]] void SaveUntilKilled(support::GameDriver& driver, bool first);

}  // namespace playtest
