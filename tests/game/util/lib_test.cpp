/*
 * Checks the general helpers of Lib, from arithmetic, hit tests and random draws to arrays, texts,
 * frame pacing and a server call. The plain tests pass their data in and compare the result. Those
 * on the Library fixture run inside a sandbox, because they depend on assets, settings, time or
 * the network.
 */
#include "game/util/lib/lib.h"

#include <gmock/gmock.h>

#include "engine/system/clock.h"
#include "framework/base/config.h"
#include "framework/graphics/matrix.h"
#include "support/online/fake_service.h"
#include "support/sandbox.h"

namespace game {
namespace {

using testing::ElementsAre, testing::UnorderedElementsAre;

class Library : public testing::Test, protected support::Sandbox {};

TEST(LibMath, RatiosCurvesAndAngles) {
  // Angles are in degrees and results are rounded to four decimals: the sine of 1 degree, 0.01745,
  // becomes 0.0175. That rounding is what allows an exact comparison.
  EXPECT_THAT((Array<float>{Lib::Sin(1), Lib::Sin(150), Lib::Sin(-30), Lib::Cos(540)}),
              ElementsAre(0.0175f, 0.5f, -0.5f, -1));
  EXPECT_EQ(Lib::Bezier(0, 4096, 0, 2048), 2048);
  EXPECT_EQ(Lib::Bezier(0, 0, -77, 5000), -77);

  // 20 out of 10 would be 200 percent and is capped at 100.
  EXPECT_EQ(Lib::GetRatio(20, 10), 100);
  EXPECT_EQ(Lib::GetRatio(60, 100, 150), 90);
  EXPECT_EQ(Lib::GetRatio(70, 100, 150), 150);
  EXPECT_EQ(Lib::GetRatioValue(-1, 50, 50), -1);
  EXPECT_EQ(Lib::GetPageMax(11, 10), 2);
  // The shorter way from one angle to the other leads across 0 and is 20 long; a plain difference
  // would give 340.
  EXPECT_EQ(Lib::GetCircularDifference(10, 350, 360), -20);
  EXPECT_EQ(Lib::GetNumFigures(INT64_MIN), 19);
  // Dividing by zero gives 0 here, whereas the level calculation below throws.
  EXPECT_EQ(Lib::Col(Lib::COL_DIV, 7, 0), 0);
  EXPECT_THROW(Lib::GetLvParam(2, 0, 1, 9), DivideByZeroException);
}

TEST(LibGeometry, HitTests) {
  Array<PointF> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  // The second pass walks the same corners in the opposite order. The loop reverses them twice in
  // all, so the square is back in its first order for the checks below.
  for (int winding = 0; winding < 2; winding++, std::ranges::reverse(square)) {
    EXPECT_TRUE(Lib::IsContainPoint(square, {2, 2}));
    // A point on an edge counts as inside; one on the same line beyond the corner does not.
    EXPECT_TRUE(Lib::IsContainPoint(square, {2, 0}));
    EXPECT_FALSE(Lib::IsContainPoint(square, {5, 0}));
  }
  EXPECT_TRUE(Lib::CheckContainPolygons(Array<PointF>{{1, 1}, {2, 2}}, square));
  EXPECT_FALSE(Lib::CheckContainPolygons(Array<PointF>{{5, 1}, {6, 2}}, square));

  // The line crosses the circle at the left first, but the arc covers only the right.
  EXPECT_EQ(Lib::CheckHitLineArc({-8, 0}, {8, 0}, {0, 0}, 4, 135, -90), (PointF{4, 0}));
  // The segment stops at the centre, so it meets the circle just once, at -4, 0, and the arc does
  // not reach there.
  EXPECT_EQ(Lib::CheckHitLineArc({-8, 0}, {0, 0}, {0, 0}, 4, 45, 90), std::nullopt);
  EXPECT_EQ(Lib::CheckHitCircle({0, 0}, {4, 0}, 1, {8, 0}, {-4, 0}, 1), (PointF{6, 0}));
  EXPECT_EQ(Lib::GetCrossIsometriPlane({0, 0}, {40, 20}, {40, 0}), (Point{20, 10}));

  const Matrix turn = Matrix::Rotate(30, 5, 5).PostScale(2, 3, 0, 0);
  // The inverse is built from the unchanged matrix, so the concatenation works on a copy. Rounding
  // in the rotation is why the result is compared with a tolerance.
  const PointF back = Matrix(turn).PostConcat(Lib::GetInvertMatrix(turn)).MapPoints(7, 9);
  EXPECT_NEAR(back.x, 7, 1e-4);
  EXPECT_NEAR(back.y, 9, 1e-4);
}

TEST(LibRandom, DrawsStayInRangeAndRepeatForASeed) {
  Lib::Randomize(5);
  const Array<int> table = Lib::GetRandTable(20);
  // Seeding again with the same number restarts the sequence, so the next table must be identical.
  Lib::Randomize(5);
  EXPECT_EQ(Lib::GetRandTable(20), table);
  EXPECT_THAT(Lib::GetRandTable(5, 2), UnorderedElementsAre(2, 3, 4));

  std::set<int> between;
  std::set<int> weighted;
  for (int i = 0; i < 200; i++) {
    // The bounds may come in either order and both can be drawn.
    between.insert(Lib::GetRand(7, 5));
    // The weights add up to 2 out of a total of 3, so about a third of the draws choose nothing
    // and give -1. Entries of weight 0 must not turn up.
    weighted.insert(Lib::RandomChoice(Array<int>{0, 1, 0, 1}, 3));
  }
  EXPECT_THAT(between, ElementsAre(5, 6, 7));
  EXPECT_THAT(weighted, ElementsAre(-1, 1, 3));
  EXPECT_EQ(Lib::Random(0), 0);
  EXPECT_THROW(Lib::GetRand(0), DivideByZeroException);
}

TEST(LibArrays, TheExchangeSortKeepsItsOrderOfEqualKeys) {
  Array<std::string> words{"a", "b", "cc", "d"};
  const auto length = [](const std::string& word) { return word.size(); };
  // The sort exchanges "a" with the longer "cc", which carries it behind "b". A stable sort would
  // give cc, a, b, d, so replacing the algorithm changes the order of equal keys.
  EXPECT_THAT(Lib::Sort(true, words, length), ElementsAre("cc", "b", "a", "d"));

  Array<int> list{5, 6, 7, 6};
  EXPECT_EQ(Lib::Search(list, 6, 2), 1);
  EXPECT_EQ(Lib::SearchLast(list, 6), 3);
  // The 9 enters at the front and the last 6 falls out. The list itself is changed, and the next
  // line works on 9, 5, 6, 7.
  EXPECT_THAT(Lib::ArrayShift(list, true, 9), ElementsAre(9, 5, 6, 7));
  EXPECT_THAT(Lib::ArrayExpand(Lib::ArrayRemove(list, 1), 4, 1), ElementsAre(9, 6, 7, 1));
}

TEST_F(Library, Texts) {
  EXPECT_EQ(Lib::GetInt3Array("1, 2&3@4"), (Array<Array<Array<int>>>{{{1, 2}, {3}}, {{4}}}));
  EXPECT_THROW(Lib::GetIntArray("1,,2"), FormatException);
  // Lines with a number go to that index, the blank line is dropped, and "a" takes the free place
  // 1.
  EXPECT_THAT(Lib::AdjustIndexedFileList({"2\tc", "a", " ", "0\tz"}), ElementsAre("z", "a", "c"));
  // The placeholder is replaced by the argument, the spare bracket disappears, and a tag that is
  // never closed is cut off with its text.
  EXPECT_EQ(Lib::GetEraseTagStr("<co=ff0000><0></co>>b<c", "a"), "ab");
  EXPECT_EQ(Lib::GetTimeStr(3605), "1小时00分05秒");
  EXPECT_EQ(Lib::GetTimeStr(-5), "00秒");

  AddAsset("blocked_words.txt", "ばか\nかば\n");
  // The two blocked words share a character. Once the first is masked, the second no longer
  // matches, so its last character stays.
  EXPECT_EQ(Lib::ConvBlockWord("おおばかばん"), "おお**ばん");
  Config::LANGUAGE = 1;
  EXPECT_EQ(Lib::ConvBlockWord("ばか"), "ばか");
}

TEST_F(Library, SlowFramesRunMoreLogicSteps) {
  // Steps are added up over 14 frames, because a rate need not be whole for one frame: 17 steps in
  // 14 frames means that three extra ones are spread among them.
  for (const auto& [frameMillis, steps] :
       {std::pair(260, 4 * 14), {101, 2 * 14}, {72, 17}, {51, 14}}) {
    Lib::InitFpsBoost();
    for (int elapsed = 0; elapsed < 7000; elapsed += frameMillis) {
      // The pace is measured from the time between these calls, so there is one per simulated
      // frame, for about seven seconds.
      Lib::CheckFpsBoost();
      engine::Clock::Sleep(frameMillis);
    }

    int total = 0;
    for (int frame = 0; frame < 14; frame++) total += Lib::GetFpsSkipNum();
    EXPECT_EQ(total, steps) << frameMillis;
  }
}

TEST_F(Library, GameServerScriptsAreAddressedByPlatformAndProduct) {
  support::LoopbackServer server;
  server.On("score.php", {"42"});
  // The host has to be set before the call, which then puts the platform and product folders
  // between it and the script's name.
  Lib::SetHost(server.Url() + "/");

  RunOnWorker([] { EXPECT_EQ(AsText(Lib::ConnectPHP("score.php?a=1")), "42"); });
  EXPECT_EQ(server.Requests()[0].path, "/android/gm113/cgi/score.php");
}

}  // namespace
}  // namespace game
