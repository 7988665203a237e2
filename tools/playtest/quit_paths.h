#pragma once

#include <string>

#include "playtest/report.h"
#include "support/game/game_driver.h"

namespace playtest {

// Each way in which a player can leave a game, during a race too, and a photograph followed by
// going back. For each, in a data folder of its own, one start of the game plays a new game, saves
// it by hand, plays on and leaves; a second start reads both saves of the slot. The manual save
// must still be the one made by hand, and the automatic one must hold the play that came after it;
// a race left unfinished counts as given up, its entry spent, and a podium left during its ceremony
// keeps its prize. Reports `paths`, `lost` (ways that lost play or overwrote a save) and the
// `errors` of the starts.
Report QuitPaths(const std::string& size);

// The first of those starts, in its own process: prints "manual T" once the hand-made save is
// written and "leaving T" as it leaves, T being the game's clock in seconds, then plays until the
// game has ended.
Report LeaveOnce(support::GameDriver& driver, const std::string& way);

// The second: prints "manual T" and "automatic T" for what the first slot holds, "none" for a save
// that does not load; of the automatic one, "entered 1" when it has the first tournament entered
// this month, and "money M".
Report ReadSaves(support::GameDriver& driver);

}  // namespace playtest
