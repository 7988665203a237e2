#pragma once

// The "game" archive: bars, cursors, workers and props of the map screen.

namespace game {

enum GameSeb {
  RESGAME_SEB_BUILD_REMOVE = 0,  // the build menu's "remove" picture
  RESGAME_SEB_BUILD = 1,  // building site in four stages; layer 1 depth, layer 2 the worker's place
  RESGAME_SEB_UPINFOBAR = 2,          // three-part top bar
  RESGAME_SEB_AREA_CURSOR = 3,        // marks a cell that can be built on
  RESGAME_SEB_DRAG_ARROW = 4,         // the four diagonals, clockwise from up-right
  RESGAME_SEB_EDGE_ARROW = 5,         // top, right, bottom, left
  RESGAME_SEB_EDGE_STRIP = 6,         // top, right, bottom, left; stretched
  RESGAME_SEB_MAP_CHANGE_CURSOR = 7,  // the two map buttons
  RESGAME_SEB_EFFECT_AREA = 8,        // a cell within a facility's reach
  RESGAME_SEB_CHIP_FRAME = 9,         // four corners; the image has a white, a red and a green band
  RESGAME_SEB_DESTRUCT = 10,          // over the cursor while removing
  RESGAME_SEB_BUILD_EFFECT = 11,      // a new spot
  RESGAME_SEB_AREA_PARENT_CURSOR = 12,  // focus mark
  RESGAME_SEB_WARNING_TAG = 13,         // lockers, rooms, rank-up
  RESGAME_SEB_BOTTOM_BAR = 14,          // three-part
  RESGAME_SEB_POPUP = 16,               // three-part message bar
  RESGAME_SEB_WORKER_02 = 18,           // hammering indoors
  RESGAME_SEB_WORKER_02_U = 19,         // the same mirrored
  RESGAME_SEB_WORKER_03 = 20,           // swinging a pick
  RESGAME_SEB_WORKER_03_U = 21,         // the same mirrored
  RESGAME_SEB_FOOTPRINT_UP = 22,     // footprints, one set for each direction; marker -99 on a step
  RESGAME_SEB_FOOTPRINT_RIGHT = 23,  // walking right
  RESGAME_SEB_FOOTPRINT_DOWN = 24,   // walking down
  RESGAME_SEB_FOOTPRINT_LEFT = 25,   // walking left
  RESGAME_SEB_SNOW = 26,             // a frame for each flake size
  RESGAME_SEB_BAG = 27,              // a frame, and a sheet cell, for each bag
  RESGAME_SEB_KEY = 28,              // room key
  RESGAME_SEB_WORKER_04 = 33,        // swinging an axe
  RESGAME_SEB_WORKER_HEAD = 34,      // crew icon
  RESGAME_SEB_WORKER_01_00 = 35,     // starting the chain saw
  RESGAME_SEB_WORKER_01_01 = 36,     // sawing
  RESGAME_SEB_WORKER_01_02 = 37,     // after sawing
  RESGAME_SEB_BUILD_DEVELOP = 38,    // the build menu's "develop" picture
  RESGAME_SEB_WORKER_05_00 = 39,     // starting the drill
  RESGAME_SEB_WORKER_05_01 = 40,     // drilling
  RESGAME_SEB_WORKER_05_02 = 41,     // after drilling
  RESGAME_SEB_POINTBAR_2 = 42,       // material cost: first entry, further entries
  RESGAME_SEB_FITNESSGYM = 43,       // treadmill: two parts, man, woman, child, head
  RESGAME_SEB_FITNESSGYM_U = 44,     // the same mirrored
  RESGAME_SEB_ILLUMINATION_LIGHT = 45,  // a lamp's glow
  RESGAME_SEB_SCORE_PANEL = 46,         // behind mood, popularity and development
  RESGAME_SEB_CHIP_BASE = 47,           // the map's sides: layer 0 lower left, 1 lower right
  RESGAME_SEB_WAIT_BADGE = 48,          // three-part, behind the count of waiting guests
  RESGAME_SEB_CAUTION_PANEL = 50,       // one line under the top bar
  RESGAME_SEB_EXP_LABEL = 51,           // "EXP"
  RESGAME_FEVER_MATER = 53,             // fever gauge
  RESGAME_FEVER_MATER_KIRAKIRA = 54,    // its sparkle
  RESGAME_SEB_LIFT_SITE = 55,           // a cell that a lift's piece would stand on
  RESGAME_SEB_LIFT_BLOCKER = 56,        // a cell that keeps a lift's piece out
  RESGAME_SEB_LIFT_CABLE = 57,    // where a base station's cable would run: white or red, along the
                                  // columns or the rows
  RESGAME_SEB_LIFT_POINTER = 58,  // toward a refusing tower's spot past the view's edge: up-left,
                                  // up-right
};

}  // namespace game
