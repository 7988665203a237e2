#include <gmock/gmock.h>

#include "content/sound/ogg_writer.h"
#include "content/sound/piece.h"
#include "content/sound/score.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Score, ReadsAccidentalsRestsAndLengthsThatCarryOn) {
  EXPECT_THAT(ReadMelody("a4:2 bb4 -:4 | f#5 b3 |", 8, {}),
              ElementsAre(Note{0, 2, 69}, Note{2, 2, 70}, Note{8, 4, 78}, Note{12, 4, 59}));
  EXPECT_THAT([] { ReadMelody("c4:8 | d4:6 |", 8, {}); },
              ThrowsMessage<ContentError>(HasSubstr("bar 2 is 6 steps long")));
}

TEST(Score, PatternsFollowChordsThatChangeWithinABar) {
  EXPECT_THAT(Accompany("3:4 8", "Am C,Bb", 3, 8, {}),
              ElementsAre(Note{0, 4, 60}, Note{4, 4, 69}, Note{8, 4, 52}, Note{12, 4, 70}));
}

TEST(Piece, ALoopRingsOnIntoItsStartAndNeverClips) {
  const Instruments instruments =
      ReadInstruments(toml::parse("gong = { partials = [[1, 40]], release = 1 }"));
  const Stereo mix = Perform(toml::parse(R"(
    tempo = 30
    loop = true
    chords = "C C C C"
    track = [{ instrument = "gong", notes = "-:63 a4:1" }])"),
                             instruments);

  ASSERT_EQ(mix[0].size(), 32 * SAMPLE_RATE);
  EXPECT_GT(*std::max_element(mix[0].begin(), mix[0].begin() + 100), 0.1);
  EXPECT_NEAR(mix[0].front(), mix[0].back(), 0.1);
  EXPECT_LT(std::ranges::max(mix[0]), 0.9);
}

TEST(Ogg, IsTheSameEveryTime) {
  const Samples note = PlayNote({.partials = {{}}, .attack = 0.01, .release = 0.1}, 69, 0.2);
  const Blob file = EncodeOgg({note, note});
  EXPECT_TRUE(file.starts_with("OggS"));
  EXPECT_EQ(file, EncodeOgg({note, note}));
}

}  // namespace
}  // namespace content
