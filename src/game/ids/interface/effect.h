#pragma once

// The "effect" archive. An effect lives for as many steps as it has frames.

namespace game {

enum EffectSeb {
  RESEFFECT_SEB_DESTRUCT_SMOKE = 0,        // demolition
  RESEFFECT_SEB_SHINING = 1,               // one glint
  RESEFFECT_SEB_SHINING2 = 2,              // glints over a rare obstacle
  RESEFFECT_SEB_HEAL = 3,                  // strength restored
  RESEFFECT_SEB_PARAM_UP = 4,              // rising arrows
  RESEFFECT_SEB_GET_EFFECT = 5,            // burst of stars
  RESEFFECT_SEB_DOWN_SMOKE = 6,            // a puff
  RESEFFECT_SEB_SPLASH = 7,                // snow thrown up by braking
  RESEFFECT_SEB_SPLASH_U = 8,              // the same mirrored
  RESEFFECT_SEB_CHECK_IN = 9,              // label over a room; layer 0 picks the text colour
  RESEFFECT_SEB_GRATE_SUCCESS = 10,        // a great success
  RESEFFECT_SEB_PARAM_DOWN = 11,           // falling arrows
  RESEFFECT_SEB_EFFECT_BALLOON = 12,       // three-part score panel
  RESEFFECT_SEB_EFFECT_BALLOON_TEXT = 13,  // the same, plain
  RESEFFECT_SEB_EFFECT_BALLOON_SP = 14,    // the same for spots
  RESEFFECT_SEB_TIVRA = 15,                // a guest's idea, worth a research point
};

}  // namespace game
