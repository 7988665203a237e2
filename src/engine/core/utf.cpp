/*
 * Reads and writes UTF-8 one character at a time, and builds repair and the conversions to and
 * from UTF-16 on that. UTF-8 is read through TakeWellFormed, which shortens the caller's view as
 * it goes, so the loops over a text end when the view is empty. A malformed sequence ends the
 * validity check, but becomes U+FFFD for TakeCharacter's callers.
 */
#include "engine/core/utf.h"

#include <cstdint>
#include <optional>

namespace engine {
namespace {

constexpr char32_t LAST_CHARACTER = 0x10FFFF;
constexpr char32_t FIRST_ASTRAL = 0x10000;

bool IsSurrogate(char32_t unit) {
  return IsHighSurrogate(unit) || IsLowSurrogate(unit);
}

// The text must not be empty. On failure the bytes read so far stay consumed, but a byte that does
// not continue the sequence is left to be the next lead.
std::optional<char32_t> TakeWellFormed(std::string_view& text) {
  const uint8_t lead = text.front();
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // 80 to BF only continue a sequence, C0 and C1 could only start overlong ones, and F5 upwards
  // would pass U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return std::nullopt;

  const int trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // E2 82 AC has two trailing bytes, so the mask is 0x0F and the value grows from 2 to 0x82 to
  // 0x20AC.
  char32_t character = lead & (0x3F >> trailing);
  for (int i = 0; i < trailing; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return std::nullopt;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }

  constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, FIRST_ASTRAL};
  const bool overlong = character < SMALLEST[trailing];
  if (overlong || character > LAST_CHARACTER || IsSurrogate(character)) return std::nullopt;
  return character;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  return TakeWellFormed(text).value_or(REPLACEMENT_CHARACTER);
}

void AppendUtf8(std::string& text, char32_t character) {
  if (character > LAST_CHARACTER || IsSurrogate(character)) character = REPLACEMENT_CHARACTER;
  if (character < 0x80) {
    text += static_cast<char>(character);
    return;
  }

  const int trailing = character >= FIRST_ASTRAL ? 3 : character >= 0x800 ? 2 : 1;
  constexpr uint8_t LEAD_BITS[] = {0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(LEAD_BITS[trailing] | character >> 6 * trailing);
  for (int i = trailing - 1; i >= 0; --i) {
    text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
}

bool IsWellFormedUtf8(std::string_view text) {
  while (!text.empty()) {
    if (!TakeWellFormed(text)) return false;
  }
  return true;
}

std::string RepairUtf8(std::string_view text) {
  if (IsWellFormedUtf8(text)) return std::string(text);

  std::string repaired;
  while (!text.empty()) AppendUtf8(repaired, TakeCharacter(text));
  return repaired;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  // Enough for any text, since no character gives more units than the bytes it took.
  units.reserve(text.size());
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (character < FIRST_ASTRAL) {
      units += static_cast<char16_t>(character);
    } else {
      // U+1F600 less 0x10000 is 0xF600, which gives D83D and DE00. The low half needs no
      // subtraction, because the ten lowest bits of 0x10000 are zero.
      units += static_cast<char16_t>(0xD800 + ((character - FIRST_ASTRAL) >> 10));
      units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
    }
  }
  return units;
}

std::string ToUtf8(std::u16string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t character = text[i];
    if (IsHighSurrogate(character) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      character = FIRST_ASTRAL + ((character - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    AppendUtf8(bytes, character);
  }
  return bytes;
}

}  // namespace engine
