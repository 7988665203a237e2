/*
 * Checks plane geometry, the integer root, FastVector and the curve helpers against values that
 * can be worked out by hand. The tests share no objects and need no order among themselves.
 */
#include "framework/base/maths/geometry.h"

#include <gmock/gmock.h>

#include "framework/base/maths/vector.h"

namespace orvo {
namespace {

TEST(OrvoMath, SegmentsMeetAtTheirEndsButNotWhenParallel) {
  EXPECT_EQ(OrvoMath::CheckHitLine({{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}), (PointF{10, 0}));
  // These lie on one line and share x from 5 to 10, yet yield no single meeting point.
  EXPECT_FALSE(OrvoMath::CheckHitLine({{0, 0}, {10, 0}}, {{5, 0}, {15, 0}}));
  EXPECT_TRUE(OrvoMath::CheckHitLinePlane({{0, 0}, {10, 10}}, {{0, 10}, {5, 5}}));
  EXPECT_FALSE(OrvoMath::CheckHitLinePlane({{0, 0}, {10, 10}}, {{0, 10}, {4, 6}}));
}

TEST(OrvoMath, AFastPointHitsALargeCircle) {
  const auto hit = OrvoMath::CheckHitLineCircle({-30, 0, 0}, {20, 0, 0}, {}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(Deref(hit).x_, -20);
  EXPECT_FALSE(OrvoMath::CheckHitLineCircle({-10, 0, 0}, {20, 0, 0}, {}, 20)) << "it starts inside";
}

TEST(OrvoMath, CirclesOfTheThreeFourFiveTriangle) {
  const Triangle triangle{{0, 0}, {4, 0}, {0, 3}};
  EXPECT_EQ(OrvoMath::GetInscribedCircle(triangle).center, (PointF{1, 1}));
  EXPECT_EQ(OrvoMath::GetCircumscribedCircle(triangle).center, (PointF{2, 1.5f}));
  // The area is 6 and half the perimeter 6; beyond the side of length 5 the radius is 6 / (6 - 5).
  EXPECT_EQ(OrvoMath::GetEscribedCircle(triangle, TriangleSide::BC).radius, 6);
}

TEST(OrvoMath, SqrtRoundsUpOnlyJustBelowASquare) {
  // 3, 15 and 99 lie one below a square and round up; 2 and 14 lie two below and round down.
  const std::pair<int, int> cases[] = {{0, 0}, {2, 1}, {3, 2}, {14, 3}, {15, 4}, {17, 4}, {99, 10}};
  for (const auto& [value, root] : cases) EXPECT_EQ(OrvoMath::Sqrt(value), root) << value;
}

TEST(FastVector, KeepsItsSlotsOnlyWhenAskedTo) {
  FastVector<int> list{1, 2, 3, 2};
  EXPECT_TRUE(list.RemoveElement(2));
  EXPECT_FALSE(list.RemoveElement(7));
  list.InsertElementAt(5, 3);
  EXPECT_THAT(list, testing::ElementsAre(1, 3, 2, 5));

  const int* slots = list.data();
  list.RemoveAllElementsKeep();
  list.AddElement(4);
  EXPECT_EQ(list.data(), slots);
  // The slots are still allocated, but the bounds follow the length, which is 1.
  EXPECT_THROW(list.ElementAt(1), IndexOutOfRangeException) << "nothing left behind is read";

  list.RemoveAllElements();
  EXPECT_EQ(list.capacity(), 0u);
  EXPECT_THROW(list.FirstElement(), IndexOutOfRangeException);

  const auto grid = JTool::MakeArray<int>(3, 4);
  ASSERT_EQ(grid.Length(), 3);
  EXPECT_THAT(grid[2], testing::ElementsAre(0, 0, 0, 0));
}

TEST(Graph, EasesAndCurves) {
  const std::pair<int, int> halfway[] = {{0, 50}, {100, 81}, {-100, 18}, {400, 100}};
  for (const auto& [edging, value] : halfway)
    EXPECT_EQ(Graph::Easing(0, 100, 10, 5, edging), value);
  EXPECT_EQ(Graph::Easing(0, 100, 0, 0, 0), 100);
  // 2048 is halfway through 4096: half of the middle point plus a quarter of the last gives 3072
  // and 1024.
  EXPECT_EQ(Graph::Bezier({0, 0}, {4096, 0}, {4096, 4096}, 2048), (Point{3072, 1024}));
}

}  // namespace
}  // namespace orvo
