#pragma once

// Number parsers throw FormatException for a malformed text and OverflowException for a value
// out of range. A decimal may have a sign, and white space around it.

#include "framework/base/prelude.h"

namespace orvo {

struct JByte {
  static int8_t ParseByte(std::string_view text);
};

struct JShort {
  static int16_t ParseShort(std::string_view text);
};

struct JInteger {
  // Radix 16 reads a bare 32-bit pattern; any other radix reads a decimal.
  static int ParseInt(std::string_view text, int radix = 10);
  static std::optional<int> TryParseInt(std::string_view text, int radix = 10);
  static std::string ToHexString(int value);
};

struct JLong {
  static int64_t ParseLong(std::string_view text);
};

struct JFloat {
  // The decimal separator is always a point.
  static float ParseFloat(std::string_view text);
  static bool IsNaN(float value) { return value != value; }
};

struct JMath {
  static constexpr double PI = 3.141592653589793;

  // The most negative integer stays itself.
  template <class Number>
  static constexpr Number Abs(Number value) {
    return value < 0 ? -value : value;
  }
  static double Sin(double radians) { return std::sin(radians); }
  static double Sqrt(double value) { return std::sqrt(value); }
  static constexpr double ToDegrees(double radians) { return radians * 180.0 / PI; }
  static constexpr double ToRadians(double degrees) { return degrees * PI / 180.0; }
};

}  // namespace orvo
