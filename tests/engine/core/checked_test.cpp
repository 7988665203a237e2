/*
 * Pins down the results of edge cases that plain C++ leaves undefined: bad indexes, null pointers
 * and division by zero throw, while float conversions out of range clamp. The last test covers
 * UTF-8 and UTF-16 conversion and the repair of malformed text.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/utf.h"
#include "framework/base/prelude.h"

namespace orvo {
namespace {

TEST(Checked, BadIndexesThrow) {
  Array<int> numbers{1, 2, 3};
  constexpr FixedArray STEPS{1, 0, -1};
  // Valid indexes are 0 to 2, so -1 and 3 are the nearest misses on either side.
  for (const int index : {-1, 3, INT_MIN, INT_MAX}) {
    EXPECT_THROW(numbers[index], IndexOutOfRangeException);
    EXPECT_THROW(STEPS[index], IndexOutOfRangeException);
  }
  EXPECT_THROW(Array<bool>(-1), OverflowException);
  EXPECT_THROW(Vector<int>().LastElement(), IndexOutOfRangeException);
  EXPECT_THROW(Vector<int>().InsertElementAt(7, 1), IndexOutOfRangeException);
}

TEST(Checked, NullPointersThrow) {
  Shared<Point> owner;
  Ptr<const Point> borrowed = owner;
  EXPECT_THROW(static_cast<void>(owner->x), NullReferenceException);
  EXPECT_THROW(*borrowed, NullReferenceException);

  owner = MakeShared<Point>(3, 4);
  borrowed = owner;
  EXPECT_EQ(borrowed->y, 4);
  EXPECT_TRUE(borrowed == owner && borrowed != nullptr);
}

TEST(Checked, ArithmeticIsDefinedAtTheEdges) {
  EXPECT_THROW(Div(1, 0), DivideByZeroException);
  EXPECT_THROW(Mod(1, 0), DivideByZeroException);
  // The true quotient, 2147483648, is one above INT_MAX, so it wraps back to INT_MIN.
  EXPECT_EQ(Div(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(Mod(INT_MIN, -1), 0);
  EXPECT_EQ(ToInt(NAN), 0);
  EXPECT_EQ(ToInt(-1.9f), -1);
  EXPECT_EQ(ToInt(1e20f), INT_MAX);
  EXPECT_EQ(ToLong(-INFINITY), INT64_MIN);
}

TEST(Utf, ConvertsBothWaysAndRepairsMalformedText) {
  EXPECT_EQ(engine::ToUtf16("aé雪😀"), u"aé雪😀");
  EXPECT_EQ(engine::ToUtf8(u"aé雪😀"), "aé雪😀");
  // In order: an overlong zero, a lone surrogate, a three-byte sequence cut short, and a value
  // above U+10FFFF.
  for (const char* malformed : {"\xC0\x80", "\xED\xA0\x80", "\xE9\x9B", "\xF4\x90\x80\x80"}) {
    EXPECT_FALSE(engine::IsWellFormedUtf8(malformed));
    EXPECT_TRUE(engine::IsWellFormedUtf8(engine::RepairUtf8(malformed)));
  }
}

}  // namespace
}  // namespace orvo
