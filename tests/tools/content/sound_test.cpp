/*
 * Tests the sound tools from written melodies to the encoded file: notes and chords are read into
 * steps, a looping piece is mixed, loudness is measured and levelled, and a tail is trimmed.
 * Sine() makes tones whose loudness can be worked out by hand.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "content/sound/loudness.h"
#include "content/sound/ogg_writer.h"
#include "content/sound/piece.h"
#include "content/sound/score.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Score, ReadsAccidentalsRestsAndLengthsThatCarryOn) {
  // Eight steps a bar. bb4 keeps the length 2 of a4; the rest takes steps 4 to 7, and its 4
  // carries on to f#5 at 8 and b3 at 12.
  EXPECT_THAT(ReadMelody("a4:2 bb4 -:4 | f#5 b3 |", 8, {}),
              ElementsAre(Note{0, 2, 69}, Note{2, 2, 70}, Note{8, 4, 78}, Note{12, 4, 59}));
  EXPECT_THAT([] { ReadMelody("c4:8 | d4:6 |", 8, {}); },
              ThrowsMessage<ContentError>(HasSubstr("bar 2 is 6 steps long")));
}

TEST(Score, PatternsFollowChordsThatChangeWithinABar) {
  // Pattern numbers count from the chord's root: over Am in octave 3 (A is 57), 3 is C at 60 and 8
  // the octave at 69. The comma splits bar two, so 8 falls on Bb there and gives 70.
  EXPECT_THAT(Accompany("3:4 8", "Am C,Bb", 3, 8, {}),
              ElementsAre(Note{0, 4, 60}, Note{4, 4, 69}, Note{8, 4, 52}, Note{12, 4, 70}));
}

TEST(Piece, ALoopRingsOnIntoItsStartAndNeverClips) {
  const Instruments instruments =
      ReadInstruments(toml::parse("gong = { partials = [[1, 40]], release = 1 }"));
  // The a4 fills the last of 64 steps, half a second before the 32 second end, so its one second
  // release has to come round to the start.
  const Stereo mix = Perform(toml::parse(R"(
    tempo = 30
    loop = true
    chords = "C C C C"
    track = [{ instrument = "gong", notes = "-:63 a4:1" }])"),
                             instruments, Use::Music);

  ASSERT_EQ(mix[0].size(), 32 * SAMPLE_RATE);
  EXPECT_GT(*std::max_element(mix[0].begin(), mix[0].begin() + 100), 0.1);
  EXPECT_NEAR(mix[0].front(), mix[0].back(), 0.1);
  EXPECT_LT(std::ranges::max(mix[0]), 0.9);
}

// The same tone on both sides for `seconds`, then silence up to `total`, which must not be
// shorter.
Stereo Sine(double hertz, double level, double seconds, double total) {
  Stereo mix;
  mix.fill(Samples(static_cast<size_t>(total * SAMPLE_RATE)));
  for (size_t i = 0; i < static_cast<size_t>(seconds * SAMPLE_RATE); ++i) {
    const double time = static_cast<double>(i) / SAMPLE_RATE;
    mix[0][i] = mix[1][i] =
        static_cast<float>(level * std::sin(2 * std::numbers::pi * hertz * time));
  }
  return mix;
}

TEST(Loudness, WeighsTonesAsTheEarDoes) {
  struct Case {
    double hertz, lowest, highest;
  };
  // A full-scale 1 kHz sine on both sides is 0 LUFS; the ear makes less of the bass.
  for (const Case& tone : {Case{1000, -0.1, 0.1}, Case{4000, 2.5, 4.5}, Case{40, -7, -5}}) {
    // A level of 0.1 is 20 dB under full scale, hence the 20 taken from the limits.
    const double loudness = PieceLoudness(Sine(tone.hertz, 0.1, 2, 2));
    EXPECT_GE(loudness, tone.lowest - 20) << tone.hertz;
    EXPECT_LE(loudness, tone.highest - 20) << tone.hertz;
  }
}

TEST(Loudness, PiecesLeaveOutTheirSilenceAndEffectsCountTheirLength) {
  // Without the gate, a second of tone in four would be 6 dB quieter.
  EXPECT_NEAR(PieceLoudness(Sine(1000, 0.1, 1, 4)), -20, 1);
  EXPECT_LT(PieceLoudness(Sine(1000, 0, 1, 4)), -100);

  // A blip of a quarter of the ear's 400 ms is a quarter of the energy, 6 dB quieter.
  EXPECT_NEAR(MomentLoudness(Sine(1000, 0.1, 2, 2)), -20, 0.1);
  EXPECT_NEAR(MomentLoudness(Sine(1000, 0.1, 0.1, 2)), -26, 0.2);
  EXPECT_NEAR(MomentLoudness(Sine(1000, 0.1, 0.1, 0.1)), -26, 0.2);
}

TEST(Loudness, NormalisingStopsShortOfClipping) {
  Stereo tone = Sine(1000, 0.01, 1, 1);
  Normalise(tone, -16, PieceLoudness);
  EXPECT_NEAR(PieceLoudness(tone), -16, 0.05);

  // A loud click in quiet: the peak holds the gain back.
  Stereo click = Sine(1000, 0.001, 1, 1);
  click[0][100] = 0.5f;
  // The click peaks at about -6 dB and the tone at -60, so the peak limit is reached long before
  // -16.
  Normalise(click, -16, PieceLoudness);
  EXPECT_NEAR(PeakDb(click), HIGHEST_PEAK_DB, 0.01);
  EXPECT_LT(PieceLoudness(click), -30);
}

TEST(Synthesiser, TrimmingEndsInSilence) {
  Stereo mix = Sine(200, 0.5, 0.5, 1);
  TrimTail(mix);
  EXPECT_NEAR(static_cast<double>(mix[0].size()) / SAMPLE_RATE, 0.5, 0.001);
  EXPECT_EQ(mix[0].back(), 0);
  // The end has to fade out; a lone zero after a sudden cut would not do.
  EXPECT_LT(std::abs(mix[0][mix[0].size() - 10]), 0.01);
}

TEST(Ogg, IsTheSameEveryTime) {
  const Samples note = PlayNote({.partials = {{}}, .attack = 0.01, .release = 0.1}, 69, 0.2);
  const Blob file = EncodeOgg({note, note});
  EXPECT_TRUE(file.starts_with("OggS"));
  // Ogg pages carry a stream serial number, which must therefore not vary between calls.
  EXPECT_EQ(file, EncodeOgg({note, note}));
}

}  // namespace
}  // namespace content
