#pragma once

#include "framework/base/prelude.h"

namespace orvo {

// One tag of the text mark-up.
struct MarkupTag {
  enum class Kind {
    NotATag,  // the "<" is an ordinary character
    TooLong,  // the "<" takes no room
    Color,
    ColorEnd,
    Size,
    SizeEnd,
    Style,
    StyleEnd,
    Blink,
    BlinkEnd,
    Position,
    Pictograph,
  };

  // Reads the tag that `text` begins with.
  static MarkupTag Parse(std::string_view text);

  // A value that is no number counts as 0.
  int GetNumber() const;
  // Opaque.
  int GetColor() const;
  // The anchor with the groups of bits that the value's letters name replaced.
  int ApplyPosition(int anchor) const;

  Kind kind = Kind::NotATag;
  std::string_view value;
  size_t length = 0;  // bytes, with both brackets
};

}  // namespace orvo
