/*
 * Turns text into numbers on top of std::from_chars. Decimals are trimmed by Bare, read by Scan
 * and judged by Check, which turns an error code into an exception; TryParseInt skips Check and
 * reports either kind of failure as an empty optional.
 */
#include "framework/base/maths/numbers.h"

#include <cctype>
#include <charconv>

#include "engine/core/printable.h"

namespace orvo {
namespace {

// Drops white space and a plus sign, neither of which from_chars takes.
std::string_view Bare(std::string_view text) {
  // std::isspace is undefined for a negative char, hence the unsigned parameter.
  const auto isSpace = [](unsigned char byte) { return std::isspace(byte); };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // Without the second test "+-5" would lose its plus and pass as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

template <class Number, class... Form>
std::errc Scan(std::string_view text, Number& value, Form... form) {
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, value, form...);
  // A number that stops before the end, as in "12a", is malformed.
  return result.ptr == end ? result.ec : std::errc::invalid_argument;
}

std::errc ScanInt(std::string_view text, int& value, int radix) {
  if (radix != 16) return Scan(Bare(text), value);

  // Read unsigned, so that "ffffffff" fits and becomes -1. Bare is not applied: signs, spaces and
  // a "0x" prefix are refused.
  uint32_t pattern = 0;
  const std::errc outcome = Scan(text, pattern, radix);
  value = static_cast<int>(pattern);
  return outcome;
}

void Check(std::errc outcome, std::string_view text) {
  if (outcome == std::errc::result_out_of_range) {
    throw OverflowException(fmt::format("{} is out of range", engine::Quoted(text)));
  }
  if (outcome != std::errc()) {
    throw FormatException(fmt::format("{} is not a number", engine::Quoted(text)));
  }
}

template <class Number>
Number Parse(std::string_view text) {
  Number value = 0;
  Check(Scan(Bare(text), value), text);
  return value;
}

}  // namespace

int8_t JByte::ParseByte(std::string_view text) {
  return Parse<int8_t>(text);
}

int16_t JShort::ParseShort(std::string_view text) {
  return Parse<int16_t>(text);
}

int JInteger::ParseInt(std::string_view text, int radix) {
  int value = 0;
  Check(ScanInt(text, value, radix), text);
  return value;
}

std::optional<int> JInteger::TryParseInt(std::string_view text, int radix) {
  int value = 0;
  if (ScanInt(text, value, radix) != std::errc()) return std::nullopt;
  return value;
}

std::string JInteger::ToHexString(int value) {
  // The cast makes -1 "ffffffff" rather than "-1", a form that ParseInt reads back with radix 16.
  return fmt::format("{:x}", static_cast<uint32_t>(value));
}

int64_t JLong::ParseLong(std::string_view text) {
  return Parse<int64_t>(text);
}

float JFloat::ParseFloat(std::string_view text) {
  return Parse<float>(text);
}

}  // namespace orvo
