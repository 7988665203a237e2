#pragma once

#include "framework/base/prelude.h"

namespace desktop {

struct TextStyle {
  int size;  // pixels
  uint32_t color;
};

// Boxes and text in window pixels, for what lies over the game. It needs none of the game's
// resources, so it also works when they have failed to load.
class Painter {
 public:
  explicit Painter(orvo::Size window) : window_(window) {}

  orvo::Size Window() const { return window_; }
  // A length of the 720-pixel-high design, in pixels of this window.
  int Scaled(int length) const;

  void Fill(orvo::Rect area, uint32_t color) const;
  // With cut corners and an outline, like the game's own windows; the outline is so many pixels
  // of the design wide.
  static constexpr int OUTLINE = 3;
  void Box(orvo::Rect area, uint32_t fill, uint32_t outline) const;

  void Text(std::string_view text, orvo::Point corner, TextStyle style, orvo::Rect clip) const;
  void CenteredText(std::string_view text, orvo::Rect area, TextStyle style) const;
  static int Width(std::string_view text, int size);
  // Breaks at line feeds, then at blanks, then anywhere.
  static orvo::Array<std::string> Wrap(std::string_view text, int size, int width);

 private:
  orvo::Size window_;
};

}  // namespace desktop
