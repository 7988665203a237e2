#pragma once

#include <string>
#include <vector>

#include "content/tables/campaign.h"

namespace content {

constexpr int PLOT_CELLS = 3;  // on a side

// What may be done on a cell, as the game numbers it.
enum Land {
  LAND_NONE,
  LAND_SIDEWALK,
  LAND_HOTEL,
  LAND_PISTE,
  LAND_ROADWAY,
  LAND_CROSSWALK,
  LAND_SUMMIT,
  LAND_PROTECTED,
};

struct Place {
  int column = 0;
  int row = 0;

  auto operator<=>(const Place&) const = default;
};

struct MapCell {
  Land land = LAND_NONE;
  const Row* ground = nullptr;  // null off the map
  int frame = 0;
  int wing = NONE;
};

struct MapBuilding {
  const Row* facility;
  Place anchor;  // the footprint's last column and row
  bool turned;
  Where where;
};

struct MapPlot {
  Place corner;  // its first cell
  const Row* site;
};

struct MapLift {
  std::vector<Place> nodes;  // from the base station up
  Where where;
};

// The resort of a new game.
struct ResortMap {
  Where where;
  std::vector<std::vector<MapCell>> cells;  // by row and column
  std::vector<MapBuilding> buildings;
  std::vector<MapLift> lifts;
  std::vector<MapPlot> plots;
  Place pisteEnd;

  int Width() const { return static_cast<int>(cells.front().size()); }
  int Height() const { return static_cast<int>(cells.size()); }

  // A place outside the grid reads as an empty cell.
  const MapCell& At(Place place) const;
};

// Also tells the proof of reachability what the map offers.
ResortMap ReadMap(Campaign& campaign, const std::string& path);

// The text of "map.map".
Blob WriteMap(const ResortMap& map);

}  // namespace content
