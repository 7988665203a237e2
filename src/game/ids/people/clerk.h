#pragma once

// The "clerk" archive: staff. Even sets face down and right, odd sets down and left; the origin is
// the floor between the feet.

namespace game {

// Sprite sets.
enum ClerkSeb {
  RESCLERK_SEB_IDLE = 0,           // standing
  RESCLERK_SEB_IDLE_U = 1,         // the same mirrored
  RESCLERK_SEB_HAND_OVER = 2,      // handing something over
  RESCLERK_SEB_HAND_OVER_U = 3,    // the same mirrored
  RESCLERK_SEB_BOW = 4,            // bowing
  RESCLERK_SEB_BOW_U = 5,          // the same mirrored
  RESCLERK_SEB_PHONE_WAIT = 6,     // beside the telephone
  RESCLERK_SEB_PHONE_WAIT_U = 7,   // the same mirrored
  RESCLERK_SEB_PHONE_CALL = 8,     // the telephone rings
  RESCLERK_SEB_PHONE_CALL_U = 9,   // the same mirrored
  RESCLERK_SEB_PHONE_GET = 10,     // on the telephone
  RESCLERK_SEB_PHONE_GET_U = 11,   // the same mirrored
  RESCLERK_SEB_TUNE_START = 12,    // setting gear on the bench
  RESCLERK_SEB_TUNE_START_U = 13,  // the same mirrored
  RESCLERK_SEB_TUNE_WORK = 14,     // tuning gear
  RESCLERK_SEB_TUNE_WORK_U = 15,   // the same mirrored
  RESCLERK_SEB_TUNE_END = 16,      // showing the tuned gear
  RESCLERK_SEB_TUNE_END_U = 17,    // the same mirrored
  RESCLERK_SEB_COOK = 18,          // tossing a pan
  RESCLERK_SEB_COOK_U = 19,        // the same mirrored
  RESCLERK_SEB_MASSAGE = 20,       // giving a treatment
  RESCLERK_SEB_MASSAGE_U = 21,     // the same mirrored
};

// Pictures, each with a winter and a summer uniform.
enum ClerkImage {
  RESCLERK_IMG_LOBBY_1 = 0,         // receptionist
  RESCLERK_IMG_LOBBY_2 = 1,         // telephonist
  RESCLERK_IMG_LOBBY_3 = 2,         // cashier
  RESCLERK_IMG_RENTAL = 3,          // rental clerk
  RESCLERK_IMG_TUNEUP = 4,          // ski technician
  RESCLERK_IMG_SHOP = 5,            // shop assistant
  RESCLERK_IMG_CAFE = 6,            // barista
  RESCLERK_IMG_CREPE = 7,           // crepe maker
  RESCLERK_IMG_CURRY = 8,           // curry cook
  RESCLERK_IMG_RAMEN = 9,           // noodle cook
  RESCLERK_IMG_MASSAGE = 10,        // therapist
  RESCLERK_IMG_TAKO = 11,           // griddle cook
  RESCLERK_IMG_COACH = 14,          // instructor
  RESCLERK_IMG_COACH_WOMAN = 15,    // instructor, a woman
  RESCLERK_IMG_COACH_VETERAN = 16,  // veteran instructor
  RESCLERK_IMG_PROPS = 101,         // telephone and pan
  RESCLERK_IMG_BENCH = 102,         // tuning bench
  RESCLERK_IMG_SPARKS = 103,        // sparks off the file
};

}  // namespace game
