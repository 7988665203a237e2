#pragma once

// The "sound" archive. Indexes up to 5 are music; effects stay below 30.

namespace game {

enum Music {
  RESSND_BGM_CEREMONY = 0,
  RESSND_BGM_MAIN_SUMMER = 1,  // the map outside winter
  RESSND_BGM_MAIN_WINTER = 2,
  RESSND_BGM_RACE = 3,
  RESSND_BGM_RACE_START = 4,  // plays once, before the count-down ends
  RESSND_BGM_TITLE = 5,
};

enum SoundEffect {
  SE_POPUP = 10,     // a message arrives; also the volume sample
  SE_FANFARE = 14,   // jingle of good news
  SE_SAD = 17,       // jingle of bad news
  SE_LEVEL_UP = 18,  // a gain
  SE_STAMP = 19,     // a reward is stamped
  SE_FAIL = 22,      // no effect
  SE_NEWS = 24,      // a newspaper or a workshop starts up
  SE_BUILD = 25,
  SE_DESTRUCT = 26,
  SE_EVENT = 29,  // jingle of any other event
};

}  // namespace game
