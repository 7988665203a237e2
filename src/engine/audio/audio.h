#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

// Ogg Vorbis playback, on the UI thread. Without an audio device everything works in silence.
namespace engine::audio {

class AudioClip {
 public:
  // The packaged file `path` + ".ogg", or null when there is none.
  static std::shared_ptr<AudioClip> Load(const std::string& path);

  // Throws a FormatException with the reason when the bytes are no Ogg Vorbis stream, or hold a
  // damaged page.
  explicit AudioClip(std::vector<uint8_t> ogg);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  int64_t DurationMillis() const { return durationMillis_; }

 private:
  friend class AudioSource;
  // Decoded at the first play. When that gives no samples, throws a FormatException with the
  // reason, and from then on gives null without decoding again.
  Mix_Chunk* Samples();

  std::vector<uint8_t> ogg_;
  int64_t durationMillis_ = 0;
  Mix_Chunk* samples_ = nullptr;
  bool undecodable_ = false;
};

// Plays one clip at a time.
class AudioSource {
 public:
  AudioSource() = default;
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Stops what was playing. The clip may be null.
  void SetClip(std::shared_ptr<AudioClip> clip);

  float Volume() const { return volume_; }
  void SetVolume(float volume);  // 0 to 1
  bool IsLooping() const { return loop_; }
  void SetLoop(bool loop);

  // Starts the clip from its beginning. Throws the FormatException of a clip whose samples, decoded
  // at its first play, cannot be decoded; it plays in silence from then on.
  void Play();
  void Stop();
  bool IsPlaying() const;

 private:
  enum class Output { Stopped, Silent, Channel, Stream };

  bool StartStream();
  bool StartChannel();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  Output output_ = Output::Stopped;
  int channel_ = -1;         // this source's own mixer channel, once it has needed one
  int64_t startMillis_ = 0;  // times a clip that plays in silence
};

}  // namespace engine::audio
