#pragma once

#include <string>

#include "playtest/report.h"
#include "support/game/game_driver.h"

namespace playtest {

// Each way in which a player can leave a game, during a race and in photo mode too, and a
// photograph followed by going back. For each, in a data folder of its own, one start of the game
// plays a new game, saves it by hand, plays on and leaves; a second start reads both saves of the
// slot. The game's clock must have moved between the save by hand and leaving. The manual save must
// still be the one made by hand, never stored again, and the automatic one must hold the play that
// came after it, written on leaving and not only by the photo button before; a race left unfinished
// counts as given up, its entry spent, a podium left during its ceremony keeps its prize, and photo
// mode leaves the player's picture quality.
//
// Some ways leave with the disk full. The save fails, and the game must ask whether to leave
// without it, No first: on No it plays on past the time limit of a closed window, and once the
// player has made room, leaving again keeps the play; on Yes it ends without the save, its process
// failing. A quit signal gets no question: the game ends at once, failing, and says on standard
// error that the save failed and which signal asked. Either way the slot keeps what it held.
//
// Reports `paths`, `lost` (ways that lost play, overwrote a save or, without room, did not end as
// they should) and `errors`, among them a start that died, failed when it should not, reported
// errors or was ended only by the time limit of a close.
Report QuitPaths(const std::string& size);

// The first of those starts, in its own process: prints "manual T" once the hand-made save is
// written, "stored R" for the row that holds it, and "leaving T" as it leaves, T being the game's
// clock in seconds, "photo-save R" for the row of the automatic save that the photo button made,
// then plays until the game has ended, and "unsaved 1" when it ended without its automatic save.
Report LeaveOnce(support::GameDriver& driver, const std::string& way);

// The second: prints "stored R" and "stored-automatic R", the rows of the manual and the automatic
// save, and "manual T" and "automatic T" for what the first slot holds, "none" for a save that does
// not load; of the automatic one, "entered 1" when it has the first tournament entered this month,
// "money M" and "quality Q".
Report ReadSaves(support::GameDriver& driver);

}  // namespace playtest
