#pragma once

#include "content/core/build.h"

namespace content {

// Renders content/models into the archives chip, season, wall, entrance, lift, thumbnail, vehicle
// and race.
void BuildScenery(Build& build);

}  // namespace content
