#pragma once

#include "framework/app/application.h"
#include "game/core/game_constants.h"

namespace game {

// Low quality renders at about half the window's resolution.
inline void SetResolutionFor(int quality) {
  IApplication& app = *IApplication::GetCurrentApp();
  app.SetResolutionScaleRatio(quality == QUALITY_LOW ? app.GetHalfResolutionScaleRatio() : 100);
}

}  // namespace game
