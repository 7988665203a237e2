/*
 * Renders untrusted text for terminals and messages. Both public functions walk the text one
 * character at a time and measure each by its shown form, so that no character or escape is split.
 * Printable returns the escaped text, while Quoted only measures it and returns the original
 * bytes.
 */
#include "engine/core/printable.h"

#include <fmt/format.h>

#include "engine/core/utf.h"

namespace engine {
namespace {

// Characters that a terminal takes as commands or that rearrange what follows them on the line.
bool IsControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character <= 0x9F) || character == 0x200E ||
         character == 0x200F || character == 0x2028 || character == 0x2029 ||
         (character >= 0x202A && character <= 0x202E) ||
         (character >= 0x2066 && character <= 0x2069);
}

// The form in which one character, or the bytes that failed to make one, is printed.
std::string Shown(std::string_view bytes, char32_t character) {
  // A genuine U+FFFD in the text is the bytes EF BF BD; with other bytes the character stands for
  // a failed decoding.
  const bool malformed = character == REPLACEMENT_CHARACTER && bytes != "\xEF\xBF\xBD";
  if (malformed) {
    std::string escaped;
    for (const char byte : bytes) escaped += fmt::format("\\x{:02x}", static_cast<uint8_t>(byte));
    return escaped;
  }
  if (!IsControl(character)) return std::string(bytes);
  switch (character) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: break;
  }
  return character < 0x80 ? fmt::format("\\x{:02x}", static_cast<uint32_t>(character))
                          : fmt::format("\\u{{{:x}}}", static_cast<uint32_t>(character));
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string printable;
  std::string_view rest = text;
  while (!rest.empty()) {
    std::string_view next = rest;
    const char32_t character = TakeCharacter(next);
    const std::string shown = Shown(rest.substr(0, rest.size() - next.size()), character);
    // Checked before appending, so the character that does not fit is still in rest and is counted
    // as left out.
    if (printable.size() + shown.size() > PRINTABLE_LENGTH) {
      return printable + fmt::format("... ({} more bytes left out)", rest.size());
    }
    printable += shown;
    rest = next;
  }
  return printable;
}

std::string Quoted(std::string_view text) {
  size_t shownLength = 0;
  std::string_view rest = text;
  while (!rest.empty()) {
    std::string_view next = rest;
    const char32_t character = TakeCharacter(next);
    shownLength += Shown(rest.substr(0, rest.size() - next.size()), character).size();
    // Eleven ESC bytes would show as 44 characters, so the quote keeps the first ten, which show
    // as 40.
    if (shownLength > QUOTE_LENGTH) {
      return fmt::format("\"{}...\"", text.substr(0, text.size() - rest.size()));
    }
    rest = next;
  }
  return fmt::format("\"{}\"", text);
}

}  // namespace engine
