/*
 * Checks the plain data helpers: rows of tab-separated text, the byte layout of saved arrays, an
 * experience counter, a small queue and decimal fractions packed into integers. The readers are
 * sequential: each call consumes its fields or bytes and leaves the position for the next, so the
 * order of reads has to match the order of the data. Bad input is expected to throw rather than to
 * give a made-up value.
 */
#include <gmock/gmock.h>

#include "framework/base/streams.h"
#include "game/util/cache_array.h"
#include "game/util/fix_float.h"
#include "game/util/lib/lib.h"
#include "game/util/lvup_object.h"
#include "game/util/string_array_stream.h"

namespace game {
namespace {

using testing::ElementsAre;
using Table = Array<Array<int>>;

TEST(StringArrayStream, ReadsEveryKindOfField) {
  // The fields are read strictly from left to right. Number fields may have blanks around them,
  // and an array is stored as its count followed by its elements.
  StringArrayStream row(" 12 \t\t300\t-1\t-1\t2\t1\t5\t-1\t2|a| b\ta,,b\t1;7");

  EXPECT_EQ(row.GetInt(), 12);
  EXPECT_EQ(row.GetString(), "");
  // The field holds 300, and a byte keeps its low eight bits: 300 - 256 = 44.
  EXPECT_EQ(row.GetByte(), 44);
  EXPECT_EQ(row.GetIntArray(), Array<int>());
  // The same count of -1 that gave an empty array on the line before gives none when an optional
  // array is asked for.
  EXPECT_EQ(row.Get<std::optional<Array<int>>>(), std::nullopt);
  // Takes four fields: 2 rows, a first row with 1 element, 5, and a second row whose count of -1
  // leaves it empty.
  EXPECT_EQ(row.GetDoubleArray(), (Table{{5}, {}}));
  EXPECT_THAT(row.GetStringArray(), ElementsAre("a", "b"));
  // The empty piece between the two commas is dropped.
  EXPECT_THAT(row.GetSplit(","), ElementsAre("a", "b"));
  EXPECT_THAT(row.GetStringArrayStream(";").GetShortArray(), ElementsAre(7));
  EXPECT_FALSE(row.IsRead());
}

TEST(StringArrayStream, ABadRowFailsAndNothingIsDefaulted) {
  EXPECT_THROW(StringArrayStream("").GetString(), IndexOutOfRangeException);
  EXPECT_THROW(StringArrayStream("x").GetInt(), FormatException);
  // The count promises two billion elements but one field follows; running out of fields is what
  // must end the read.
  EXPECT_THROW(StringArrayStream("2000000000\t1").GetIntArray(), IndexOutOfRangeException);
  EXPECT_THROW(StringArrayStream("3|a").GetStringArray(), IndexOutOfRangeException);
  // A row count of -1 is an error for a byte table, although the int table above accepts it as an
  // empty row.
  EXPECT_THROW(StringArrayStream("1\t-1").GetByteDoubleArray(), FormatException);
}

TEST(SaveArrays, KeepTheirLayoutAndTellNoneFromEmpty) {
  const Lib::Nullable<Lib::Nullable<int>> rows = {{std::nullopt, Array<int>()}};
  ByteArrayOutputStream out;
  Lib::WriteIntArray(out, Array<int>{-2});
  Lib::WriteNullable(out, rows);
  // An array is a flag byte, 0 for present and 1 for none, then a big-endian count of four bytes,
  // then its elements. The none entry is therefore the single byte 1, and the empty one is 0
  // followed by a count of 0.
  EXPECT_EQ(out.ToByteArray(), (Bytes{0, 0, 0, 0, 1, 255, 255, 255, 254,  //
                                      0, 0, 0, 0, 2, 1,   0,   0,   0,   0, 0}));

  Lib::WriteLongDoubleArray(out, {{INT64_MIN}, {}});
  Lib::WriteByteArray(out, Array<int8_t>{-3});
  ByteArrayInputStream in(out.ToByteArray());
  EXPECT_THAT(Lib::ReadIntArray(in), ElementsAre(-2));
  EXPECT_EQ(Lib::ReadNullable<Lib::Nullable<int>>(in), rows);
  EXPECT_EQ(Lib::ReadLongDoubleArray(in), (Array<Array<int64_t>>{{INT64_MIN}, {}}));
  EXPECT_THAT(Lib::ReadByteArray(in), ElementsAre(-3));
}

TEST(SaveArrays, AFixedLengthReadFillsUpOrSkipsTheSurplus) {
  ByteArrayOutputStream out;
  Lib::WriteIntArray(out, Array<int>{1, 2, 3});
  Lib::WriteIntArray(out, Array<int>{4});

  ByteArrayInputStream in(out.ToByteArray());
  // The default gives the length. Of 1, 2, 3 two are kept and the third is skipped, or the next
  // read would start in the middle of this array. Where data runs short, the default's own value
  // stays, here the 8.
  EXPECT_THAT(Lib::ReadIntArrayLength(in, Array<int>{9, 9}), ElementsAre(1, 2));
  EXPECT_THAT(Lib::ReadIntArrayLength(in, Array<int>{9, 8}), ElementsAre(4, 8));
}

TEST(SaveArrays, ADamagedCountFailsBeforeItIsAllocated) {
  // Builds a present flag, a count and four bytes of data. A high byte of 127 makes the count the
  // largest int, and 255 makes it -1.
  const auto stream = [](uint8_t highByte) {
    return ByteArrayInputStream(Bytes{0, highByte, 255, 255, 255, 0, 0, 0, 0});
  };
  auto longs = stream(127), table = stream(127), list = stream(127);
  EXPECT_THROW(Lib::ReadLongArray(longs), EOFException);
  EXPECT_THROW(Lib::ReadIntDoubleArray(table), EOFException);
  EXPECT_THROW(Lib::ReadIntList(list), EOFException);
  EXPECT_THROW(Lib::SbyteArrayToInt(Bytes{127, 255, 255, 255}), EOFException);
  EXPECT_THROW(Lib::SbyteArrayToBoolean(Bytes{127, 255, 255, 255}), EOFException);

  auto negativeArray = stream(255), negativeList = stream(255);
  EXPECT_THROW(Lib::ReadIntArray(negativeArray), Exception);
  // A negative count is an error for an array but means an empty list here.
  EXPECT_EQ(Lib::ReadIntList(negativeList), Array<int>());
  EXPECT_THAT(Lib::SbyteArrayToBoolean(Lib::BooleanToByteArray({true, false, true}), 4),
              ElementsAre(true, false, true, false));
}

TEST(LvupObject, RisesAlongItsCurveAndMayOvershootOnce) {
  LvupObject counter;
  counter.SetLvMax([] { return 5; });
  // The curve gives the total at which a level ends: 1000 for level 1, 4000 for level 2, 9000 for
  // level 3. A total of 2500 is thus halfway through level 2, with 1500 to go.
  counter.SetLvExp([](int lv) { return lv * lv * 1000; });

  EXPECT_EQ(counter.AddExp(999), 0);
  EXPECT_EQ(counter.AddExp(1501), 1);
  EXPECT_EQ(counter.GetNextExpRatio(), 50);
  EXPECT_EQ(counter.GetNextExp(), 1500);
  // Losing experience brings the total back to 0 but takes no level away.
  EXPECT_EQ(counter.AddExp(-2500), 0);
  EXPECT_EQ(counter.lv_, 2);

  // A total of 36000 passes the thresholds 4000, 9000, 16000, 25000 and 36000, so five levels are
  // reported although the maximum is 5.
  EXPECT_EQ(counter.AddExp(36000), 5);
  EXPECT_EQ(counter.AddExp(1), 0);

  ByteArrayOutputStream out;
  counter.Save(out);
  // Saved are the level in four bytes and the total in eight. Both have been held at the maximum:
  // 0x61A8 is 25000, which is 5 * 5 * 1000.
  EXPECT_EQ(out.ToByteArray(), (Bytes{0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0x61, 0xA8}));
}

TEST(CacheArray, KeepsOrderAndIgnoresRemovalsOfWhatIsNotThere) {
  CacheArray<int> queue;
  for (const int value : {1, 2, 3}) queue.Add(value);
  // The queue becomes 2, 3, so index 2 no longer exists and removing it changes nothing. Reading a
  // missing index throws, unlike removing it.
  queue.RemoveElementAt(0);
  queue.RemoveElementAt(2);
  queue.RemoveElement(7);
  queue.InsertElementAt(9, 1);

  EXPECT_THAT(Array<int>(queue.begin(), queue.end()), ElementsAre(2, 9, 3));
  EXPECT_THROW(queue.ElementAt(3), IndexOutOfRangeException);
}

TEST(FixFloat, CalculatesExactlyOverACommonDivisor) {
  const auto fixed = FixFloat::FloatToLong;
  // A value is a number over a power of ten, so 3 is stored as 30 over 10. For the subtraction 0.5
  // is widened to 50 over 100, which gives 125 - 50 = 75.
  EXPECT_EQ(fixed(3), FixFloat::Join(30, 10));
  EXPECT_EQ(FixFloat::Sub(fixed(1.25f), fixed(0.5f)), FixFloat::Join(75, 100));
  EXPECT_EQ(FixFloat::ToFloat(FixFloat::Mul(fixed(1.5f), fixed(0.25f))), 0.375f);
  // The quotient 3.75 loses its fraction and comes back as 3 over 1.
  EXPECT_EQ(FixFloat::Div(fixed(7.5f), FixFloat::Join(2, 0)), FixFloat::Join(3, 1));
  EXPECT_EQ(FixFloat::SplitValue(fixed(1.05f)).fraction, 5);

  EXPECT_THROW(fixed(-1), FormatException);
  EXPECT_THROW(FixFloat::Add(FixFloat::Join(1, 3), fixed(1)), ArgumentException);
}

}  // namespace
}  // namespace game
