#pragma once

// The "mini_map" archive.

namespace game {

enum MiniMapSeb {
  RESMINIMAP_SEB_TILE = 0,  // a frame for each MiniMapTile
  RESMINIMAP_SEB_BACK = 1,  // stretched behind the map
};

enum MiniMapTile {
  MINI_TILE_SNOW = 0,   // open ground
  MINI_TILE_FLOOR = 1,  // hotel floor
  MINI_TILE_WOODS = 2,  // undeveloped land
  MINI_TILE_HOTEL_BUILD = 3,
  MINI_TILE_ROAD = 4,
  MINI_TILE_LIFT = 5,
  MINI_TILE_PISTE_BUILD = 6,
  MINI_TILE_LAMP = 7,  // drawn over a lamp's cell
};

}  // namespace game
