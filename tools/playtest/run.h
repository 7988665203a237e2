#pragma once

#include <functional>
#include <optional>
#include <string>

#include "playtest/report.h"
#include "support/game_driver.h"

namespace playtest {

// A player's mind. It is asked before every update of the map, with no window open.
using Policy = std::function<void(support::GameDriver& driver)>;

struct RunOptions {
  int64_t seed = 1;
  int months = 12;
  Policy policy;                          // without one the resort is left to itself
  std::optional<std::string> screenshot;  // of the last frame
};

// Plays a new game for some months, closing windows as they come.
Report Run(support::GameDriver& driver, const RunOptions& options);

}  // namespace playtest
