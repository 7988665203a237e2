/*
 * Starts music at once but collects sound effects first: PlaySe only numbers each request, and
 * PlaySeFinal then starts the latest of them and clears the table for the next round.
 */
#include "framework/base/jsystem.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound.h"
#include "game/core/app_data.h"
#include "game/screens/startup/main_app.h"

namespace game {
namespace {

constexpr int64_t RESTART_GAP_MS = 150;
constexpr int EFFECTS_PER_FRAME = 2;

bool IsPlaying(const Shared<SoundBase>& sound) {
  return sound && sound->GetState() == SoundBase::PLAYING;
}

}  // namespace

void AppData::PlayBgm(int bgm) {
  const Array<Shared<SoundBase>>& sounds = resSound_->sound;
  // A tune that is already playing goes on without a restart, while -1 only stops the music.
  if (bgm != -1 && IsPlaying(sounds[bgm])) return;

  for (const int music : BGM) {
    if (IsPlaying(sounds[music])) sounds[music]->Stop();
  }
  if (bgm != -1) SoundPlayer::GetInstance().Play(sounds[bgm]);
}

void AppData::PlaySe(int se) {
  playSeTable_[se] = ++playSeCount_;
}

void AppData::PlayJingle(int jingle) {
  Main::SetJingle(resSound_->sound[jingle]);
  PlaySe(jingle);
}

void AppData::PlaySeFinal() {
  if (playSeCount_ == 0) return;

  const int64_t now = JSystem::CurrentTimeMillis();
  Array<int> due;
  for (int se = 0; se < SOUND_COUNT; se++) {
    // An effect started 150 ms ago or less is dropped, not put off, since its request is cleared
    // below too.
    if (playSeTable_[se] != 0 && now - playSeTime_[se] > RESTART_GAP_MS) due.push_back(se);
  }
  std::ranges::sort(due, {}, [this](int se) { return playSeTable_[se]; });

  playSeCount_ = 0;
  playSeTable_.Fill(0);
  // With three effects due, i starts at 1, so the oldest request is lost.
  for (int i = std::max(due.Length() - EFFECTS_PER_FRAME, 0); i < due.Length(); i++) {
    SoundPlayer::GetInstance().Play(resSound_->sound[due[i]]);
    playSeTime_[due[i]] = now;
  }
}

}  // namespace game
