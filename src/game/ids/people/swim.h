#pragma once

// The "swim" archive: guests in swimsuits. Sets in four facings are in the order of `dir_`.

namespace game {

// Sprite sets.
enum SwimSeb {
  RESSWIM_SEB_WALK = 4,      // walking, facing up and right
  RESSWIM_SEB_WALK_SE = 5,   // the same facing down and right
  RESSWIM_SEB_WALK_SW = 6,   // the same facing down and left
  RESSWIM_SEB_WALK_NW = 7,   // the same facing up and left
  RESSWIM_SEB_WADE = 8,      // wading, facing up and right
  RESSWIM_SEB_WADE_SE = 9,   // the same facing down and right
  RESSWIM_SEB_WADE_SW = 10,  // the same facing down and left
  RESSWIM_SEB_WADE_NW = 11,  // the same facing up and left
  RESSWIM_SEB_SWIM = 12,     // swimming a lap and back
  RESSWIM_SEB_SWIM_U = 13,   // the same mirrored
};

// Pictures.
enum SwimImage {
  RESSWIM_IMG_CHILD_MALE = 0,    // boy in a swimsuit
  RESSWIM_IMG_ADULT_MALE = 1,    // man in a swimsuit
  RESSWIM_IMG_AGED_MALE = 2,     // old man in a swimsuit
  RESSWIM_IMG_CHILD_FEMALE = 3,  // girl in a swimsuit
  RESSWIM_IMG_ADULT_FEMALE = 4,  // woman in a swimsuit
  RESSWIM_IMG_AGED_FEMALE = 5,   // old woman in a swimsuit
  RESSWIM_IMG_SHADOW = 20,       // ground shadow and ripples
};

}  // namespace game
