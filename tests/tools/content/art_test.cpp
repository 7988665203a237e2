/*
 * Tests the picture scripts from their text to the painted pixels. Show() takes a source through
 * parsing, unrolling, defining and painting, then writes the result as palette keys, so that a
 * whole picture fits in a short string and an error from any stage comes out of the same call.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "content/art/arithmetic.h"
#include "content/art/studio.h"
#include "content/core/files.h"

namespace content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ArtTest : public testing::Test {
 protected:
  static Palette TwoRamps() {
    // The folder is shared with every other suite that runs at the same time.
    const std::string path = fmt::format("{}palette-{}.toml", testing::TempDir(), getpid());
    // Tones run from dark to light and count from 0: red0 is Q, red2 is r and blue3 is a.
    WriteFile(path, R"(red  = { keys = "QRrq", tones = ["400000", "800000", "c00000", "ff0000"] }
                       blue = { keys = "ABba", tones = ["000040", "000080", "0000c0", "0000ff"] })");
    Palette palette = Palette::Read(path);
    std::filesystem::remove(path);
    return palette;
  }

  // The picture in palette keys, its rows joined by "/".
  std::string Show(const std::string& source, const std::string& expression) {
    const std::vector<ScriptLine> script = ParseScript("test.art", source);
    Studio studio(palette_);
    for (const Statement& statement : Unroll(script)) studio.Define(statement);

    // The place named in errors about the expression itself, as opposed to those in test.art.
    const Bitmap& picture = studio.Paint(expression, {"user.art", 7});
    std::string keys;
    for (int y = 0; y < picture.Height(); ++y) {
      if (y > 0) keys += '/';
      for (int x = 0; x < picture.Width(); ++x) keys += KeyOf(picture.Get(x, y));
    }
    return keys;
  }

 private:
  char KeyOf(Color color) const {
    for (const char key : std::string("QRrqABba")) {
      if (palette_.FindKey(key) == color) return key;
    }
    return color == CLEAR ? '.' : '?';
  }

  Palette palette_ = TwoRamps();
};

TEST(Arithmetic, FollowsTheUsualPrecedence) {
  // -W/2 is -30/2 = -15, and cos(60,10) is 10 times the cosine of 60 degrees. A comparison gives 1
  // when it holds: 7%4 is 3, above 2.
  const std::pair<const char*, int> cases[] = {
      {"2+3*4", 14}, {"10-3-2", 5},         {"5--3", 8},       {"-W/2", -15},
      {"7%4>2", 1},  {"min(W,(1+2)*3)", 9}, {"cos(60,10)", 5},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(Evaluate(text, {}, {{'W', 30}}), value) << text;
}

TEST_F(ArtTest, FiltersApplyFromLeftToRight) {
  const std::string source = "grid flag dot\n  rb r\n  R  .\n";
  // red>blue,blue>red swaps both at once, or all would end up in one ramp. lighten(5) stops at the
  // lightest tone. edge grows the 2x2 flag by a pixel on each side, in the darkest tone of a ramp
  // it borders.
  const std::pair<const char*, const char*> cases[] = {
      {"flag", "rb/R."},
      {"flag:mirror:flip", ".R/br"},
      {"flag:rotate(90)", "Rr/.b"},
      {"flag:red>blue,blue>red", "br/B."},
      {"flag:lighten(5)", "qa/q."},
      {"flag:edge", ".QA./QrbA/QRA./.Q.."},
      {"dot:trim:fit(3,1)", ".r."},
  };
  for (const auto& [expression, keys] : cases) EXPECT_EQ(Show(source, expression), keys);
}

TEST_F(ArtTest, RecipesTakeArgumentsLoopAndMask) {
  const std::string source = R"(
picture stripes(count,ramp) $count*2 2
  for i in 0..$count-1
    rect {$i:$ramp2|red0} $i*2 0 1 H
  inside rect blue3 0 1 W 1
  if $count>2
    erase dots red0 0 0
)";
  // Four wide: i=0 draws r at x=0, i=1 draws red0 (Q) at x=2. The masked blue3 then recolours the
  // lower row only where something is painted.
  EXPECT_EQ(Show(source, "stripes(2,red)"), "r.Q./a.a.");
  // The third stripe takes the first colour again, and as 3>2 the dot at 0,0 is erased.
  EXPECT_EQ(Show(source, "stripes(3,blue)"), "..Q.b./a.a.a.");
}

TEST_F(ArtTest, ErrorsNameTheLineAndTheRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"grid a\n  rr\n  rz\n", "test.art:3: the palette has no key 'z'"},
      {"grid b\n  r\n", "user.art:7: there is no picture \"a\""},
      {"picture a 2 2\n  put a 0 0\n", "test.art:2: \"a\" is made of itself"},
      {"picture a 2 2\n  rect red2 0 0 1\n", "test.art:2: rect cannot take 3 numbers"},
      {"picture a 2 2\n  dots red2 $x 0\n", "test.art:2: $x is not set here"},
      {"picture a 2 2/0\n", "divides by zero"},
      {"grid a a\n  r r\n", "\"a\" is defined twice"},
  };
  for (const auto& broken : cases) {
    EXPECT_THAT([&] { Show(broken.first, "a"); },
                ThrowsMessage<ContentError>(HasSubstr(broken.second)));
  }
}

}  // namespace
}  // namespace content
