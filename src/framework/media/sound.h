#pragma once

#include "engine/audio/audio.h"
#include "framework/base/prelude.h"

namespace orvo {

// One loaded sound. Volumes run from 0 to 255.
class SoundBase {
 public:
  enum State { NO_DATA, READY, PLAYING, PAUSED };  // a sound that is not playing is PAUSED
  enum Priority { MIN_PRIORITY, NORM_PRIORITY, MAX_PRIORITY };
  enum Type { TYPE_MUSIC, TYPE_EFFECT, TYPE_COUNT };
  static constexpr int LOOP_FOREVER = -1;

  SoundBase(std::shared_ptr<engine::audio::AudioClip> data, int type, int loop);
  virtual ~SoundBase();
  SoundBase(const SoundBase&) = delete;
  SoundBase& operator=(const SoundBase&) = delete;

  virtual void Play(int volume, bool mute) = 0;
  virtual void SetVolume(int volume, bool mute) = 0;
  virtual void Stop() = 0;
  virtual void Dispose();
  virtual int GetState() const = 0;

  void SetName(std::string name) { name_ = std::move(name); }
  std::string ToString() const { return "[" + name_ + "] Sound"; }
  void SetSoundType(int type) { type_ = type; }
  void SetLoop(int loop);
  // The source of the port that holds this sound, or null.
  Ptr<engine::audio::AudioSource> GetTrack() const;

  std::string name_;
  std::shared_ptr<engine::audio::AudioClip> data_;  // null when missing or disposed
  int type_;
  int loop_;  // 0 plays once
  int priority_ = NORM_PRIORITY;
};

class SoundOGG final : public SoundBase {
 public:
  using SoundBase::SoundBase;

  // An effect that plays once. A missing file gives a sound without data.
  static Shared<SoundOGG> Load(const std::string& file);

  void Play(int volume, bool mute) override;
  void SetVolume(int volume, bool mute) override;
  void Stop() override;
  void Dispose() override;
  int GetState() const override;

 private:
  void Start(int volume, bool mute);
  bool TakePort();

  std::string dataFile_;  // the file of the Data folder that it came from, if it did
};

// Plays sounds on four ports, with a volume and a mute switch for each type of sound.
class SoundPlayer {
 public:
  static constexpr int PORT_COUNT = 4;
  static constexpr int NO_PORT = -1;
  static constexpr int DEFAULT_VOLUME = 127;

  static SoundPlayer& GetInstance();
  // Silences every port and restores the first settings.
  void Init();

  void Play(const Shared<SoundBase>& sound);
  void SetVolume(int type, int volume);
  void SetMute(int type, bool mute);
  int GetVolume(int type) const { return volume_[type]; }
  bool IsMute(int type) const { return mute_[type]; }
  void ReflectVolumeAndMute();

  void Suspend() { suspend2_ = true; }
  void Resume() { suspend2_ = false; }
  bool IsSuspended() const { return suspend2_; }
  // A phone's silent switch and its music player have no counterpart here.
  bool IsSilentMode() const { return false; }
  void UpdateOtherAudioPlay() {}

  Ptr<engine::audio::AudioSource> GetAudioSource(const SoundBase& sound);
  // A free port, else that of the least important sound up to `priority`, else NO_PORT.
  int GetPort(int priority);
  void SetPort(int port, SoundBase& sound);
  void RemovePort(int port);
  void RemovePort(const SoundBase& sound);
  void AddPlayingList(SoundBase& sound);
  void RemovePlayingList(const SoundBase& sound);

 private:
  struct Port {
    engine::audio::AudioSource component;
    SoundBase* sound = nullptr;  // a sound leaves its port before it is destroyed
  };

  SoundPlayer() { Init(); }
  void ReflectType(int type);

  FixedArray<int, SoundBase::TYPE_COUNT> volume_{};
  FixedArray<bool, SoundBase::TYPE_COUNT> mute_{};
  FixedArray<Port, PORT_COUNT> port_{};
  std::vector<SoundBase*> playingList_;  // looping sounds, which follow the volume settings
  bool suspend2_ = false;
};

}  // namespace orvo
