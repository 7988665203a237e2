#include "framework/media/sound.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "content/sound/ogg_writer.h"
#include "engine/core/scope_exit.h"
#include "engine/system/assets.h"
#include "engine/system/clock.h"
#include "engine/system/debug_log.h"
#include "framework/formats/data_sums.h"
#include "framework/io/asset_reader.h"
#include "framework/media/resource_manager.h"
#include "support/sandbox.h"

namespace orvo {
namespace {

class Sounds : public testing::Test, protected support::Sandbox {
 protected:
  // One second of silence.
  Sounds() {
    const content::Samples second(content::SAMPLE_RATE);
    AddAsset("sound/beep.ogg", content::EncodeOgg({second, second}));
    player.Init();
  }

  Shared<SoundBase> Start(int type = SoundBase::TYPE_EFFECT, int loop = 0) {
    Shared<SoundBase> sound = sounds.emplace_back(SoundOGG::Load("Data/sound/beep.ogg"));
    sound->SetSoundType(type);
    sound->SetLoop(loop);
    player.Play(sound);
    return sound;
  }
  Shared<SoundBase> StartMusic() { return Start(SoundBase::TYPE_MUSIC, SoundBase::LOOP_FOREVER); }

  // A letter for each sound started so far: playing or silent.
  std::string States() const {
    std::string states;
    for (const auto& sound : sounds) states += sound->GetState() == SoundBase::PLAYING ? 'P' : '-';
    return states;
  }

  SoundPlayer& player = SoundPlayer::GetInstance();
  Array<Shared<SoundBase>> sounds;
};

TEST_F(Sounds, TheLeastImportantSoundGivesUpItsPort) {
  StartMusic();
  for (int i = 0; i < 4; i++) Start();
  EXPECT_EQ(States(), "P-PPP");

  for (int i = 0; i < 3; i++) StartMusic();
  Start();
  EXPECT_EQ(States(), "P----PPP-");
  StartMusic();
  EXPECT_EQ(States(), "-----PPP-P");
}

TEST_F(Sounds, AnEffectEndsOrRestartsWhileMusicLoops) {
  StartMusic();
  Start();
  const Shared<SoundBase> repeated = Start();
  engine::Clock::Sleep(600);
  player.Play(repeated);
  engine::Clock::Sleep(600);
  EXPECT_EQ(States(), "P-P");
}

TEST_F(Sounds, MutedEffectsDoNotStartButMutedMusicDoes) {
  player.SetMute(SoundBase::TYPE_EFFECT, true);
  player.SetMute(SoundBase::TYPE_MUSIC, true);
  Start();
  const Shared<SoundBase> music = StartMusic();
  EXPECT_EQ(States(), "-P");
  EXPECT_EQ(music->GetTrack()->Volume(), 0);

  player.SetVolume(SoundBase::TYPE_MUSIC, 255);
  player.SetMute(SoundBase::TYPE_MUSIC, false);
  EXPECT_EQ(music->GetTrack()->Volume(), 1);
}

TEST_F(Sounds, AListLoadsOggFilesAndAMissingOneIsSilent) {
  AddAsset("sound/snd.txt", "BEEP.OGG\nold.wav\nmissing.ogg");
  ResourceManager res("", "", {}, "", "", "", "");
  res.Load(std::string("sound.dat"));

  EXPECT_EQ(res.sound[0]->GetState(), SoundBase::PAUSED);
  EXPECT_FALSE(res.sound[1]);
  player.Play(res.sound[2]);
  EXPECT_EQ(res.sound[2]->GetState(), SoundBase::NO_DATA);
}

// A sound whose file is not the one that was written, or that the list leaves out and that cannot
// be decoded, is named once, and is silent where it plays, as a missing one is; the others of the
// list still load.
TEST_F(Sounds, ADamagedSoundIsNamedAndSilent) {
  AddAsset("sound/snd.txt", "beep.ogg\ncut.ogg\nnoise.ogg");
  AddAsset("sound/cut.ogg", "OggS");
  AddAsset("sound/noise.ogg", "no sound of any kind, but bytes that go on for a while");
  AddAsset("checksums", WriteDataSums({{"sound/cut.ogg", SumOf(AsBytes("OggS and more"))}}));
  AssetReader::Reset();
  std::vector<std::string> told;
  engine::RedirectDebugLog([&](std::string_view line) { told.emplace_back(line); });
  const engine::ScopeExit restoreLog([] { engine::RedirectDebugLog(nullptr); });

  ResourceManager res("", "", {}, "", "", "", "");
  res.Load(std::string("sound.dat"));
  player.Play(res.sound[1]);
  EXPECT_EQ(res.sound[1]->GetState(), SoundBase::NO_DATA);
  EXPECT_EQ(res.sound[0]->GetState(), SoundBase::PAUSED);
  const std::string named = "vantorra: " + engine::Assets::Root() +
                            "/Data/sound/cut.ogg: damaged: 4 bytes where 13 were written; the "
                            "game goes on without this sound";
  EXPECT_EQ(std::ranges::count(told, named), 1) << testing::PrintToString(told);

  player.Play(res.sound[2]);
  EXPECT_EQ(res.sound[2]->GetState(), SoundBase::NO_DATA);
  const std::string noise = "vantorra: " + engine::Assets::Root() +
                            "/Data/sound/noise.ogg: damaged: undecodable sound: not Vorbis data; "
                            "the game goes on without this sound";
  EXPECT_EQ(std::ranges::count(told, noise), 1) << testing::PrintToString(told);
  EXPECT_EQ(told.size(), 2U) << testing::PrintToString(told);
}

// A tone of `seconds`, with 16 bytes inverted at `place` (0 to 1) of its file.
Bytes DamagedTone(double seconds, double place) {
  content::Samples tone(size_t(content::SAMPLE_RATE * seconds));
  for (size_t i = 0; i < tone.size(); i++) tone[i] = std::sin(float(i) * 0.05f) * 0.5f;
  const content::Blob ogg = content::EncodeOgg({tone, tone});
  Bytes bytes(ogg.begin(), ogg.end());
  const auto middle = size_t(double(bytes.size()) * place);
  for (size_t i = middle - 8; i < middle + 8; i++) bytes[i] = ~bytes[i];
  return bytes;
}

// Past its headers a sound is decoded only where it plays, and there a damaged page would cut it
// short or silence it, unsaid: such a sound is named as it is read, and is silent wherever it
// plays.
TEST_F(Sounds, ASoundDamagedPastItsHeadersIsNamedAsItIsRead) {
  AddAsset("sound/snd.txt", "beep.ogg\neffect.ogg\nmusic.ogg");
  AddAsset("sound/effect.ogg", DamagedTone(1, 0.75));  // in its samples
  AddAsset("sound/music.ogg", DamagedTone(6, 0.5));    // long enough to be streamed
  std::vector<std::string> told;
  engine::RedirectDebugLog([&](std::string_view line) { told.emplace_back(line); });
  const engine::ScopeExit restoreLog([] { engine::RedirectDebugLog(nullptr); });

  ResourceManager res("", "", {}, "", "", "", "");
  res.Load(std::string("sound.dat"));
  for (const std::string file : {"effect", "music"}) {
    const std::string named = "vantorra: " + engine::Assets::Root() + "/Data/sound/" + file +
                              ".ogg: damaged: undecodable sound: a page that does not match its "
                              "checksum; the game goes on without this sound";
    EXPECT_EQ(std::ranges::count(told, named), 1) << testing::PrintToString(told);
  }
  EXPECT_EQ(told.size(), 2U) << testing::PrintToString(told);
  for (int index : {1, 2}) {
    player.Play(res.sound[index]);
    EXPECT_EQ(res.sound[index]->GetState(), SoundBase::NO_DATA);
  }
  EXPECT_EQ(res.sound[0]->GetState(), SoundBase::PAUSED);
}

// The pages of a clip before its first page of samples: its headers, whole, and no sound.
Bytes HeadersOnly(const content::Blob& clip) {
  const Bytes ogg = ToBytes(AsBytes(clip));
  constexpr size_t HEADER_SIZE = 27;
  constexpr size_t GRANULE_OFFSET = 6;
  constexpr size_t SEGMENT_COUNT_OFFSET = 26;

  const auto isHeader = [&](size_t page) {
    return std::all_of(&ogg[page + GRANULE_OFFSET], &ogg[page + GRANULE_OFFSET + 8],
                       [](uint8_t byte) { return byte == 0; });
  };
  size_t page = 0;
  while (isHeader(page)) {
    const size_t segments = ogg[page + SEGMENT_COUNT_OFFSET];
    const uint8_t* lacing = &ogg[page + HEADER_SIZE];
    page += std::accumulate(lacing, lacing + segments, HEADER_SIZE + segments);
  }
  return Bytes(ogg.begin(), ogg.begin() + ptrdiff_t(page));
}

// A sound's samples are decoded where it first plays, on a device. One that gives none there is
// named once, and is silent from then on without being decoded again.
TEST_F(Sounds, ASoundWithoutSamplesIsNamedWhereItFirstPlays) {
  const content::Samples second(content::SAMPLE_RATE);
  AddAsset("sound/empty.ogg", HeadersOnly(content::EncodeOgg({second, second})));
  std::vector<std::string> told;
  engine::RedirectDebugLog([&](std::string_view line) { told.emplace_back(line); });
  const engine::ScopeExit restoreLog([] { engine::RedirectDebugLog(nullptr); });
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Clock::UseReal();

  const Shared<SoundBase> sound = SoundOGG::Load("Data/sound/empty.ogg");
  EXPECT_EQ(sound->GetState(), SoundBase::PAUSED);
  EXPECT_TRUE(told.empty()) << testing::PrintToString(told);
  for (int play = 0; play < 3; play++) {
    player.Play(sound);
    EXPECT_EQ(sound->GetState(), SoundBase::NO_DATA);
  }
  const std::string named = "vantorra: " + engine::Assets::Root() +
                            "/Data/sound/empty.ogg: damaged: undecodable sound: it holds no "
                            "samples; the game goes on without this sound";
  EXPECT_THAT(told, testing::ElementsAre(named));
}

}  // namespace
}  // namespace orvo
