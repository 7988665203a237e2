#pragma once

namespace orvo {

// Which point of a thing is placed at the position it is drawn at: one horizontal and one
// vertical bit. The centre bits win over the right and bottom ones.
inline constexpr int ANCHOR_LEFT = 1;
inline constexpr int ANCHOR_CENTER = 2;
inline constexpr int ANCHOR_RIGHT = 4;
inline constexpr int ANCHOR_TOP = 16;
inline constexpr int ANCHOR_MIDDLE = 32;
inline constexpr int ANCHOR_BOTTOM = 64;

inline constexpr int ANCHOR_DEFAULT = ANCHOR_LEFT | ANCHOR_TOP;
inline constexpr int ANCHOR_HORIZONTAL_BITS = ANCHOR_LEFT | ANCHOR_CENTER | ANCHOR_RIGHT;
inline constexpr int ANCHOR_VERTICAL_BITS = ANCHOR_TOP | ANCHOR_MIDDLE | ANCHOR_BOTTOM;

// How far left of the anchor point a thing of this width begins.
template <typename T>
constexpr T AnchorShiftX(int anchor, T width) {
  if (anchor & ANCHOR_CENTER) return width / 2;
  return (anchor & ANCHOR_RIGHT) ? width : 0;
}

// How far above the anchor point a thing of this height begins.
template <typename T>
constexpr T AnchorShiftY(int anchor, T height) {
  if (anchor & ANCHOR_MIDDLE) return height / 2;
  return (anchor & ANCHOR_BOTTOM) ? height : 0;
}

}  // namespace orvo
