#pragma once

namespace game {

// Every way out of a game in play (the window closed, a quit signal, the quit question of Esc)
// goes, as the menu's own Quit Game does, through the automatic save; the manual save is left as
// it is. Photo mode, when the map is in it, ends first, giving the picture quality back. True when
// a game is in play, on the map or in a tournament, whose leaving has then begun or was under way
// already; the application ends once it has saved. False when there is nothing to save, as on the
// title.
bool LeaveGameInPlay();

}  // namespace game
