/*
 * Takes packed colours apart, joins channels again and paints one colour over another, all in
 * integer arithmetic that rounds down.
 */
#pragma once

#include <cstdint>

namespace content {

// 0xAARRGGBB, not premultiplied.
using Color = uint32_t;

constexpr Color CLEAR = 0;

constexpr int Alpha(Color color) {
  return static_cast<int>(color >> 24);
}
constexpr int Red(Color color) {
  return static_cast<int>(color >> 16 & 0xFF);
}
constexpr int Green(Color color) {
  return static_cast<int>(color >> 8 & 0xFF);
}
constexpr int Blue(Color color) {
  return static_cast<int>(color & 0xFF);
}

// Channels must be 0 to 255: nothing is masked, so a larger one would spill into its neighbour.
// Alpha is cast before shifting because 255 << 24 doesn't fit an int.
constexpr Color Rgba(int red, int green, int blue, int alpha = 255) {
  return static_cast<Color>(alpha) << 24 | static_cast<Color>(red << 16 | green << 8 | blue);
}

constexpr Color WithAlpha(Color color, int alpha) {
  return Rgba(Red(color), Green(color), Blue(color), alpha);
}

// `top` painted over `bottom`.
constexpr Color Over(Color top, Color bottom) {
  if (Alpha(top) == 0) return bottom;
  if (Alpha(top) == 255 || Alpha(bottom) == 0) return top;

  // The returns above leave a top alpha of 1 to 254, so `alpha` is never 0 as a divisor. White at
  // alpha 128 over opaque black: bottomShare is 127, alpha 255, and each channel 255 * 128 / 255 =
  // 128.
  const int topShare = Alpha(top);
  const int bottomShare = Alpha(bottom) * (255 - topShare) / 255;
  const int alpha = topShare + bottomShare;
  const auto mix = [&](int upper, int lower) {
    return (upper * topShare + lower * bottomShare) / alpha;
  };
  return Rgba(mix(Red(top), Red(bottom)), mix(Green(top), Green(bottom)),
              mix(Blue(top), Blue(bottom)), alpha);
}

}  // namespace content
