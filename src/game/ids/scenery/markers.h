#pragma once

// Invisible records in the sprite sets of the map. The code stands where a picture's index would.

namespace game {

enum Marker : int {
  MARKER_SEAT = -9,           // a rider's place on a lift car; u is the seat number
  MARKER_FLOOR = -99,         // the layer before it lies flat on the ground
  MARKER_SITTER = -99,        // in a chair's sprite set: where the guest sits
  MARKER_DEPTH = -100,        // the layer before it is sorted at this y
  MARKER_CLERK = -101,        // a member of staff; flipped ones face down and left
  MARKER_RESERVED = -102,     // counts towards a model's bounds and marks nothing
  MARKER_NODE = -103,         // a point of a walk inside; u and v are the layers of its neighbours
  MARKER_BED = -104,          // where a lodger lies
  MARKER_BAG = -105,          // where a lodger's bag stands
  MARKER_LOCKER = -106,       // a locker, which brings its own visit point
  MARKER_ANIMAL = -107,       // where an animal starts
  MARKER_TREADMILL = -108,    // a running machine
  MARKER_INSTRUCTOR = -109,   // where a school's instructor waits
  MARKER_LAMP = -110,         // the layer before it shines at night; u is the glow's strength
  MARKER_CHAIR_FIRST = -111,  // a chair of the first design; u is its facing
  MARKER_CHAIR_LAST = -113,   // a chair of the last design
  MARKER_FOOD = -120,         // a dish on show at a buffet
  MARKER_BEAR = -130,         // the photo studio's bear
  MARKER_MAN = -131,          // the photo studio's photographer
  MARKER_ESTE_BED = -140,     // the salon's treatment chair
  MARKER_VISIT = -200,        // where a visitor stands; u is the facing
  MARKER_NET = -203,          // one end of a safety net
  MARKER_MOGUL = -204,        // a turning point between moguls, top to bottom
  MARKER_JUMP = -205,         // run-in, lip and aim of a ramp; h is its power
};

}  // namespace game
