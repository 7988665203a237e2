#pragma once

#include "playtest/report.h"
#include "playtest/run.h"

namespace playtest {

// Plays the late game that `before` describes, noting the memory held at the end of each year,
// then times its steps, frames, saves and loads. `launchMillis` is what TimeLaunch measured. The
// game's memory is measured apart, as `playtest --size SIZE --data-dir COPY late-peak` on a copy
// of the saves that it leaves.
Report Bench(support::GameDriver& driver, const RunOptions& before, const std::string& size,
             int64_t launchMillis);

// On the real clock, every frame drawn: looks at the title for a moment, loads the game that it
// offers first with Select twice, as a player does, and plays it on the map for as long as a
// player might look at it first. Then prints PEAKED and the most memory that this process has
// held, in megabytes.
void PrintLatePeak(support::GameDriver& driver);
inline constexpr std::string_view PEAKED = "peaked";

// What `playtest launch` prints when its title is up, followed by the time at which a frame first
// showed it, on the clock of RealMicros.
inline constexpr std::string_view LAUNCHED = "launched";

// Starts this program again, as `playtest --size SIZE launch`, and times it on the real clock from
// the start of the process to the first frame that shows the title. The median of a few starts.
int64_t TimeLaunch(const std::string& size);

// Of the real clock, whichever clock the game is on.
int64_t RealMicros();
// The memory that this process holds now, and the most that it has held.
int64_t ResidentMegabytes();
int64_t PeakMegabytes();
// Of what it holds now, the pages of its program and libraries, most of them the rasteriser's.
int64_t ResidentCodeMegabytes();

}  // namespace playtest
