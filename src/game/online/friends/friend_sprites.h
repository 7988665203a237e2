#pragma once

// The pictures of "friend.dat". While the archive cannot be loaded they draw nothing.

#include "game/ids/interface/friend.h"
#include "game/prelude.h"

namespace game {

// Loaded on first use; null after a failure.
Ptr<ResourceManager> FriendSprites();

// The frame wraps round.
void DrawFriendSeb(Graphics& g, Point at, FriendSeb seb, int frame = 0);
void DrawFriendNumber(Graphics& g, int value, Point at, int anchor, int padding = 0);

}  // namespace game
