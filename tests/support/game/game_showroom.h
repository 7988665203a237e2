// Shortcuts to a resort that has something to show in the facility, research and goods menus.
#pragma once

#include "game/data/facilities/chip_model.h"
#include "game/map/buildings/building.h"
#include "game/menus/sub_form.h"
#include "support/game/game_driver.h"

namespace support {

// The table's first model of the kind, finished and free of charge, on the first cell that takes
// it.
game::Building& PlaceHotelFacility(int hotelType);
game::Building& PlacePisteFacility(int pisteType);
game::Building& PlaceFacility(game::ChipModel& model);

// So many of every material.
void StockMaterials(int amount);
// Presses select through whatever stands in front of a menu of that type.
void ReadUntil(GameDriver& driver, int type);
// Pushes the menu and reads the talks that it opens with.
Shared<game::SubForm> OpenMenu(GameDriver& driver, const Shared<game::SubForm>& menu);
Shared<game::SubForm> OpenMenu(GameDriver& driver, int type);

}  // namespace support
