#pragma once

#include "content/models/catalog.h"
#include "content/tables/source/row.h"

// Markers are game logic hidden in sprite sets. A wrong one raises no error in the game: a guest
// just never boards, pays or gets up. These rules make it a build error.

namespace content {

// The model has what the code expects of a facility of the row's kind.
void CheckFacilityMarkers(const Row& facility, const ModelInfo& model);

// Every frame of the lift's car has a place for each rider.
void CheckLiftCar(const Build& build, const Row& lift, const LiftInfo& info);

// The poses of buying a ticket and of pushing off say when it happens.
void CheckPoseCues(const Build& build);

}  // namespace content
