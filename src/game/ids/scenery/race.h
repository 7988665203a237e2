#pragma once

// The "race" archive: the cells of a race course, in the order of the race-cell table.

namespace game {

enum RaceSeb : int {
  RESRACE_SEB_GROUND = 0,       // level snow
  RESRACE_SEB_SLOPE = 1,        // the lanes: twelve edges, then the inside
  RESRACE_SEB_SLOPE_PARTS = 2,  // the same
  RESRACE_SEB_WOOD = 3,         // trees
  RESRACE_SEB_SIGNBOARD = 4,    // hoardings; layer 1 lies one board further along than layer 0
  RESRACE_SEB_RACE_GATE = 5,    // a lane's starting gate
  RESRACE_SEB_GATE = 6,         // the arch over all lanes
  RESRACE_SEB_START_LINE = 7,   // a painted line
  RESRACE_SEB_GOAL_LINE = 8,    // a chequered line
  RESRACE_SEB_NET = 9,          // netting; the foot of layer 3 is where the next piece starts
  RESRACE_SEB_MINI_JUMP = 10,   // for this and the other jumps, layer 2's height is the ramp's
  RESRACE_SEB_BIG_JUMP = 11,    // far, middle and near lane
  RESRACE_SEB_START_FLAG = 12,  // the starter's hut
  RESRACE_SEB_FLAG = 13,        // a slalom flag
  RESRACE_SEB_POKO_JUMP = 14,   // a bump
  RESRACE_SEB_LIGHT = 15,       // a floodlight
};

}  // namespace game
