/*
 * Checks the decoding of bytes, string handling, number parsing and URL coding, with the results
 * held as UTF-8. The tests share no state. Positions in StringEx count UTF-16 units instead of
 * bytes, which matters to callers that mix the two.
 */
#include <gmock/gmock.h>

#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"
#include "framework/base/text/url_coding.h"

namespace orvo {
namespace {

using testing::ElementsAre;
using namespace std::string_literals;

TEST(ShiftJis, FollowsCodePage932AndGivesNulForWhatItLacks) {
  const std::pair<Bytes, std::string> cases[] = {
      {{0x41, 0x5C, 0x7E}, "A\\~"}, {{0x82, 0xA0}, "あ"},     {{0x81, 0x60}, "～"},
      {{0xED, 0x40}, "纊"},         {{0xFA, 0x40}, "ⅰ"},      {{0xB1}, "ｱ"},
      {{0xF0, 0x40}, "\0"s},        {{0x80}, "\0"s},          {{0x82, 0x20, 0x41}, "\0A"s},
      {{0x81, 0x5F}, "\uFF3C"},     {{0x81, 0x61}, "\u2225"}, {{0x81, 0x7C}, "\uFF0D"},
      {{0x81, 0x91}, "\uFFE0"},     {{0x87, 0x54}, "\u2160"}, {{0x88, 0x9F}, "\u4E9C"},
      {{0xEA, 0xA4}, "\u7199"},     {{0xFC, 0x4B}, "\u9ED1"}, {{0xEA, 0xA5}, "\0"s},
      {{0xFC, 0x4C}, "\0"s},        {{0x85, 0x40}, "\0"s},    {{0xA0, 0xFD, 0xFF}, "\0\0\0"s}};
  // Bytes without a character give NUL. A bad second byte is swallowed with its lead, so 82 20 41
  // still yields the A.
  for (const auto& [bytes, text] : cases) EXPECT_EQ(JString::New(bytes, "shift_jis"), text);
  EXPECT_THROW(JString::New(Bytes{0x82, 0xA0, 0x82}, "Shift_JIS"), IndexOutOfRangeException);
}

TEST(StringUtil, TakesAllWellFormedUtf8AsUtf8) {
  EXPECT_EQ(StringUtil::GetString(AsBytes("雪\uFFFD场")), "雪\uFFFD场");
  // 82 A0 is not valid UTF-8 and is therefore read as Shift_JIS.
  EXPECT_EQ(StringUtil::GetString(Bytes{0x82, 0xA0}), "あ");
}

TEST(StringEx, CountsUtf16UnitsAndNeverCutsACharacter) {
  const std::string text = "a雪😀b";
  EXPECT_EQ(StringEx::Length(text), 5);
  EXPECT_EQ(StringEx::IndexOf(text, 'b'), 4);
  // 雪 is unit 1 and the emoji units 2 and 3. A cut at 3 falls inside the pair and moves behind it,
  // at the end as at the start, so neighbouring pieces join without loss.
  EXPECT_EQ(StringEx::SubstringJ(text, 1, 3), "雪😀");
  EXPECT_EQ(StringEx::SubstringJ(text, 3), "b");
  EXPECT_TRUE(StringEx::StartsWith(text, "b", 4));
  EXPECT_TRUE(StringEx::StartsWith(text, "", 10));
  EXPECT_THROW(StringEx::SubstringJ(text, 0, 6), ArgumentException);
}

TEST(StringUtil, Splits) {
  EXPECT_THAT(StringUtil::Split(" a , b ,", ","), ElementsAre("a", "b", ""));
  EXPECT_THAT(StringUtil::Split(" a ,, b ,", ",", SPLIT_SKIP_EMPTY), ElementsAre("a", "b"));
  EXPECT_THAT(StringUtil::Split("", ","), ElementsAre());
  // An escaped comma does not split. An unknown escape vanishes with its character, as 雪 does
  // here.
  EXPECT_THAT(StringUtil::Split(R"(a\,b,c\\,d\\\,e,\tx\雪)", ",", {.escape = true}),
              ElementsAre("a,b", "c\\", "d\\,e", "x"));
}

TEST(StringUtil, ReplacingEndsEvenWhenTheValueHoldsThePlaceholder) {
  EXPECT_EQ(StringUtil::Replace("aabb", "ab", ""), "");
  // A tab parts the values. The first equals its own placeholder and must not be replaced forever;
  // placeholder 2 has no value and stays.
  EXPECT_EQ(StringUtil::Replace("<0>, <1>, <2>", "<0>\tB"), "<0>, B, <2>");
  // The width counts UTF-8 bytes: 3 for 雪 plus 2 zeros.
  EXPECT_EQ(StringUtil::FormatString("雪", 5, u'0', Align::Left), "雪00");
}

TEST(Numbers, ParseOnlyTheirOwnForm) {
  EXPECT_EQ(JInteger::ParseInt(" -42 "), -42);
  EXPECT_EQ(JInteger::ParseInt("+10", 8), 10);
  EXPECT_EQ(JInteger::ParseInt("FFffFFff", 16), -1);
  EXPECT_EQ(JFloat::ParseFloat("-1.5e2"), -150);
  for (const char* text : {"", "4 2", "+-1", "1.0"}) {
    EXPECT_THROW(JInteger::ParseInt(text), FormatException) << text;
  }
  EXPECT_THROW(JInteger::ParseInt("0x1", 16), FormatException);
  EXPECT_THROW(JByte::ParseByte("128"), OverflowException);
}

TEST(UrlCoding, EscapesEvenLettersAndReadsMixedText) {
  // Letters and digits are escaped as well, while the dot, underscore and asterisk pass and a
  // blank becomes a plus.
  EXPECT_EQ(URLEncoder::Encode("1.5 x_あ*"), "%31.%35+%78_%E3%81%82*");
  EXPECT_EQ(URLEncoder::Encode("あ", "Shift_JIS"), "%82%A0");
  EXPECT_EQ(URLEncoder::EscapeData("a-1/&#"), "a-1%2F%26%23");
  EXPECT_EQ(URLDecoder::Decode("a+%e3%81%82雪%2B"), "a あ雪+");
  EXPECT_THROW(URLDecoder::Decode("a%4"), ArgumentException);
  EXPECT_THROW(URLDecoder::Decode("%zz"), FormatException);
}

}  // namespace
}  // namespace orvo
