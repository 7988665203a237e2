/*
 * Performs the music and the effects from their sources and measures the resulting samples. The
 * suite's setup fills one shared list of recordings, which the tests then read without changing.
 * Loudness and peak are held to common targets, loops are examined where their end meets their
 * start, effects are compared by spectrum, and what plays once must start and stop at zero.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "content/core/build.h"
#include "content/core/files.h"
#include "content/core/toml_file.h"
#include "content/sound/loudness.h"
#include "content/sound/piece.h"

namespace content {
namespace {

constexpr double LOUDNESS_TOLERANCE = 0.3;  // LU
constexpr double LONGEST_EFFECT_SECONDS = 3;
constexpr double LEAST_DIFFERENCE_DB = 3;  // between the spectra of two effects, band by band
constexpr double SEAM_SECONDS = 0.05;
constexpr double QUIETEST_SEAM_DB = -15;  // under the whole piece's level

struct Recording {
  std::string name;
  Use use;
  bool loops;
  Stereo mix;
};

// The range must lie inside the mix. Squares of both channels are averaged over 2 * count samples,
// so a steady 0.1 gives about -20 dB; the tiny addend keeps the logarithm finite, which puts pure
// silence at -200 dB.
double RmsDb(const Stereo& mix, size_t from, size_t count) {
  double energy = 0;
  for (const Samples& channel : mix) {
    for (size_t i = from; i < from + count; ++i) energy += double(channel[i]) * channel[i];
  }
  return 10 * std::log10(energy / static_cast<double>(2 * count) + 1e-20);
}

// The levels, in dB of their sum, of the bands of a third of an octave from 100 Hz to 10 kHz.
std::vector<double> Spectrum(const Stereo& mix) {
  // Three bands make an octave and six probes a band, so probe 18 listens at 200 Hz and the last
  // one, 119, near 9.8 kHz.
  constexpr int BANDS = 20;
  constexpr int PROBES = 6;  // frequencies listened to in each band
  std::vector<double> levels;
  double total = 0;
  for (int probe = 0; probe < BANDS * PROBES; ++probe) {
    const double hertz = 100 * std::exp2(probe / (3.0 * PROBES));
    const double turn = 2 * std::cos(2 * std::numbers::pi * hertz / SAMPLE_RATE);
    // The Goertzel recurrence measures one frequency with two running values, which must start
    // from zero for each probe.
    double last = 0, before = 0;
    for (size_t i = 0; i < mix[0].size(); ++i) {
      // The channels are added first, so the spectrum is that of the mono sum.
      const double next = mix[0][i] + mix[1][i] + turn * last - before;
      before = std::exchange(last, next);
    }
    // Probe 0 opens the first band, so there is always a band for the power below to go to.
    if (probe % PROBES == 0) levels.push_back(0);
    const double power = last * last + before * before - turn * last * before;
    levels.back() += power;
    total += power;
  }
  // Dividing by the total takes the loudness out and leaves the colour of the sound; the addend
  // puts a band without power at -120 dB.
  for (double& level : levels) level = 10 * std::log10(level / total + 1e-12);
  return levels;
}

// The 99th percentile of the steps from one sample to the next.
double UsualStep(const Samples& channel) {
  // There is one step fewer than samples, so a channel needs at least two.
  std::vector<float> steps(channel.size() - 1);
  for (size_t i = 1; i < channel.size(); ++i) steps[i - 1] = std::abs(channel[i] - channel[i - 1]);
  auto at = steps.begin() + static_cast<ptrdiff_t>(steps.size() * 99 / 100);
  // Puts the wanted value in place without sorting the rest: of 1000 steps, index 990.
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
    // Each top-level entry of the effects file has to be a table, because it is dereferenced as
    // one.
    for (const auto& [name, node] : ReadToml(build.SourcePath("sound/effects.toml"))) {
      recordings_.push_back({std::string(name.str()), Use::Effect, false,
                             Perform(*node.as_table(), instruments, Use::Effect)});
    }
  }

  // The list is static, so a repeated run would otherwise add a second set to it and break the
  // count of music pieces.
  static void TearDownTestSuite() { recordings_.clear(); }

  static inline std::vector<Recording> recordings_;
};

TEST_F(SoundTest, EveryPieceAndEffectIsAsLoudAsTheOthersWithoutClipping) {
  // The exact count also keeps the loop below from passing on an empty list; a new piece of music
  // has to be counted here.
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
      // When a loop repeats, its last sample is followed by its first, so that jump must be
      // smaller than the piece's usual large step.
      EXPECT_LT(std::abs(channel.front() - channel.back()), UsualStep(channel)) << recording.name;
    }

    const auto seam = static_cast<size_t>(SEAM_SECONDS * SAMPLE_RATE);
    const double whole = RmsDb(mix, 0, length);
    // With a whole level of -20 dB, the last and the first 50 ms must each lie above -35 dB.
    EXPECT_GT(RmsDb(mix, length - seam, seam), whole + QUIETEST_SEAM_DB) << recording.name;
    EXPECT_GT(RmsDb(mix, 0, seam), whole + QUIETEST_SEAM_DB) << recording.name;
  }
}

// Two effects that sound nearly alike would leave the player guessing which thing happened.
TEST_F(SoundTest, NoTwoEffectsSoundAlike) {
  std::vector<std::pair<std::string, std::vector<double>>> spectra;
  for (const Recording& recording : recordings_) {
    if (recording.use == Use::Effect) spectra.emplace_back(recording.name, Spectrum(recording.mix));
  }
  for (size_t a = 0; a < spectra.size(); ++a) {
    for (size_t b = a + 1; b < spectra.size(); ++b) {
      double difference = 0;
      for (size_t band = 0; band < spectra[a].second.size(); ++band) {
        difference += std::abs(spectra[a].second[band] - spectra[b].second[band]);
      }
      // The mean over the bands decides: two effects 6 dB apart in half of the bands and equal in
      // the rest reach exactly 3 and still fail.
      difference /= static_cast<double>(spectra[a].second.size());
      EXPECT_GT(difference, LEAST_DIFFERENCE_DB) << spectra[a].first << " and " << spectra[b].first;
    }
  }
}

// What plays once must not click as it starts or stops, nor bring its end round to its start.
TEST_F(SoundTest, EffectsAreShortAndWhatPlaysOnceBeginsAndEndsInSilence) {
  for (const Recording& recording : recordings_) {
    if (recording.loops) continue;
    if (recording.use == Use::Effect) {
      EXPECT_LT(static_cast<double>(recording.mix[0].size()) / SAMPLE_RATE, LONGEST_EFFECT_SECONDS)
          << recording.name;
    }
    // Music that does not loop is checked here too, though it has no limit on its length.
    for (const Samples& channel : recording.mix) {
      EXPECT_EQ(channel.front(), 0) << recording.name;
      EXPECT_EQ(channel.back(), 0) << recording.name;
    }
  }
}

}  // namespace
}  // namespace content
