#pragma once

#include "framework/media/sound.h"
#include "game/prelude.h"

namespace game {

// The settings know the levels 0 to 5, the sound player volumes up to 255.
inline constexpr int VOLUME_PER_LEVEL = 51;

inline void SetSoundLevel(SoundBase::Type type, int level) {
  SoundPlayer::GetInstance().SetVolume(type, level * VOLUME_PER_LEVEL);
  SoundPlayer::GetInstance().SetMute(type, level == 0);
}

}  // namespace game
