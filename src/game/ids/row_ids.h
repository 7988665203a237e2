#pragma once

namespace game {

// Table rows that the code knows by number. In content/tables each carries the name without its
// prefix, in lower case, and the table compiler gives it this id.

enum FacilityId : int {
  FACILITY_GROUND = 0,
  FACILITY_SLOPE = 1,
  FACILITY_SLOPE_PARTS = 2,
  FACILITY_LIFT_TOWER = 3,
  FACILITY_LIFT_START = 4,
  FACILITY_LIFT_END = 5,
  FACILITY_ROAD = 6,
  FACILITY_BUS_STOP = 7,
  FACILITY_CRAG = 107,  // ground that is as hard to cross as a slope
  FACILITY_SALON = 234,
  FACILITY_PHOTO_STUDIO = 259,
  FACILITY_POOL = 260,
  FACILITY_KICKER = 302,
  FACILITY_BIG_AIR = 303,
  FACILITY_BUFFET = 327,
};

enum ClerkId : int {
  CLERK_LOBBY_1 = 0,
  CLERK_LOBBY_2 = 1,
  CLERK_LOBBY_3 = 2,
  CLERK_RENTAL = 3,
  CLERK_TUNEUP = 4,
  CLERK_SHOP = 5,
  CLERK_CAFE = 6,
  CLERK_CREPE = 7,
  CLERK_CURRY = 8,
  CLERK_RAMEN = 9,
  CLERK_MASSAGE = 10,
  CLERK_TAKO = 11,
};

enum AnimalId : int {
  ANIMAL_COW = 0,
  ANIMAL_SHEEP = 1,
  ANIMAL_CHICKEN = 2,
  ANIMAL_PENGUIN = 3,
};

// How a guest gets down a piste.
enum TrickId : int {
  TRICK_SNOWPLOUGH = 0,
  TRICK_CARVING = 1,
  TRICK_PARALLEL = 2,
  TRICK_BOARD_SLIDE = 3,
  TRICK_BOARD_CARVE = 4,
  TRICK_BOARD_BUTTER = 5,
  TRICK_BOARD_SPIN = 6,
  TRICK_BOARD_SWITCH = 7,
  TRICK_SLED = 8,
};

}  // namespace game
