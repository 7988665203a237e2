// The tuning of rental equipment.
#pragma once

#include "game/menus/sub_form.h"

namespace game {

// Works materials and research points, already paid for, into the equipment.
Shared<SubForm> CreateTuneEvent(Ski& equip, MaterialUses materials);

// A strip under a window of that size that names the maker, if there is one.
void DrawContractSponsor(Graphics& g, Ptr<const Sponsor> sponsor, int width, int height);

}  // namespace game
