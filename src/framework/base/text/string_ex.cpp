/*
 * Turns bytes of a named encoding into UTF-8 text, and reads that text by UTF-16 index. Decoding
 * enters through JString::New, which picks the decoder by name; Shift_JIS is walked here, one code
 * at a time, instead of being handed over whole. The index operations either walk the characters
 * to find a byte offset or convert the text to UTF-16 first, so their cost grows with the length
 * of the text. No state is kept between calls.
 */
#include "framework/base/text/string_ex.h"

#include "engine/core/utf.h"
#include "engine/system/encodings.h"

namespace orvo {
namespace {

bool IsLeadByte(uint8_t byte) {
  // The gap between the ranges holds the single-byte half-width kana, which must not swallow the
  // byte after them.
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsUserDefined(uint16_t code) {
  return code >= 0xF000 && code < 0xFA00;
}

// Where in the bytes a count of UTF-16 units ends.
std::size_t OffsetOfUnit(std::string_view text, int index) {
  std::string_view rest = text;
  int units = 0;
  while (units < index && !rest.empty()) units += engine::Utf16Length(engine::TakeCharacter(rest));

  // A negative index never enters the loop, so it needs its own test. An index equal to the length
  // passes and gives the end of the text.
  if (index < 0 || units < index) {
    throw ArgumentOutOfRangeException(fmt::format("index {} is outside the text", index));
  }
  // For "a😀b" and index 2 the units go 1, 3, so the result is byte 5, just after the emoji.
  return text.size() - rest.size();
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  std::string shifted(text);
  for (char& letter : shifted) {
    // Bytes of multi-byte characters lie outside both letter ranges and stay as they are.
    if (letter >= fromA && letter <= fromA + ('z' - 'a')) letter += toA - fromA;
  }
  return shifted;
}

}  // namespace

std::string JString::New(ByteView bytes) {
  return engine::RepairUtf8(AsText(bytes));
}

std::string JString::New(ByteView bytes, std::string_view encoding) {
  if (StringEx::EqualsIgnoreCase(encoding, "Shift_JIS")) return GetSJIS(bytes);
  if (StringEx::EqualsIgnoreCase(encoding, "UTF-8")) return New(bytes);
  // Unlike the two names above, this one must match exactly.
  if (encoding == "JIS") return engine::DecodeText(bytes, "ISO-2022-JP");
  return engine::DecodeText(bytes, std::string(encoding));
}

std::string JString::ValueOf(char16_t unit) {
  return engine::ToUtf8({&unit, 1});
}

std::string JString::GetSJIS(ByteView bytes) {
  std::u16string units;
  for (int i = 0; i < Count(bytes); ++i) {
    uint16_t code = bytes[i];
    // A lead byte takes the next byte as its low half and moves the index on: 0x82 0xA0 becomes
    // 0x82A0, which is U+3042.
    if (IsLeadByte(code)) code = code << 8 | At(bytes, ++i);
    units += GetUnicode(code);
  }
  return engine::ToUtf8(units);
}

// U+0000 for a code that code page 932 does not assign, never U+FFFD.
char16_t JString::GetUnicode(uint16_t code) {
  if (code < 0x80) return code;
  const bool halfWidthKana = code >= 0xA1 && code <= 0xDF;
  if ((code <= 0xFF && !halfWidthKana) || IsUserDefined(code)) return 0;

  const uint8_t bytes[] = {static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)};
  // A kana goes in without its zero high byte, which would decode to a second character and fail
  // the test for a single unit.
  const ByteView sequence = ByteView(bytes).last(halfWidthKana ? 1 : 2);
  const std::u16string units = engine::ToUtf16(engine::DecodeText(sequence, "CP932"));
  return units.size() == 1 && units[0] != engine::REPLACEMENT_CHARACTER ? units[0] : 0;
}

int StringEx::Length(std::string_view text) {
  int units = 0;
  while (!text.empty()) units += engine::Utf16Length(engine::TakeCharacter(text));
  return units;
}

char16_t StringEx::CharAt(std::string_view text, int index) {
  const std::u16string units = engine::ToUtf16(text);
  return At(units, index);
}

int StringEx::IndexOf(std::string_view text, int unit) {
  // When the unit does not occur, npos narrows to -1.
  return static_cast<int>(engine::ToUtf16(text).find(static_cast<char16_t>(unit)));
}

bool StringEx::StartsWith(std::string_view text, std::string_view prefix, int offset) {
  // An offset past the end is answered here, since OffsetOfUnit would throw for it. A negative one
  // still throws.
  if (offset > Length(text)) return prefix.empty();
  return text.substr(OffsetOfUnit(text, offset)).starts_with(prefix);
}

std::string StringEx::SubstringJ(std::string_view text, int beginIndex, int endIndex) {
  // Tested first, because the unsigned subtraction below would wrap around.
  if (endIndex < beginIndex) throw ArgumentOutOfRangeException("the end lies before the start");
  const std::size_t begin = OffsetOfUnit(text, beginIndex);
  return std::string(text.substr(begin, OffsetOfUnit(text, endIndex) - begin));
}

std::string StringEx::SubstringJ(std::string_view text, int beginIndex) {
  return std::string(text.substr(OffsetOfUnit(text, beginIndex)));
}

std::string StringEx::ToLowerCase(std::string_view text) {
  return ShiftLetters(text, 'A', 'a');
}

std::string StringEx::ToUpperCase(std::string_view text) {
  return ShiftLetters(text, 'a', 'A');
}

bool StringEx::EqualsIgnoreCase(std::string_view text, std::string_view other) {
  // Changing the case keeps the number of bytes, so texts of different sizes can be told apart
  // without copying them.
  return text.size() == other.size() && ToLowerCase(text) == ToLowerCase(other);
}

}  // namespace orvo
