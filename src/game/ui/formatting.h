#pragma once

#include <optional>
#include <string>

#include "game/prelude.h"

namespace orvo {
class TextFormat;
}

namespace game {

// Money, numbers and fitted captions, reached as `MyFormBase::YEN`.
struct Formatting {
  enum class Grouping { Commas, None };

  static std::string Unit(int64_t value, bool commas);
  static std::string Comma(int64_t value) { return Unit(value, true); }
  // Pads on the left to at least `length` bytes.
  static std::string Format(const std::string& text, int length, char32_t padding = U' ');
  static std::string Format(int64_t value, int length, char32_t padding = U' ');

  // "1,500Ｇ"
  static std::string YEN(int64_t value, Grouping grouping = Grouping::Commas);
  // The amount followed by `unit`. A lone backslash, which shows as a yen sign, goes in front.
  static std::string YEN(const std::string& unit, int64_t value, bool commas = true);
  static std::string UNI(const std::string& unit, int64_t value, bool commas = true);

  // Fills <0>, <1>, ... with the translated tab-separated pieces of `arguments`.
  static std::string Replace(const std::string& text, const std::string& arguments);
  static std::string Replace(const std::string& text, const std::string& from,
                             const std::string& to);

  static TextFormat LF(const std::string& format);
  // A format, made from `format` or the current font, under which `text` fits into `width`. None
  // in the local language, whose texts were written to fit.
  static std::optional<TextFormat> LF(const std::optional<std::string>& format, Graphics& g,
                                      const std::string& text, int width);

  static void DrawStringShadow(Graphics& g, const std::string& text, int x, int y, int anchor);
  static void DrawStringShadow(Graphics& g, const std::string& text, int x, int y);
};

}  // namespace game
