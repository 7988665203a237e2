// What the build menu tells the player about an entry that cannot be built yet: what brings one.
#pragma once

#include "game/prelude.h"

namespace game {

class ChipModel;

// Where the resort has no lift line left: the first thing still to come that grants one, such as
// "Clear plots for a permit: 6 to go". Empty while a line is left, and when nothing more will grant
// one.
std::string LiftLockReason();

// Why a facility that the menu darkens cannot be built, and what brings it: for one built from
// stock with none left, the event or the merchant that hands one out; for one short of materials,
// how many more of which. Empty when it can be built, when only money is short (the price shows
// that), and when nothing that the player can be told of brings one.
std::string FacilityLockReason(const ChipModel& model);

}  // namespace game
