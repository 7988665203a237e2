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

enum class MapTool { None, Destruct, Replace, Floor };

using PendingBuild = std::variant<MapTool, BuildChipInfo, BuildLiftInfo>;

}  // namespace game
