#pragma once

// The "animal" archive. Even sets face right, odd sets left.

namespace game {

// Sprite sets.
enum AnimalSeb {
  RESANIMAL_SEB_WAIT = 0,            // standing
  RESANIMAL_SEB_WAIT_U = 1,          // the same mirrored
  RESANIMAL_SEB_EAT_START = 2,       // lowering its head
  RESANIMAL_SEB_EAT_START_U = 3,     // the same mirrored
  RESANIMAL_SEB_EAT = 4,             // grazing
  RESANIMAL_SEB_EAT_U = 5,           // the same mirrored
  RESANIMAL_SEB_EAT_END = 6,         // raising its head
  RESANIMAL_SEB_EAT_END_U = 7,       // the same mirrored
  RESANIMAL_SEB_WALK = 8,            // walking
  RESANIMAL_SEB_WALK_U = 9,          // the same mirrored
  RESANIMAL_SEB_SLEEP_START = 10,    // lying down
  RESANIMAL_SEB_SLEEP_START_U = 11,  // the same mirrored
  RESANIMAL_SEB_SLEEP = 12,          // asleep
  RESANIMAL_SEB_SLEEP_U = 13,        // the same mirrored
  RESANIMAL_SEB_SLEEP_END = 14,      // getting up
  RESANIMAL_SEB_SLEEP_END_U = 15,    // the same mirrored
};

// Pictures.
enum AnimalImage {
  RESANIMAL_IMG_COW = 0,      // cow
  RESANIMAL_IMG_SHEEP = 1,    // sheep
  RESANIMAL_IMG_CHICKEN = 2,  // hen
  RESANIMAL_IMG_PENGUIN = 3,  // penguin
  RESANIMAL_IMG_SHADOW = 50,  // ground shadow
};

}  // namespace game
