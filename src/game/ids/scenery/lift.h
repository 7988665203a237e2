#pragma once

// The "lift" archive. A plain set belongs to a station that stands in direction 1 and its _U twin
// to a reversed one. Cars and station covers are numbered by the content compiler, from
// RESLIFT_SEB_FIRST_MODEL up, and reach the game through the lift table.

namespace game {

enum LiftSeb : int {
  RESLIFT_SEB_SHAFT = 0,       // a tower's mast; layer 2 is where the head is mounted
  RESLIFT_SEB_SHAFT_HEAD = 1,  // its head; the picture holds the five leans side by side
  RESLIFT_SEB_SHAFT_WIRE = 2,  // by lean: cable points, layers 1-4 in front and 5-8 behind
  RESLIFT_SEB_START = 3,       // start station
  RESLIFT_SEB_START_U = 4,
  RESLIFT_SEB_END = 7,  // end station
  RESLIFT_SEB_END_U = 8,
  RESLIFT_SEB_END_WIRE = 9,  // layers 2-5 cable points, then the path; u is the timing
  RESLIFT_SEB_END_WIRE_U = 10,
  RESLIFT_SEB_START_WIRE = 13,
  RESLIFT_SEB_START_WIRE_U = 14,
  RESLIFT_SEB_END_2_U = 19,  // end station that faces the other way than its start
  RESLIFT_SEB_END_2_WIRE_U = 20,
  RESLIFT_SEB_END_2 = 21,
  RESLIFT_SEB_END_2_WIRE = 22,
  RESLIFT_SEB_FIRST_MODEL = 30,
};

enum LiftImage : int {
  RESLIFT_IMG_SHAFT_HEAD = 0,  // leans across, wheel steps down
  RESLIFT_IMG_CABIN = 12,      // station layers with these two pictures are left out of
  RESLIFT_IMG_CABIN_U = 13,    // a gondola's start station
  RESLIFT_IMG_FIRST_PAGE = 14,
};

}  // namespace game
