#pragma once

// The "nude" archive: bathers, wrapped in towels and robes. Sets in four facings are in the order
// of `dir_`; in the water the origin is its surface.

namespace game {

// Sprite sets. Those from 12 are the visit animations of baths and saunas.
enum NudeSeb {
  RESNUDE_SEB_WALK = 4,       // walking, facing up and right
  RESNUDE_SEB_WALK_SE = 5,    // the same facing down and right
  RESNUDE_SEB_WALK_SW = 6,    // the same facing down and left
  RESNUDE_SEB_WALK_NW = 7,    // the same facing up and left
  RESNUDE_SEB_WADE = 8,       // wading, facing up and right
  RESNUDE_SEB_WADE_SE = 9,    // the same facing down and right
  RESNUDE_SEB_WADE_SW = 10,   // the same facing down and left
  RESNUDE_SEB_WADE_NW = 11,   // the same facing up and left
  RESNUDE_SEB_SOAK = 12,      // soaking up to the shoulders, facing up and right
  RESNUDE_SEB_SOAK_SE = 13,   // the same facing down and right
  RESNUDE_SEB_SOAK_SW = 14,   // the same facing down and left
  RESNUDE_SEB_SOAK_NW = 15,   // the same facing up and left
  RESNUDE_SEB_SAUNA = 16,     // sitting on a bench 4 pixels high, facing up and right
  RESNUDE_SEB_SAUNA_SE = 17,  // the same facing down and right
  RESNUDE_SEB_SAUNA_SW = 18,  // the same facing down and left
  RESNUDE_SEB_SAUNA_NW = 19,  // the same facing up and left
  RESNUDE_SEB_WASH = 20,      // washing hair, facing up and right
  RESNUDE_SEB_WASH_SE = 21,   // the same facing down and right
  RESNUDE_SEB_WASH_SW = 22,   // the same facing down and left
  RESNUDE_SEB_WASH_NW = 23,   // the same facing up and left
};

// Pictures.
enum NudeImage {
  RESNUDE_IMG_CHILD_MALE = 0,    // boy in a bath robe
  RESNUDE_IMG_ADULT_MALE = 1,    // man in a bath robe
  RESNUDE_IMG_AGED_MALE = 2,     // old man in a bath robe
  RESNUDE_IMG_CHILD_FEMALE = 3,  // girl in a bath robe
  RESNUDE_IMG_ADULT_FEMALE = 4,  // woman in a bath robe
  RESNUDE_IMG_AGED_FEMALE = 5,   // old woman in a bath robe
  RESNUDE_IMG_HEAD_TOWEL = 10,   // folded towel on the head
  RESNUDE_IMG_SHADOW = 20,       // ground shadow and ripples
};

}  // namespace game
