#pragma once

#include <array>

#include "game/ids/people/head.h"

// Where the game moves a head from the place that a pose gives it, by the wearer's age. The
// content compiler draws necks and shoulders for the same offsets, so both read them here.

namespace game {

struct HeadOffset {
  int x = 0;  // pixels to the right for a head that looks right; a mirrored head moves left
  int y = 0;  // pixels down
};

inline constexpr int HEAD_COLUMN_COUNT = HEAD_COLUMN_DAZED + 1;

// A child's head sits lower on its shorter body.
inline constexpr HeadOffset CHILD_HEAD{0, 3};

// How far an old person's head leans forwards and down, by HeadColumn. Asleep on a pillow, it
// does not.
inline constexpr std::array<HeadOffset, HEAD_COLUMN_COUNT> AGED_HEAD{{{0, 2},
                                                                      {1, 2},
                                                                      {2, 2},
                                                                      {2, 2},
                                                                      {0, 2},
                                                                      {2, 2},
                                                                      {2, 2},
                                                                      {0, 0},
                                                                      {2, 2},
                                                                      {2, 2},
                                                                      {0, 2},
                                                                      {0, 2}}};

}  // namespace game
