#pragma once

// "friend.dat", "lineup_layout.dat" and the pictures of the online screens.

namespace game {

enum FriendSeb {
  RESFRIEND_SEB_TRIAL = 0,    // heading of a request card
  RESFRIEND_SEB_STUDENT = 1,  // figures beside a request card
  RESFRIEND_SEB_OBJ01 = 2,    // ornament of the entry panels
  RESFRIEND_SEB_EXCLAMATION_MARK00 = 3,
  RESFRIEND_SEB_EFFECT00 = 4,        // sparkle
  RESFRIEND_SEB_FOUNDATION = 5,      // stage of the bonus windows
  RESFRIEND_SEB_JUMP_ASSIST00 = 6,   // the secretary jumping
  RESFRIEND_SEB_JUMP_ASSIST01 = 7,   // the mascot jumping
  RESFRIEND_SEB_TALK_ASSIST00D = 8,  // talking, facing left
  RESFRIEND_SEB_TALK_ASSIST00R = 9,  // talking, facing right
  RESFRIEND_SEB_TALK_ASSIST01D = 10,
  RESFRIEND_SEB_TALK_ASSIST01R = 11,
  RESFRIEND_SEB_CLAP_ASSIST00D = 12,  // cheering
  RESFRIEND_SEB_CLAP_ASSIST00R = 13,
  RESFRIEND_SEB_CLAP_ASSIST01D = 14,
  RESFRIEND_SEB_CLAP_ASSIST01R = 15,
  RESFRIEND_SEB_TICKET = 16,
  RESFRIEND_SEB_NUM_TICKET = 17,  // digits; 45 minus
  RESFRIEND_SEB_GET = 18,         // "GET"
};

enum LineupLayoutSeb {
  RESLINEUPLAY_SEB_BG = 0,
  RESLINEUPLAY_SEB_DL = 1,  // download mark
};

}  // namespace game
