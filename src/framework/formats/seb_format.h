#pragma once

#include <array>

// The sprite-animation file, shared by the game's reader and the content compiler's writer.
//
// Big-endian throughout. Header: version mark (version 1 only), int16 layer count, int16 frame
// count. Each layer: int16 key count, one ignored int16 (version 0 only), keys by rising frame.
//   version 0 key: int16 frame, tex, u, v, w, h, x, y, flipU, flipV
//   version 1 key: int16 frame, tex, x, y; uint8 blend; [ARGB]; [int16 u, v]; int16 w, h; [flips]
namespace orvo::seb_format {

// What a key shows when its `tex` is not an image index. Other negative values are game markers.
constexpr int TEXID_NONE = -1;
constexpr int TEXID_FRECT = -2;
constexpr int TEXID_RECT = -3;
constexpr int TEXID_LINE = -4;
constexpr int TEXID_LAST_COLORED = -6;  // -5 and -6 store a colour but draw nothing
constexpr int TEXID_HIDELINE = -8;
constexpr int TEXID_HIDERECT = -9;

constexpr int BLEND_NONE = 0;
constexpr int BLEND_TRANSLUCENT = 1;
constexpr int BLEND_ADD = 2;
constexpr int BLEND_SUBTRACT = 3;

// A version-0 shape keeps blend and red in its flipU word, green and blue in its flipV word.
inline constexpr std::array V0_BLEND_BYTES{0x00, 0x20, 0x40, 0x80};  // by blend code
constexpr int V0_BLEND_ALPHA = 0x80;

constexpr int V1_MARK = -1;
constexpr int V1_FLIP_U = 1;
constexpr int V1_FLIP_V = 2;

constexpr bool IsShape(int tex) {
  return tex <= TEXID_FRECT && tex >= TEXID_LINE;
}

constexpr bool V1HasColor(int tex, int blend) {
  return tex >= 0 ? blend != BLEND_NONE : tex <= TEXID_FRECT && tex >= TEXID_LAST_COLORED;
}

constexpr bool V1HasSource(int tex) {
  return tex >= 0 || tex == TEXID_HIDELINE;
}

}  // namespace orvo::seb_format
