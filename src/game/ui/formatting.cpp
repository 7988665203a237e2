/*
 * Turns amounts into text and fits or shades captions for drawing. Amounts pass through Unit,
 * which groups the digits, before YEN or UNI attaches the unit. Padding and replacement are handed
 * to StringUtil, while the fitting LF measures text with the current font until a format is narrow
 * enough. Nothing is kept between calls.
 */
#include "game/ui/formatting.h"

#include "framework/base/text/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/locale/language.h"
#include "framework/media/text_format.h"

namespace game {

// Commas go in from the right, so the positions still to come stay valid. For -1234567 they go in
// at 5 and then 2, giving -1,234,567. The sign is not a digit: -123 stops at position 1 and gets
// no comma.
std::string Formatting::Unit(int64_t value, bool commas) {
  std::string text = std::to_string(value);
  if (!commas) return text;

  const int firstDigit = value < 0 ? 1 : 0;
  for (int place = Count(text) - 3; place > firstDigit; place -= 3) text.insert(place, ",");
  return text;
}

// The padding must fit into 16 bits, as the cast drops anything above.
std::string Formatting::Format(const std::string& text, int length, char32_t padding) {
  return StringUtil::FormatString(text, length, static_cast<char16_t>(padding));
}

std::string Formatting::Format(int64_t value, int length, char32_t padding) {
  return Format(std::to_string(value), length, padding);
}

std::string Formatting::YEN(int64_t value, Grouping grouping) {
  return YEN("Ｇ", value, grouping == Grouping::Commas);
}

std::string Formatting::YEN(const std::string& unit, int64_t value, bool commas) {
  return unit == "\\" ? unit + Unit(value, commas) : UNI(unit, value, commas);
}

std::string Formatting::UNI(const std::string& unit, int64_t value, bool commas) {
  return Unit(value, commas) + unit;
}

std::string Formatting::Replace(const std::string& text, const std::string& arguments) {
  return StringUtil::Replace(text, arguments);
}

std::string Formatting::Replace(const std::string& text, const std::string& from,
                                const std::string& to) {
  return StringUtil::Replace(text, from, to);
}

TextFormat Formatting::LF(const std::string& format) {
  return TextFormat::Create(format);
}

std::optional<TextFormat> Formatting::LF(const std::optional<std::string>& format, Graphics& g,
                                         const std::string& text, int width) {
  constexpr int LINE_HEIGHT = 13;
  constexpr int SMALLEST_SIZE = 2;
  if (Language::Japanese()) return std::nullopt;

  const Font font = g.GetFont();
  const auto fits = [&](const TextFormat& each) { return font.StringWidth(each, text) <= width; };
  int size = font.GetHeight();
  std::string shiftX;
  if (format) {
    const TextFormat given = LF(*format);
    if (fits(given)) return given;
    // The given size has just proved too wide, so the search starts one below it. A format that
    // keeps the current font starts from that font's height.
    if (given.GetFont() != TextFormat::KEEP) size = given.GetFont() - 1;
    const Array<std::string> fields = StringUtil::Split(*format, ",");
    if (fields.HasIndex(1)) shiftX = fields[1];
  }

  // Each smaller size also moves down, to stay in the middle of its line.
  std::optional<TextFormat> smaller;
  // Tests the previous try before making the next. If even size 2 is too wide, that last format is
  // returned all the same, so a result does not prove that the text fits.
  for (; size >= SMALLEST_SIZE && !(smaller && fits(*smaller)); --size) {
    // Size 9 moves down by (13 - 9) / 2 = 2 and yields "9,,+2" when no shift was given.
    smaller = LF(fmt::format("{},{},{:+}", size, shiftX, (LINE_HEIGHT - size) / 2));
  }
  return smaller;
}

// The black copy is drawn first so that the text covers it, and the caller's color is set again in
// between.
void Formatting::DrawStringShadow(Graphics& g, const std::string& text, int x, int y, int anchor) {
  const int color = g.GetColor();
  g.SetColor(Graphics::BLACK);
  g.DrawString(text, x + 1, y + 1, anchor);
  g.SetColor(color);
  g.DrawString(text, x, y, anchor);
}

void Formatting::DrawStringShadow(Graphics& g, const std::string& text, int x, int y) {
  DrawStringShadow(g, text, x, y, ANCHOR_DEFAULT);
}

}  // namespace game
