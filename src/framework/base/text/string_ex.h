#pragma once

#include "framework/base/prelude.h"

namespace orvo {

// Text from bytes and numbers.
struct JString {
  // Malformed UTF-8 becomes U+FFFD.
  static std::string New(ByteView bytes);
  static std::string New(ByteView bytes, std::string_view encoding);

  static std::string ValueOf(char16_t unit);
  static std::string ValueOf(int value) { return std::to_string(value); }
  static std::string ValueOf(int64_t value) { return std::to_string(value); }

 private:
  static std::string GetSJIS(ByteView bytes);
  static char16_t GetUnicode(uint16_t code);
};

// Operations on UTF-8 text whose lengths and indexes count UTF-16 units.
struct StringEx {
  static int Length(std::string_view text);
  static char16_t CharAt(std::string_view text, int index);
  static int IndexOf(std::string_view text, int unit);
  static bool StartsWith(std::string_view text, std::string_view prefix, int offset);
  // An index in the middle of a character counts as the end of that character.
  static std::string SubstringJ(std::string_view text, int beginIndex, int endIndex);
  static std::string SubstringJ(std::string_view text, int beginIndex);

  // Only ASCII letters have a case.
  static std::string ToLowerCase(std::string_view text);
  static std::string ToUpperCase(std::string_view text);
  static bool EqualsIgnoreCase(std::string_view text, std::string_view other);

  static Bytes GetBytes(std::string_view text) { return ToBytes(text); }
};

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace orvo
