#pragma once

// The "ceremony" archive.

namespace game {

enum CeremonySeb {
  RESCEREMONY_SEB_LAYOUT = 0,  // layers 4 to 6 are the places, layer 8 the audience
};

// In the layout, indexes 2 and 3 stand for the tournament's background and podium.
enum CeremonyImage {
  RESCEREMONY_IMG_GROUND = 0,
  RESCEREMONY_IMG_BUNTING = 1,  // hangs from the top of the view
  RESCEREMONY_IMG_THIRD_PRIZE = 2,
  RESCEREMONY_IMG_SECOND_PRIZE = 3,
  RESCEREMONY_IMG_TROPHY_BRONZE = 4,
  RESCEREMONY_IMG_TROPHY_SILVER = 5,
  RESCEREMONY_IMG_TROPHY_GOLD = 6,
  RESCEREMONY_IMG_BACK_VILLAGE = 7,
  RESCEREMONY_IMG_BACK_MOUNTAIN = 8,
  RESCEREMONY_IMG_BACK_NIGHT = 9,
  RESCEREMONY_IMG_PODIUM_WOOD = 10,
  RESCEREMONY_IMG_PODIUM_ICE = 11,
  RESCEREMONY_IMG_AUDIENCE_SMALL = 12,
  RESCEREMONY_IMG_AUDIENCE_LARGE = 13,
};

}  // namespace game
