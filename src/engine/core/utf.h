#pragma once

#include <string>
#include <string_view>

namespace engine {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Takes the first character off a text that is not empty. A malformed sequence gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);
void AppendUtf8(std::string& text, char32_t character);

bool IsWellFormedUtf8(std::string_view text);
// The text with every malformed sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);

std::u16string ToUtf16(std::string_view text);
// A lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

constexpr bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}
constexpr int Utf16Length(char32_t character) {
  return character > 0xFFFF ? 2 : 1;
}

}  // namespace engine
