/*
 * Checks texts before they go into a table. CheckText guards the format and that the two languages
 * match; CheckFits estimates how many lines each version takes in a box. Both work on UTF-8 bytes,
 * counting a character's width at its first byte.
 */
#include "content/tables/source/text.h"

#include <algorithm>
#include <cctype>

namespace content {
namespace {

constexpr std::string_view LINE_BREAK = "<br>";

// Widths in units of the font size.
constexpr double NARROW_LETTER = 0.28;
constexpr double PLAIN_LETTER = 0.55;
constexpr double WIDE_LETTER = 0.7;

// UTF-8 lead bytes of U+4000 to U+9FFF, where the ideographs lie.
bool LeadsIdeograph(unsigned char byte) {
  // Continuation bytes run from 0x80 to 0xBF, so they cannot be mistaken for these. Curly quotes
  // and dashes start with 0xE2 and pass as English.
  return byte >= 0xE4 && byte <= 0xE9;
}
bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}
bool IsAscii(unsigned char byte) {
  return byte < 0x80;
}

double WidthOf(unsigned char byte) {
  // A character outside ASCII counts as one full width at its lead byte and nothing after that.
  if (!IsAscii(byte)) return IsContinuation(byte) ? 0 : 1;
  if (std::string_view(" iljtfrI.,:;'!").find(static_cast<char>(byte)) != std::string_view::npos) {
    return NARROW_LETTER;
  }
  return std::isupper(byte) || byte == 'm' || byte == 'w' ? WIDE_LETTER : PLAIN_LETTER;
}

// Latin text breaks after a space, Chinese after any character.
int CountWrappedLines(std::string_view paragraph, double width) {
  int lines = 1;
  double line = 0;
  double word = 0;
  for (const unsigned char byte : paragraph) {
    line += WidthOf(byte);
    word += WidthOf(byte);
    if (line > width && byte != ' ') {
      ++lines;
      line = word;
    }
    if (byte == ' ' || !IsAscii(byte)) word = 0;
  }
  return lines;
}

int CountLines(std::string_view text, double width) {
  // Each piece between breaks takes at least one line, so "a<br><br>b" counts as 3.
  const size_t end = text.find(LINE_BREAK);
  if (end == std::string_view::npos) return CountWrappedLines(text, width);
  return CountWrappedLines(text.substr(0, end), width) +
         CountLines(text.substr(end + LINE_BREAK.size()), width);
}

}  // namespace

bool HasChinese(std::string_view text) {
  return std::ranges::any_of(text, LeadsIdeograph);
}

bool SamePlaceholders(std::string_view first, std::string_view second) {
  // Only presence is compared: the order and the number of repeats may differ between languages.
  return std::ranges::all_of(std::string_view("0123456789"), [&](char digit) {
    const std::string placeholder{'<', digit, '>'};
    return (first.find(placeholder) == first.npos) == (second.find(placeholder) == second.npos);
  });
}

void CheckText(const Text& text, const Where& where) {
  for (const std::string& version : {text.chinese, text.english}) {
    Require(!version.empty(), where, "a text needs both languages");
    // These characters separate fields, lines and list items in the finished table, so one inside
    // a text would shift what follows.
    Require(version.find_first_of("\t\r\n|") == std::string::npos, where,
            "\"{}\" holds a tab, a line feed or a '|'", version);
  }
  Require(!HasChinese(text.english), where, "\"{}\" is not English", text.english);
  Require(SamePlaceholders(text.chinese, text.english), where,
          "\"{}\" and \"{}\" differ in their placeholders", text.chinese, text.english);
}

void CheckFits(const Text& text, const TextBox& box, const Where& where) {
  for (const std::string& version : {text.chinese, text.english}) {
    Require(CountLines(version, box.width) <= box.lines, where,
            "\"{}\" does not fit the {} lines of the {} box", version, box.lines, box.name);
  }
}

}  // namespace content
