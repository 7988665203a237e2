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
constexpr double SEAM_SECONDS = 0.05;
constexpr double QUIETEST_SEAM_DB = -15;  // under the whole piece's level

struct Recording {
  std::string name;
  Use use;
  bool loops;
  Stereo mix;
};

double RmsDb(const Stereo& mix, size_t from, size_t count) {
  double energy = 0;
  for (const Samples& channel : mix) {
    for (size_t i = from; i < from + count; ++i) energy += double(channel[i]) * channel[i];
  }
  return 10 * std::log10(energy / static_cast<double>(2 * count) + 1e-20);
}

// The 99th percentile of the steps from one sample to the next.
double UsualStep(const Samples& channel) {
  std::vector<float> steps(channel.size() - 1);
  for (size_t i = 1; i < channel.size(); ++i) steps[i - 1] = std::abs(channel[i] - channel[i - 1]);
  auto at = steps.begin() + static_cast<ptrdiff_t>(steps.size() * 99 / 100);
  std::nth_element(steps.begin(), at, steps.end());
  return *at;
}

class SoundTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const Build build(SOURCE_FOLDER "/content", SOURCE_FOLDER "/src/game/ids");
    const Instruments instruments =
        ReadInstruments(ReadToml(build.SourcePath("sound/instruments.toml")));
    for (const std::string& path : build.SourceFiles("sound/music", ".toml")) {
      const toml::table piece = ReadToml(path);
      recordings_.push_back({Stem(path), Use::Music, piece["loop"].value_or(false),
                             Perform(piece, instruments, Use::Music)});
    }
    for (const auto& [name, node] : ReadToml(build.SourcePath("sound/effects.toml"))) {
      recordings_.push_back({std::string(name.str()), Use::Effect, false,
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

TEST_F(SoundTest, LoopsJoinWithoutAClickOrAGap) {
  for (const Recording& recording : recordings_) {
    if (!recording.loops) continue;
    const Stereo& mix = recording.mix;
    const size_t length = mix[0].size();
    for (const Samples& channel : mix) {
      EXPECT_LT(std::abs(channel.front() - channel.back()), UsualStep(channel)) << recording.name;
    }

    const auto seam = static_cast<size_t>(SEAM_SECONDS * SAMPLE_RATE);
    const double whole = RmsDb(mix, 0, length);
    EXPECT_GT(RmsDb(mix, length - seam, seam), whole + QUIETEST_SEAM_DB) << recording.name;
    EXPECT_GT(RmsDb(mix, 0, seam), whole + QUIETEST_SEAM_DB) << recording.name;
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
