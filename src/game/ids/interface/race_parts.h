#pragma once

// The "race_parts" archive: the race screen's signs, gauges and panels.

namespace game {

enum RacePartsSeb {
  RESRACEPARTS_SEB_COUNT_DOWN = 0,  // 3, 2, 1, GO; each standing, then sliding
  RESRACEPARTS_SEB_STAMINA_GAUGE = 1,
  RESRACEPARTS_SEB_TENSION_GAUGE = 2,
  RESRACEPARTS_SEB_MINI_COURSE = 3,  // layers: track, player, the track's length
  RESRACEPARTS_SEB_DASH_PIP = 5,     // one dash left
  RESRACEPARTS_SEB_DASH_BUTTON = 6,
  RESRACEPARTS_SEB_GLOW = 7,           // layers: dash, each boost item, aura
  RESRACEPARTS_SEB_FINISH = 8,         // "FINISH"
  RESRACEPARTS_SEB_JUMP_MARK = 9,      // a big jump on the mini course
  RESRACEPARTS_SEB_PLACE_BACK = 10,    // behind a place number
  RESRACEPARTS_SEB_RESULT_ROW = 11,    // a frame for each place
  RESRACEPARTS_SEB_RESULT_PANEL = 12,  // 217 by 132
  RESRACEPARTS_SEB_RESULT_TITLE = 13,
  RESRACEPARTS_SEB_SPEED = 14,        // the dial beside the speed
  RESRACEPARTS_SEB_PLAYER_MARK = 16,  // over the player before the start
  RESRACEPARTS_SEB_PLACE_BADGE = 17,  // a frame for each place
  RESRACEPARTS_SEB_JUMP_HINT = 18,    // two picture layers, then where the trick count goes
};

}  // namespace game
