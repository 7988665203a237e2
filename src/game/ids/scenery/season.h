#pragma once

// The "season" archive: everything out of doors, with a look for each season. Other grounds,
// obstacles and piste facilities are numbered by the content compiler, from
// RESSEASON_SEB_FIRST_MODEL up, and reach the game through the tables.

namespace game {

enum SeasonSeb : int {
  RESSEASON_SEB_GROUND = 0,       // level ground
  RESSEASON_SEB_SLOPE = 1,        // the inside of a slope
  RESSEASON_SEB_SLOPE_PARTS = 2,  // its twelve edges and corners
  RESSEASON_SEB_FIRST_MODEL = 3,
};

}  // namespace game
