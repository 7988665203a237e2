#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "content/core/build.h"
#include "content/core/files.h"
#include "content/core/toml_file.h"
#include "content/sound/loudness.h"
#include "content/sound/piece.h"

namespace content {
namespace {

constexpr double LOUDNESS_TOLERANCE = 0.3;  // LU
constexpr double LONGEST_EFFECT_SECONDS = 3;

struct Recording {
  std::string name;
  Use use;
  Stereo mix;
};

class SoundTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const Build build(SOURCE_FOLDER "/content", SOURCE_FOLDER "/src/game/ids");
    const Instruments instruments =
        ReadInstruments(ReadToml(build.SourcePath("sound/instruments.toml")));
    for (const std::string& path : build.SourceFiles("sound/music", ".toml")) {
      const toml::table piece = ReadToml(path);
      recordings_.push_back({Stem(path), Use::Music, Perform(piece, instruments, Use::Music)});
    }
    for (const auto& [name, node] : ReadToml(build.SourcePath("sound/effects.toml"))) {
      recordings_.push_back({std::string(name.str()), Use::Effect,
                             Perform(*node.as_table(), instruments, Use::Effect)});
    }
  }

  static void TearDownTestSuite() { recordings_.clear(); }

  static inline std::vector<Recording> recordings_;
};

TEST_F(SoundTest, EveryPieceAndEffectIsAsLoudAsTheOthersWithoutClipping) {
  ASSERT_EQ(std::ranges::count(recordings_, Use::Music, &Recording::use), 6);
  for (const Recording& recording : recordings_) {
    const bool music = recording.use == Use::Music;
    const double loudness = music ? PieceLoudness(recording.mix) : MomentLoudness(recording.mix);
    EXPECT_NEAR(loudness, music ? MUSIC_LOUDNESS : EFFECT_LOUDNESS, LOUDNESS_TOLERANCE)
        << recording.name << " is held back by its peak";
    EXPECT_LE(PeakDb(recording.mix), HIGHEST_PEAK_DB + 0.01) << recording.name;
  }
}

TEST_F(SoundTest, EffectsAreShortAndBeginAndEndInSilence) {
  for (const Recording& recording : recordings_) {
    if (recording.use != Use::Effect) continue;
    EXPECT_LT(static_cast<double>(recording.mix[0].size()) / SAMPLE_RATE, LONGEST_EFFECT_SECONDS)
        << recording.name;
    for (const Samples& channel : recording.mix) {
      EXPECT_EQ(channel.front(), 0) << recording.name;
      EXPECT_EQ(channel.back(), 0) << recording.name;
    }
  }
}

}  // namespace
}  // namespace content
