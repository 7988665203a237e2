#pragma once

// The "ski" archive: foot gear and head gear. One picture serves men, women and children.

namespace game {

// Sprite sets.
enum SkiSeb {
  RESSKI_SEB_ICON = 0,  // one frame per equipment type; layer 1 is the icon
};

// Pictures.
enum SkiImage {
  RESSKI_IMG_WOODEN_SKIS = 0,                  // brown
  RESSKI_IMG_WOODEN_SKIS_SUMMER = 1,           // the same on rollers
  RESSKI_IMG_WOODEN_SKIS_SUMMER_ALT = 2,       // its alternate frame
  RESSKI_IMG_KIDS_SKIS = 3,                    // short and yellow
  RESSKI_IMG_KIDS_SKIS_SUMMER = 4,             // the same on rollers
  RESSKI_IMG_KIDS_SKIS_SUMMER_ALT = 5,         // its alternate frame
  RESSKI_IMG_CARVING_SKIS = 6,                 // red
  RESSKI_IMG_CARVING_SKIS_SUMMER = 7,          // the same on rollers
  RESSKI_IMG_CARVING_SKIS_SUMMER_ALT = 8,      // its alternate frame
  RESSKI_IMG_POWDER_SKIS = 9,                  // wide and teal
  RESSKI_IMG_POWDER_SKIS_SUMMER = 10,          // the same on rollers
  RESSKI_IMG_POWDER_SKIS_SUMMER_ALT = 11,      // its alternate frame
  RESSKI_IMG_RACING_SKIS = 12,                 // long, black and orange
  RESSKI_IMG_RACING_SKIS_SUMMER = 13,          // the same on rollers
  RESSKI_IMG_RACING_SKIS_SUMMER_ALT = 14,      // its alternate frame
  RESSKI_IMG_AURORA_SKIS = 15,                 // violet and green
  RESSKI_IMG_AURORA_SKIS_SUMMER = 16,          // the same on rollers
  RESSKI_IMG_AURORA_SKIS_SUMMER_ALT = 17,      // its alternate frame
  RESSKI_IMG_BASIC_BOARD = 18,                 // blue
  RESSKI_IMG_BASIC_BOARD_SUMMER = 19,          // the same on rollers
  RESSKI_IMG_BASIC_BOARD_SUMMER_ALT = 20,      // its alternate frame
  RESSKI_IMG_POP_BOARD = 21,                   // pink
  RESSKI_IMG_POP_BOARD_SUMMER = 22,            // the same on rollers
  RESSKI_IMG_POP_BOARD_SUMMER_ALT = 23,        // its alternate frame
  RESSKI_IMG_FREESTYLE_BOARD = 24,             // lime
  RESSKI_IMG_FREESTYLE_BOARD_SUMMER = 25,      // the same on rollers
  RESSKI_IMG_FREESTYLE_BOARD_SUMMER_ALT = 26,  // its alternate frame
  RESSKI_IMG_CARBON_BOARD = 27,                // black
  RESSKI_IMG_CARBON_BOARD_SUMMER = 28,         // the same on rollers
  RESSKI_IMG_CARBON_BOARD_SUMMER_ALT = 29,     // its alternate frame
  RESSKI_IMG_COMET_BOARD = 30,                 // gold
  RESSKI_IMG_COMET_BOARD_SUMMER = 31,          // the same on rollers
  RESSKI_IMG_COMET_BOARD_SUMMER_ALT = 32,      // its alternate frame
  RESSKI_IMG_PLASTIC_SLED = 40,                // red
  RESSKI_IMG_WOODEN_SLED = 41,                 // on runners
  RESSKI_IMG_ROCKET_SLED = 42,                 // silver, with fins
  RESSKI_IMG_SNOW_SCOOTER = 43,                // snow bike
  RESSKI_IMG_BOBBLE_HAT = 50,                  // red
  RESSKI_IMG_EAR_FLAP_CAP = 51,                // brown fur
  RESSKI_IMG_HELMET = 52,                      // white, with a stripe
  RESSKI_IMG_CAT_HOOD = 53,                    // pink, with ears
  RESSKI_IMG_CROWN = 54,                       // gold
  RESSKI_IMG_GOGGLES = 60,                     // orange
  RESSKI_IMG_SUNGLASSES = 61,                  // black
  RESSKI_IMG_MIRROR_GOGGLES = 62,              // blue
  RESSKI_IMG_STAR_GLASSES = 63,                // yellow
  RESSKI_IMG_FLUFFY_MUFFS = 70,                // white
  RESSKI_IMG_HEADPHONES = 71,                  // black and red
  RESSKI_IMG_BUNNY_MUFFS = 72,                 // pink, with long ears
};

}  // namespace game
