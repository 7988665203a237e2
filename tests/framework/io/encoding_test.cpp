/*
 * Pins down the stored forms of the codecs, the compressor, the stream helpers and Property by
 * exact bytes, then feeds them damaged input. Ints builds such input from big-endian integers.
 * Damage must surface as an exception, or as an empty result from Base64, and a length claimed by
 * the data must not decide how much memory is taken.
 */
#include <gmock/gmock.h>

#include "framework/base/maths/geometry.h"
#include "framework/formats/compressor.h"
#include "framework/io/codecs.h"
#include "framework/io/property.h"
#include "framework/io/stream_util.h"

namespace orvo {
namespace {

using testing::ElementsAre, testing::StrEq, testing::ThrowsMessage;

Bytes Ints(std::initializer_list<int> values) {
  ByteArrayOutputStream os;
  for (const int value : values) StreamUtil::WriteInt(os, value);
  return os.ToByteArray();
}

TEST(Codecs, AgreeWithPublishedVectors) {
  EXPECT_EQ(MD5::GetValue(AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(MD5::GetValue(AsBytes("a")), "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_EQ(Base64::Encode(AsBytes("fooba")), "Zm9vYmE=");
  EXPECT_EQ(Base64::Decode("Zm9v\nYg=="), ToBytes("foob"));
  // In turn: a length that is no multiple of 4, a character outside the alphabet, six bits that
  // make no byte, and data after the padding.
  for (const char* text : {"Zm9", "Zm*v", "Z===", "Zm=v"})
    EXPECT_FALSE(Base64::Decode(text)) << text;

  // GetValue gives for complemented bytes what CRC-32 gives for the plain ones, so the digits are
  // turned over first.
  Bytes complemented = ToBytes("123456789");
  for (uint8_t& byte : complemented) byte = ~byte;
  EXPECT_EQ(CRC64::GetValue(complemented), 0xCBF43926);  // the check value of CRC-32
}

TEST(Compressor, WritesTheAgreedBitsAndReadsThemBack) {
  // The number of bits comes first, 0x24 = 36, then the bits from the low end of each byte. In the
  // tree a 0 steps to a child and a 1 marks a leaf with its 8 bits: 4 steps and 3 leaves take 31.
  // The codes a = 1, b = 00 and c = 01 take the other 5.
  EXPECT_THAT(Compressor::Compress(AsBytes("abc")),
              ElementsAre(0, 0, 0, 0x24, 0x14, 0x73, 0xCC, 0xB0, 0x08));
  // A lone symbol is put in two leaves so that it has a code of one bit: 2 * 10 + 1 = 21, or 0x15.
  EXPECT_THAT(Compressor::Compress(AsBytes("a")), ElementsAre(0, 0, 0, 0x15, 0x86, 0x19, 0x06));

  Bytes skewed;
  for (int value = 0; value < 256; ++value) skewed.insert(skewed.end(), value % 7 + 1, value);
  for (const Bytes& data : {Bytes(), Bytes(9, 7), skewed}) {
    EXPECT_EQ(IntentUtil::UnpackReceivedData(IntentUtil::PackSendData(data)), data);
  }
}

TEST(Compressor, RefusesDamagedData) {
  // leafRoot begins with a leaf that no step leads to; endlessTree is zeros, steps down that never
  // reach a leaf.
  const Bytes leafRoot{0, 0, 0, 16, 0x01, 0x00}, endlessTree(100'000);
  EXPECT_THROW(Compressor::Expand(leafRoot), FormatException);
  EXPECT_THROW(Compressor::Expand(endlessTree), FormatException);
  EXPECT_THROW(Compressor::Expand(Bytes{0, 0, 0, 0x24, 0x14, 0x73, 0xCC, 0xB0}), Exception);

  std::string text = IntentUtil::PackSendData(AsBytes("payload"));
  // Picks a letter that differs from the one there, so that the text is changed in any case.
  text[14] = text[14] == 'A' ? 'B' : 'A';
  EXPECT_THROW(IntentUtil::UnpackReceivedData(text), Exception);
}

TEST(StreamUtil, WritesBigEndianForms) {
  ByteArrayOutputStream os;
  StreamUtil::WriteShort(os, -2);
  StreamUtil::WriteFloat(os, 1);
  StreamUtil::WriteOptionalString(os, std::nullopt);
  // The final 1 asks for lengths of one byte: 2 arrays, then 1 short, then 0. The same width sets
  // the limit below, where 126 is the longest accepted.
  StreamUtil::WriteArray(os, Array<Array<int16_t>>{{1}, {}}, 1);
  EXPECT_THAT(os.ToByteArray(),
              ElementsAre(0xFF, 0xFE, 0x3F, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 1, 0, 1, 0));

  EXPECT_THAT(
      [&] { StreamUtil::WriteArray(os, Array<bool>(127), 1); },
      ThrowsMessage<ArgumentException>(StrEq("StreamUtil.WriteArray : out of range 127 >= 127")));
}

// The top byte of a number carries its sign; a byte read alone is signed too.
TEST(StreamUtil, ReadsSignedBigEndianForms) {
  const Bytes bytes{0xC8, 0xC8, 0xFF, 0xFE, 0x80, 0,    0,    0,    0x7F, 0xFF, 0xFF,
                    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE};
  ByteArrayInputStream is(bytes);
  EXPECT_EQ(StreamUtil::ReadByte(is), -56);
  EXPECT_EQ(StreamUtil::ReadUnsignedByte(is), 200);
  EXPECT_EQ(StreamUtil::ReadShort(is), -2);
  EXPECT_EQ(StreamUtil::ReadInt(is), INT_MIN);
  EXPECT_EQ(StreamUtil::ReadLong(is), INT64_MAX);
  EXPECT_EQ(StreamUtil::ReadUnsignedShort(is), 0xFFFF);
  EXPECT_EQ(StreamUtil::ReadInt(is), -2);
}

TEST(StreamUtil, ReadsArraysOfObjectsAndIntoATemplate) {
  ByteArrayOutputStream os;
  StreamUtil::WriteArray(os, Array<Shared<Vector3D>>{nullptr, MakeShared<Vector3D>(1, 2, 3)});
  StreamUtil::WriteArray(os, Array<int>{-1, 2});

  ByteArrayInputStream is(os.ToByteArray());
  const auto vectors = Deref(StreamUtil::ReadArray<Shared<Vector3D>>(is));
  EXPECT_FALSE(vectors[0]);
  EXPECT_EQ(vectors[1]->z_, 3);

  Array<int> numbers{7, 7, 7};
  // The target keeps its own length: the two stored numbers replace the first two, and the last 7
  // stays.
  StreamUtil::ReadArray(is, numbers);
  StreamUtil::ReadArray(is, numbers);  // at the end of the stream
  EXPECT_THAT(numbers, ElementsAre(-1, 2, 7));
}

TEST(StreamUtil, AClaimedLengthAllocatesNothing) {
  // The readers must meet the end of the data instead of first taking memory for the INT_MAX items
  // claimed.
  const Bytes claim = Ints({INT_MAX, 0});
  ByteArrayInputStream block(claim), array(claim);
  EXPECT_THAT([&] { StreamUtil::ReadBlock(block); },
              ThrowsMessage<EOFException>(
                  StrEq("it ends after 4 of the 2147483647 bytes that were to be read")));
  EXPECT_THROW(StreamUtil::ReadArray<std::string>(array), EOFException);
  EXPECT_THROW(Property().Load(Ints({1, Property::TYPE_PROPERTY, INT_MAX})), EOFException);
}

TEST(ByteListOutputStream, HandsOutRangesAcrossBlocks) {
  ByteListOutputStream os;
  for (int i = 0; i < 258; ++i) os.Write(i);
  // Places 254 to 257 hold 254, 255, 0 and 1; the two past the end come out as 0.
  EXPECT_THAT(os.ToByteArray(254, 6), ElementsAre(254, 255, 0, 1, 0, 0));
}

TEST(Property, HasTheStoredLayout) {
  const Property tree{.ints = {7}, .strs = {"abcd"}, .bins = {std::nullopt}};
  // Five sections, each a type, a count and its items. A string starts with its length, here 4,
  // and a null binary is a length of -1.
  EXPECT_EQ(tree.ToByteArray(), Ints({5, 0, 0, 1, 1, 7, 2, 0, 3, 1, 4, 0x61626364, 4, 1, -1}));
}

TEST(Property, TheTemplateDecidesTheLengthOfTheSectionsThatItHas) {
  const Property stored{.pros = {{.ints = {1}}, {.ints = {2}}}, .ints = {1, 2, 3}, .lngs = {-5}};
  // The template has one child, so the second stored one is dropped, and the child's 9 stays
  // because one int is stored for it. It has no lngs, so the stored ones are taken whole. No strs
  // are stored, so the default stays.
  Property tree{.pros = {{.ints = {0, 9}}}, .ints = {0, 0}, .strs = {"default"}};
  tree.Load(stored.ToByteArray());

  ASSERT_EQ(tree.pros.Length(), 1);
  EXPECT_THAT(tree.pros[0].ints, ElementsAre(1, 9));
  EXPECT_THAT(tree.ints, ElementsAre(1, 2));
  EXPECT_THAT(tree.lngs, ElementsAre(-5));
  EXPECT_THAT(tree.strs, ElementsAre("default"));
}

// Only a string that the template keeps must be there; a null beyond it is read past.
TEST(Property, RefusesANullStringOnlyWhereItIsKept) {
  Bytes strings = Ints({1, Property::TYPE_STRING, 2, 2});
  strings.insert(strings.end(), {'a', 'b', 0xFF, 0xFF, 0xFF, 0xFF});  // "ab", then a null
  Property tree{.strs = {"default"}};
  tree.Load(strings);
  EXPECT_THAT(tree.strs, ElementsAre("ab"));
  EXPECT_ANY_THROW(Property().Load(Ints({1, Property::TYPE_STRING, 1, -1})));
}

TEST(Property, RefusesEveryTruncationAndEndlessNesting) {
  Property tree{.ints = {1}, .strs = {"雪"}, .bins = {Bytes{1, 2}}};
  const Bytes whole = tree.ToByteArray();
  for (int length = 0; length < whole.Length(); ++length) {
    EXPECT_THROW(Property().Load(ByteView(whole).first(length)), EOFException) << length;
  }

  // Wraps the tree in 40 levels, more than Load accepts, which keeps its depth bounded.
  for (int depth = 0; depth < 40; ++depth) tree = Property{.pros = {tree}};
  EXPECT_THROW(Property().Load(tree.ToByteArray()), FormatException);
}

}  // namespace
}  // namespace orvo
