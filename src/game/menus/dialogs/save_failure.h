#pragma once

#include <exception>
#include <string>

namespace game {

// Why a save failed, in the player's words ("The disk is full."), as every window that reports one
// says it; empty when the game has no words for it. The system's own message, which names files
// and codes, is for the log.
std::string SaveFailureReason(const std::exception& error);

}  // namespace game
