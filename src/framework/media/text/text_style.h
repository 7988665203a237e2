#pragma once

#include "framework/graphics/anchor.h"
#include "framework/media/font.h"

namespace orvo {

// Applies a text format, or else the language's shrink, to a font for the life of the object.
class [[nodiscard]] TextStyleScope {
 public:
  TextStyleScope(Font& font, const TextFormat& format) : font_(font), saved_(font) {
    if (format.Applies() && format.GetFont() != TextFormat::KEEP) {
      font.SetSize(format.GetFont(), true);
    } else if (font.IsNeedLocalizeScale()) {
      font.SetSize(font.GetLocalizeScale(), true);
      shrunk_ = true;
      Font::LockLocalizeSetting();
    }
  }

  // Also moves the text. One that hangs from its top stays centred on its old line when it shrinks.
  TextStyleScope(Font& font, const TextFormat& format, float& x, float& y, int& anchor)
      : TextStyleScope(font, format) {
    if (format.Applies()) {
      x = format.GetX(x);
      y = format.GetY(y);
      anchor = format.GetAnchor(anchor);
    }
    if (shrunk_ && !(anchor & (ANCHOR_MIDDLE | ANCHOR_BOTTOM))) {
      y += (saved_.GetHeight() - font.GetHeight()) * 0.5f;
    }
  }

  ~TextStyleScope() {
    if (shrunk_) Font::UnlockLocalizeSetting();
    font_ = saved_;
  }
  TextStyleScope(const TextStyleScope&) = delete;
  TextStyleScope& operator=(const TextStyleScope&) = delete;

 private:
  Font& font_;
  Font saved_;
  bool shrunk_ = false;
};

// The display's scale in percent, which text is measured at.
float GetTextDisplayScale();

}  // namespace orvo
