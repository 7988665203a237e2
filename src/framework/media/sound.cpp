/*
 * Plays sounds by lending each one a port, an audio source owned by the single SoundPlayer. The
 * player passes the volume and mute of the sound's type to its Play, which takes a port by
 * priority, sets the volume and starts the source. Ports and playing list hold raw pointers, so a
 * sound must leave both before it is destroyed. Work given to OnUiThread has to be finished when
 * the call returns, since the lambdas use the caller's locals.
 */
#include "framework/media/sound.h"

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/graphics/ui_thread.h"
#include "framework/io/asset_reader.h"
#include "framework/io/errors.h"

namespace orvo {

using engine::audio::AudioClip;
using engine::audio::AudioSource;

SoundBase::SoundBase(std::shared_ptr<AudioClip> data, int type, int loop)
    : data_(std::move(data)), type_(type), loop_(loop) {}

// Clears the player's pointers directly, because the derived Stop can no longer be called from
// here.
SoundBase::~SoundBase() {
  SoundPlayer::GetInstance().RemovePort(*this);
  SoundPlayer::GetInstance().RemovePlayingList(*this);
}

void SoundBase::Dispose() {
  OnUiThread([this] { data_.reset(); });
  type_ = TYPE_MUSIC;
}

void SoundBase::SetLoop(int loop) {
  loop_ = loop;
  OnUiThread([&] {
    if (const Ptr<AudioSource> track = GetTrack()) track->SetLoop(loop == LOOP_FOREVER);
  });
}

Ptr<AudioSource> SoundBase::GetTrack() const {
  return SoundPlayer::GetInstance().GetAudioSource(*this);
}

// A packaged sound is read through the asset reader, which checks it against what was written;
// one that cannot be decoded is that file's damage all the same.
Shared<SoundOGG> SoundOGG::Load(const std::string& file) {
  constexpr std::string_view DATA_FOLDER = "Data/";
  if (!file.starts_with(DATA_FOLDER)) {
    return MakeShared<SoundOGG>(AudioClip::Load(file.substr(0, file.rfind('.'))), TYPE_EFFECT, 0);
  }
  const std::string inside = file.substr(DATA_FOLDER.size());
  std::optional<Bytes> ogg = AssetReader::GetData(inside);
  // A file that is not there yields a null clip, so the sound exists but GetState reports NO_DATA.
  std::shared_ptr<AudioClip> clip =
      ogg ? DecodingData(inside, [&] { return std::make_shared<AudioClip>(std::move(*ogg)); })
          : std::shared_ptr<AudioClip>();
  Shared<SoundOGG> sound = MakeShared<SoundOGG>(std::move(clip), TYPE_EFFECT, 0);
  // Kept for Start, because damage may show only when the clip first plays.
  sound->dataFile_ = inside;
  return sound;
}

void SoundOGG::Play(int volume, bool mute) {
  OnUiThread([&] {
    try {
      Start(volume, mute);
    } catch (const DamagedDataException& damage) {
      // Found where it first plays: from then on it is silent, as a sound is whose damage is found
      // as it is read.
      TellDamagedData(damage, "the game goes on without this sound");
      // Stopping first makes the port let go of the clip before the sound does.
      Stop();
      data_.reset();
    } catch (const std::exception& error) {
      // The clip is kept after other errors, so a later Play tries again.
      Log::Info(error);
      Stop();
    }
  });
}

// Muted music plays on in silence, so that it can be heard again at once.
void SoundOGG::Start(int volume, bool mute) {
  // A sound that is already playing only gets the new volume and is not restarted. Otherwise it
  // gives up its old port first, and a muted effect or a sound that finds no port does not start.
  if (GetState() != PLAYING) {
    Stop();
    if ((type_ == TYPE_EFFECT && mute) || !TakePort()) return;
  }

  SetVolume(volume, mute);
  DecodingData(dataFile_, [&] { GetTrack()->Play(); });
}

// Looping sounds rank highest, then music, then effects. The priority is stored before the port is
// taken, because later GetPort calls compare against it.
bool SoundOGG::TakePort() {
  SoundPlayer& player = SoundPlayer::GetInstance();
  priority_ = loop_ != 0 ? MAX_PRIORITY : type_ == TYPE_MUSIC ? NORM_PRIORITY : MIN_PRIORITY;
  const int port = player.GetPort(priority_);
  if (port == SoundPlayer::NO_PORT) return false;

  player.SetPort(port, *this);
  GetTrack()->SetLoop(loop_ != 0);
  if (loop_ != 0) player.AddPlayingList(*this);
  return true;
}

void SoundOGG::SetVolume(int volume, bool mute) {
  if (Config::ZUNO_EDITOR) volume /= 10;
  OnUiThread([&] {
    if (const Ptr<AudioSource> track = GetTrack()) track->SetVolume(mute ? 0 : volume / 255.0f);
  });
}

void SoundOGG::Stop() {
  OnUiThread([this] {
    SoundPlayer::GetInstance().RemovePort(*this);
    SoundPlayer::GetInstance().RemovePlayingList(*this);
  });
}

void SoundOGG::Dispose() {
  Stop();
  SoundBase::Dispose();
}

int SoundOGG::GetState() const {
  return OnUiThread([this] {
    if (!data_) return NO_DATA;
    const Ptr<AudioSource> track = GetTrack();
    return track && track->IsPlaying() ? PLAYING : PAUSED;
  });
}

// Never destroyed, because static owners drop their sounds at exit.
SoundPlayer& SoundPlayer::GetInstance() {
  static SoundPlayer& instance = *new SoundPlayer;
  return instance;
}

void SoundPlayer::Init() {
  // The constructor runs this while GetInstance is still creating the player, so nothing here may
  // call GetInstance.
  for (int port = 0; port < PORT_COUNT; port++) RemovePort(port);
  playingList_.clear();
  volume_.Fill(DEFAULT_VOLUME);
  mute_.Fill(false);
  suspend2_ = false;
}

void SoundPlayer::Play(const Shared<SoundBase>& sound) {
  sound->Play(volume_[sound->type_], mute_[sound->type_]);
}

void SoundPlayer::SetVolume(int type, int volume) {
  volume_[type] = volume;
  ReflectType(type);
}

void SoundPlayer::SetMute(int type, bool mute) {
  mute_[type] = mute;
  ReflectType(type);
}

void SoundPlayer::ReflectVolumeAndMute() {
  ReflectType(SoundBase::TYPE_MUSIC);
  ReflectType(SoundBase::TYPE_EFFECT);
}

void SoundPlayer::ReflectType(int type) {
  OnUiThread([&] {
    // SetVolume must not change the list while it is walked. A looping sound that lost its port
    // may still be listed; it finds no track and nothing happens.
    for (SoundBase* sound : playingList_) {
      if (sound->type_ == type) sound->SetVolume(volume_[type], mute_[type]);
    }
  });
}

Ptr<AudioSource> SoundPlayer::GetAudioSource(const SoundBase& sound) {
  const auto port = std::ranges::find(port_, &sound, &Port::sound);
  return port == port_.end() ? nullptr : &port->component;
}

// Ports whose source no longer plays are freed first. A free port counts as -1 and so wins;
// otherwise the least important sound gives way unless it outranks the request: with priorities 2,
// 1, 0, 0 playing, a request of 0 gets port 2, while with 2, 2, 1, 1 it gets NO_PORT.
int SoundPlayer::GetPort(int priority) {
  for (int port = 0; port < PORT_COUNT; port++) {
    if (!port_[port].component.IsPlaying()) RemovePort(port);
  }

  const auto importance = [](const Port& port) { return port.sound ? port.sound->priority_ : -1; };
  const Port* weakest = std::ranges::min_element(port_, {}, importance);
  return importance(*weakest) <= priority ? int(weakest - port_.begin()) : NO_PORT;
}

void SoundPlayer::SetPort(int port, SoundBase& sound) {
  port_[port].component.SetClip(sound.data_);
  port_[port].sound = &sound;
}

void SoundPlayer::RemovePort(int port) {
  port_[port].component.SetClip(nullptr);
  port_[port].sound = nullptr;
}

void SoundPlayer::RemovePort(const SoundBase& sound) {
  for (int port = 0; port < PORT_COUNT; port++) {
    if (port_[port].sound == &sound) RemovePort(port);
  }
}

void SoundPlayer::AddPlayingList(SoundBase& sound) {
  // Removing first keeps a sound from being listed twice.
  RemovePlayingList(sound);
  playingList_.push_back(&sound);
}

void SoundPlayer::RemovePlayingList(const SoundBase& sound) {
  std::erase(playingList_, &sound);
}

}  // namespace orvo
