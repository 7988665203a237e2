#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "playtest/report.h"
#include "support/game/game_driver.h"

namespace playtest {

// Who plays: nobody, so that windows are only closed; the Builder; or the Follower, who does only
// what the talks and tips say.
enum class Policy { Idle, Builder, Follower };

struct RunOptions {
  int64_t seed = 1;
  int months = 12;
  Policy policy = Policy::Idle;
  support::GameDriver::Mode mode = support::GameDriver::Mode::Normal;
  // The game starts from the carry-over of a normal one that the builder has played to its end.
  bool afterEnding = false;
  std::optional<std::string> screenshot;      // of the last frame
  std::function<void(int month)> afterMonth;  // counts from 1
  // Keys of events whose starts the run prints and reports.
  std::vector<std::string> events;
  // Where and when the picture is taken: play on to that hour, look at that cell, at that zoom.
  std::optional<int> hour;
  std::optional<orvo::Point> lookAt;  // {column, row}
  std::optional<int> scale;           // percent
};

// Plays a new game for some months, closing windows as they come.
Report Run(support::GameDriver& driver, const RunOptions& options);

// Of everything that the game in play would save, apart from the real time played. Saves it.
std::string StateHash();

}  // namespace playtest
