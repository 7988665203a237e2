#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
// Its header would otherwise define callbacks for stdio files, which nothing here uses.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>

#include "engine/system/assets.h"
#include "engine/system/clock.h"

namespace engine::audio {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
// A longer clip is decoded while it plays instead of beforehand.
constexpr int64_t STREAM_MILLIS = 4000;

// The mixer streams one clip at a time.
Mix_Music* stream = nullptr;
int channelCount = 0;

// On the virtual clock real playback would end at unrepeatable moments.
bool HasDevice() {
  if (Clock::IsVirtual()) return false;

  static const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                             Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) == 0;
  return opened && SDL_WasInit(SDL_INIT_AUDIO);
}

int64_t ReadLittleEndian(std::string_view data, size_t offset, int length) {
  int64_t value = 0;
  for (int i = length - 1; i >= 0; i--) value = value << 8 | uint8_t(data[offset + i]);
  return value;
}

// The last page of an Ogg stream says how many samples there are, the first at what rate.
int64_t ReadDurationMillis(ByteView ogg) {
  constexpr size_t RATE_OFFSET = 12;
  constexpr size_t SAMPLE_COUNT_OFFSET = 6;

  const std::string_view data = AsText(ogg);
  const size_t header = data.find("\1vorbis");
  const size_t lastPage = data.rfind("OggS");
  if (header == data.npos || header + RATE_OFFSET + 4 > data.size()) return 0;
  if (lastPage == data.npos || lastPage + SAMPLE_COUNT_OFFSET + 4 > data.size()) return 0;

  const int64_t rate = ReadLittleEndian(data, header + RATE_OFFSET, 4);
  return rate > 0 ? ReadLittleEndian(data, lastPage + SAMPLE_COUNT_OFFSET, 4) * 1000 / rate : 0;
}

// In the words of the Vorbis decoder's reference: what each of its failures to open means.
const char* VorbisProblem(int failure) {
  switch (failure) {
    case OV_EREAD: return "the data cannot be read";
    case OV_ENOTVORBIS: return "not Vorbis data";
    case OV_EVERSION: return "a Vorbis version that the decoder does not know";
    case OV_EBADHEADER: return "its Vorbis headers are invalid";
    case OV_EFAULT: return "the decoder failed";
    default: return "the decoder cannot open it";
  }
}

// The Vorbis decoder's view of a clip's bytes.
struct OggReading {
  ByteView data;
  size_t position = 0;
};

size_t ReadOgg(void* into, size_t size, size_t count, void* source) {
  auto& reading = *static_cast<OggReading*>(source);
  const size_t wanted = size * count;
  const size_t length = std::min(wanted, reading.data.size() - reading.position);
  std::memcpy(into, reading.data.data() + reading.position, length);
  reading.position += length;
  return size == 0 ? 0 : length / size;
}

int SeekOgg(void* source, ogg_int64_t offset, int whence) {
  auto& reading = *static_cast<OggReading*>(source);
  const auto size = static_cast<ogg_int64_t>(reading.data.size());
  const ogg_int64_t base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? static_cast<ogg_int64_t>(reading.position)
                                                : size;
  if (base + offset < 0 || base + offset > size) return -1;
  reading.position = static_cast<size_t>(base + offset);
  return 0;
}

long TellOgg(void* source) {
  return static_cast<long>(static_cast<OggReading*>(source)->position);
}

// Ogg's CRC-32: of the polynomial 04c11db7, unreflected, by the byte.
constexpr std::array<uint32_t, 256> CHECKSUM_TABLE = [] {
  constexpr uint32_t POLYNOMIAL = 0x04c11db7;
  std::array<uint32_t, 256> entries{};
  for (uint32_t byte = 0; byte < 256; byte++) {
    uint32_t remainder = byte << 24;
    for (int bit = 0; bit < 8; bit++) {
      remainder = remainder & 0x80000000 ? remainder << 1 ^ POLYNOMIAL : remainder << 1;
    }
    entries[byte] = remainder;
  }
  return entries;
}();

uint32_t AddToChecksum(uint32_t checksum, ByteView bytes) {
  for (const uint8_t byte : bytes) checksum = checksum << 8 ^ CHECKSUM_TABLE[checksum >> 24 ^ byte];
  return checksum;
}

// The checksum of an Ogg page, from 0, over the page with its own checksum's bytes taken as 0.
uint32_t PageChecksum(ByteView page, size_t checksumOffset) {
  constexpr std::array<uint8_t, 4> CLEARED{};
  uint32_t checksum = AddToChecksum(0, page.first(checksumOffset));
  checksum = AddToChecksum(checksum, CLEARED);
  return AddToChecksum(checksum, page.subspan(checksumOffset + CLEARED.size()));
}

// The mixer decodes a clip only where it plays, and stops at the first page that is damaged: an
// effect would play cut short or not at all, and music would fall silent halfway, each unsaid.
// Every page carries a checksum of its bytes, which finds that damage here at once.
void CheckPages(ByteView ogg) {
  constexpr size_t HEADER_SIZE = 27;
  constexpr size_t CHECKSUM_OFFSET = 22;
  constexpr size_t SEGMENT_COUNT_OFFSET = 26;

  const std::string_view data = AsText(ogg);
  for (size_t page = 0; page < data.size();) {
    if (data.size() - page < HEADER_SIZE) throw FormatException("undecodable sound: it ends early");
    if (!data.substr(page).starts_with("OggS"))
      throw FormatException("undecodable sound: bytes that are no Ogg page");

    const size_t segments = uint8_t(data[page + SEGMENT_COUNT_OFFSET]);
    size_t length = HEADER_SIZE + segments;
    if (data.size() - page < length) throw FormatException("undecodable sound: it ends early");
    for (size_t i = 0; i < segments; i++) length += uint8_t(data[page + HEADER_SIZE + i]);
    if (data.size() - page < length) throw FormatException("undecodable sound: it ends early");

    const auto written = uint32_t(ReadLittleEndian(data, page + CHECKSUM_OFFSET, 4));
    if (PageChecksum(ogg.subspan(page, length), CHECKSUM_OFFSET) != written)
      throw FormatException("undecodable sound: a page that does not match its checksum");
    page += length;
  }
}

// Opens the clip as the mixer's decoder will when it first plays: its headers are read and its
// end is found. Without this, a clip that cannot be decoded would only play in silence, unsaid.
void CheckDecodes(ByteView ogg) {
  OggReading reading{ogg};
  OggVorbis_File file;
  const ov_callbacks callbacks{ReadOgg, SeekOgg, nullptr, TellOgg};
  // A failed open leaves nothing to clear.
  const int opened = ov_open_callbacks(&reading, &file, nullptr, 0, callbacks);
  if (opened != 0)
    throw FormatException(std::string("undecodable sound: ") + VorbisProblem(opened));
  ov_clear(&file);
  CheckPages(ogg);
}

SDL_RWops* OpenMemory(const std::vector<uint8_t>& data) {
  return SDL_RWFromConstMem(data.data(), Count(data));
}

int64_t NowMillis() {
  return Clock::MonotonicMicros() / 1000;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  std::optional<Bytes> ogg = Assets::Read(path + ".ogg");
  return ogg ? std::make_shared<AudioClip>(std::move(*ogg)) : nullptr;
}

AudioClip::AudioClip(std::vector<uint8_t> ogg)
    : ogg_(std::move(ogg)), durationMillis_(ReadDurationMillis(ogg_)) {
  CheckDecodes(ogg_);
}

AudioClip::~AudioClip() {
  if (samples_) Mix_FreeChunk(samples_);
}

// The mixer refuses to play a chunk without samples, on every play, and says nothing.
Mix_Chunk* AudioClip::Samples() {
  if (samples_ || undecodable_) return samples_;
  samples_ = Mix_LoadWAV_RW(OpenMemory(ogg_), 1);
  if (samples_ && samples_->alen > 0) return samples_;

  const std::string failure = Mix_GetError();
  const std::string reason = samples_          ? "it holds no samples"
                             : failure.empty() ? "the mixer cannot decode it"
                                               : failure;
  if (samples_) Mix_FreeChunk(std::exchange(samples_, nullptr));
  undecodable_ = true;
  throw FormatException("undecodable sound: " + reason);
}

AudioSource::~AudioSource() {
  Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  const int level = ToInt(volume_ * MIX_MAX_VOLUME + 0.5f);
  if (output_ == Output::Channel) Mix_Volume(channel_, level);
  if (output_ == Output::Stream) Mix_VolumeMusic(level);
}

// The mixer cannot change its mind about looping, so a clip that is playing starts again.
void AudioSource::SetLoop(bool loop) {
  const bool restart = loop != loop_ && IsPlaying();
  loop_ = loop;
  if (restart) Play();
}

void AudioSource::Play() {
  Stop();
  if (!clip_) return;
  if (HasDevice() && (StartStream() || StartChannel())) return;

  output_ = Output::Silent;
  startMillis_ = NowMillis();
}

bool AudioSource::StartStream() {
  if (stream || clip_->DurationMillis() < STREAM_MILLIS) return false;
  stream = Mix_LoadMUS_RW(OpenMemory(clip_->ogg_), 1);
  if (!stream) return false;

  output_ = Output::Stream;
  SetVolume(volume_);
  if (Mix_PlayMusic(stream, loop_ ? -1 : 1) == 0) return true;
  Stop();
  return false;
}

bool AudioSource::StartChannel() {
  Mix_Chunk* samples = clip_->Samples();
  if (!samples) return false;
  if (channel_ < 0) {
    channel_ = channelCount++;
    Mix_AllocateChannels(channelCount);
  }

  output_ = Output::Channel;
  SetVolume(volume_);
  return Mix_PlayChannel(channel_, samples, loop_ ? -1 : 0) >= 0;
}

void AudioSource::Stop() {
  const Output output = std::exchange(output_, Output::Stopped);
  if (output == Output::Channel) Mix_HaltChannel(channel_);
  if (output == Output::Stream) Mix_FreeMusic(std::exchange(stream, nullptr));
}

bool AudioSource::IsPlaying() const {
  switch (output_) {
    case Output::Silent: return loop_ || NowMillis() - startMillis_ < clip_->DurationMillis();
    case Output::Channel: return Mix_Playing(channel_) != 0;
    case Output::Stream: return Mix_PlayingMusic() != 0;
    case Output::Stopped: break;
  }
  return false;
}

}  // namespace engine::audio
