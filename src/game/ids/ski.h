#pragma once

// The "ski" archive: foot gear and head gear. One picture serves men, women and children.

namespace game {

// Sprite sets.
enum SkiSeb {
  RESSKI_SEB_ICON = 0,  // one frame per equipment type; layer 1 is the icon
};

// Pictures.
enum SkiImage {
  RESSKI_IMG_SKI_RENTAL = 0,               // plain blue skis
  RESSKI_IMG_SKI_RENTAL_GRASS = 1,         // the same on rollers, for summer
  RESSKI_IMG_SKI_RENTAL_GRASS_ALT = 2,     // its alternate frame
  RESSKI_IMG_SKI_WOODEN = 3,               // old wooden skis
  RESSKI_IMG_SKI_WOODEN_GRASS = 4,         // the same on rollers, for summer
  RESSKI_IMG_SKI_WOODEN_GRASS_ALT = 5,     // its alternate frame
  RESSKI_IMG_SKI_SHORT = 6,                // short green fun skis
  RESSKI_IMG_SKI_SHORT_GRASS = 7,          // the same on rollers, for summer
  RESSKI_IMG_SKI_SHORT_GRASS_ALT = 8,      // its alternate frame
  RESSKI_IMG_SKI_CARVING = 9,              // red carving skis
  RESSKI_IMG_SKI_CARVING_GRASS = 10,       // the same on rollers, for summer
  RESSKI_IMG_SKI_CARVING_GRASS_ALT = 11,   // its alternate frame
  RESSKI_IMG_SKI_POWDER = 12,              // wide purple skis
  RESSKI_IMG_SKI_POWDER_GRASS = 13,        // the same on rollers, for summer
  RESSKI_IMG_SKI_POWDER_GRASS_ALT = 14,    // its alternate frame
  RESSKI_IMG_SKI_RACING = 15,              // long black and yellow skis
  RESSKI_IMG_SKI_RACING_GRASS = 16,        // the same on rollers, for summer
  RESSKI_IMG_SKI_RACING_GRASS_ALT = 17,    // its alternate frame
  RESSKI_IMG_SKI_GOLDEN = 18,              // gold skis
  RESSKI_IMG_SKI_GOLDEN_GRASS = 19,        // the same on rollers, for summer
  RESSKI_IMG_SKI_GOLDEN_GRASS_ALT = 20,    // its alternate frame
  RESSKI_IMG_BOARD_RENTAL = 21,            // plain teal board
  RESSKI_IMG_BOARD_RENTAL_GRASS = 22,      // the same on rollers, for summer
  RESSKI_IMG_BOARD_RENTAL_GRASS_ALT = 23,  // its alternate frame
  RESSKI_IMG_BOARD_CANDY = 24,             // pink striped board
  RESSKI_IMG_BOARD_CANDY_GRASS = 25,       // the same on rollers, for summer
  RESSKI_IMG_BOARD_CANDY_GRASS_ALT = 26,   // its alternate frame
  RESSKI_IMG_BOARD_FLAME = 27,             // black board with flames
  RESSKI_IMG_BOARD_FLAME_GRASS = 28,       // the same on rollers, for summer
  RESSKI_IMG_BOARD_FLAME_GRASS_ALT = 29,   // its alternate frame
  RESSKI_IMG_BOARD_ALPINE = 30,            // long white board
  RESSKI_IMG_BOARD_ALPINE_GRASS = 31,      // the same on rollers, for summer
  RESSKI_IMG_BOARD_ALPINE_GRASS_ALT = 32,  // its alternate frame
  RESSKI_IMG_BOARD_GOLDEN = 33,            // gold board
  RESSKI_IMG_BOARD_GOLDEN_GRASS = 34,      // the same on rollers, for summer
  RESSKI_IMG_BOARD_GOLDEN_GRASS_ALT = 35,  // its alternate frame
  RESSKI_IMG_SLED_PLASTIC = 40,            // red plastic sled
  RESSKI_IMG_SLED_WOODEN = 41,             // wooden toboggan
  RESSKI_IMG_SLED_TUBE = 42,               // yellow snow tube
  RESSKI_IMG_SLED_ROCKET = 43,             // silver rocket sled
  RESSKI_IMG_BIKE = 44,                    // snow bike
  RESSKI_IMG_HAT_BEANIE = 50,              // blue beanie
  RESSKI_IMG_HAT_BOBBLE = 51,              // red bobble hat
  RESSKI_IMG_HAT_FUR = 52,                 // brown fur hat
  RESSKI_IMG_HAT_HELMET = 53,              // white race helmet
  RESSKI_IMG_HAT_CAT = 54,                 // pink hat with cat ears
  RESSKI_IMG_HAT_CAP = 55,                 // green peaked cap
  RESSKI_IMG_HAT_CROWN = 56,               // gold crown
  RESSKI_IMG_GLASS_GOGGLES = 60,           // orange goggles
  RESSKI_IMG_GLASS_SHADES = 61,            // black sunglasses
  RESSKI_IMG_GLASS_MIRROR = 62,            // blue mirrored visor
  RESSKI_IMG_EARMUFF_FLUFFY = 70,          // white fluffy earmuffs
  RESSKI_IMG_EARMUFF_BERRY = 71,           // red earmuffs
  RESSKI_IMG_EARMUFF_PHONES = 72,          // black headphones
};

}  // namespace game
