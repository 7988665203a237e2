#pragma once

#include "support/game/game_driver.h"
#include "support/online/fake_service.h"

namespace support {

// The game keeps the hosts that it booted with, so this must be called before the driver's first
// use.
FakeService& BootWithService();

// Runs frames until no online screen has a request under way.
void AwaitReplies(GameDriver& driver);
// Logs in and fetches the list of apps again, as a start does.
void LogIn(GameDriver& driver);

}  // namespace support
