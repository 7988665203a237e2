// What the player is about to place, as the map needs it to mark where it may go.
#pragma once

#include <variant>

#include "game/map/map_fwd.h"

namespace game {

struct BuildChipInfo {
  Ptr<ChipModel> model_;
  int rotale_ = 1;  // the placement direction
};

struct BuildLiftInfo {
  Ptr<LiftSet> lift_;     // the line being laid
  bool reverse_ = false;  // the next station faces along the row axis
  bool end_ = false;      // the top station comes next
};

// A spot for a lift's piece, as the map weighs it.
struct LiftSite {
  bool Fits() const { return refusing.empty() && shutIn.empty(); }

  Rect footprint;
  // Cells of the footprint, or beside it, that keep the piece out, each once: on the map or off
  // it, in the order in which they are found.
  Array<Point> refusing;
  // For a base station: the anchors of neighbours whose last way out it would close.
  ChipList shutIn;
  // For the first tower's spot while its base station is in hand: the cells between the station's
  // back and the spot, along which the cable would run, from the station outwards.
  Array<Point> cable;
};

enum class MapTool { None, Destruct, Replace, Floor };

using PendingBuild = std::variant<MapTool, BuildChipInfo, BuildLiftInfo>;

}  // namespace game
