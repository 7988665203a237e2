#pragma once

// The "chip" archive: the inside of the hotel. Rooms and floors are numbered by the content
// compiler, from RESCHIP_SEB_FIRST_MODEL up, and reach the game through the facility table.

namespace game {

enum ChipSeb : int {
  RESCHIP_SEB_LOCKER_01 = 77,            // a locker facing down-right: taken, free, open
  RESCHIP_SEB_LOCKER_02 = 78,            // the same facing down-left
  RESCHIP_SEB_CHAIR_01 = 200,            // dining chair, one frame per facing
  RESCHIP_SEB_CHAIR_02 = 201,            // armchair
  RESCHIP_SEB_CHAIR_03 = 202,            // stool
  RESCHIP_SEB_SHOOTING_BEAR_DOWN = 300,  // the photo studio's bear dozing; odd sets are mirrored
  RESCHIP_SEB_SHOOTING_BEAR_RISE = 302,  // getting up
  RESCHIP_SEB_SHOOTING_BEAR_POSE = 304,  // one pose per frame
  RESCHIP_SEB_SHOOTING_MAN_UP = 306,     // the photographer waiting
  RESCHIP_SEB_SHOOTING_MAN_READY = 308,  // waving, then ducking behind the camera
  RESCHIP_SEB_SHOOTING_MAN_SHOOT = 310,  // the flash
  RESCHIP_SEB_ESTE_BED = 312,            // the salon's chair: chair, head, cape
  RESCHIP_SEB_ESTE_BED_U = 313,          // the same in a turned salon
  RESCHIP_SEB_ENTRANCE = 314,    // the door to the road; the entrance archive has the pictures
  RESCHIP_SEB_ENTRANCE_U = 315,  // the door to the piste
  RESCHIP_SEB_FIRST_MODEL = 320,
};

}  // namespace game
