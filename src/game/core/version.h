#pragma once

#include <string>

#include "game/core/saves/save_layout.h"

namespace game {

// The version as the player sees it, on the title and from --version: APPLI_VERSION with a point
// after its first digit, so that 101 is "1.01".
inline std::string VersionText() {
  return std::to_string(APPLI_VERSION).insert(1, ".");
}

}  // namespace game
