#pragma once

#include <optional>
#include <string_view>

namespace orvo {

// Adjusts how one text is drawn in languages other than the built-in one: "size,x,y,anchor", each
// field optional. A position is absolute, or relative to the caller's after one of + - * /.
class TextFormat {
 public:
  static constexpr int KEEP = -1;

  // No format.
  TextFormat() = default;
  // Throws FormatException for a field that is not a number.
  static TextFormat Create(std::string_view format);

  // True for a parsed format while the language is not the built-in one.
  bool Applies() const;
  int GetFont() const { return font_; }
  float GetX(float x) const { return GetXY(x, x_); }
  float GetY(float y) const { return GetXY(y, y_); }
  int GetAnchor(int anchor) const;

 private:
  struct Adjustment {
    char operation;  // one of = + - * /
    int tenths;
  };

  static Adjustment ParseAdjustment(std::string_view field);
  static float GetXY(float basis, const std::optional<Adjustment>& adjustment);

  bool parsed_ = false;
  int font_ = KEEP;
  std::optional<Adjustment> x_;
  std::optional<Adjustment> y_;
  int anchor_ = KEEP;
};

}  // namespace orvo
