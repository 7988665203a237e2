#pragma once

#include <vector>

#include "content/core/image/color.h"

namespace content {

struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }

  // The smallest box around both; an empty box adds nothing.
  Box United(const Box& other) const;

  bool operator==(const Box&) const = default;
};

// An RGBA picture. Reading outside it gives CLEAR and painting outside it does nothing.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = CLEAR);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<Color>& Pixels() const { return pixels_; }

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Color Get(int x, int y) const { return Contains(x, y) ? pixels_[y * width_ + x] : CLEAR; }
  bool IsPainted(int x, int y) const { return Alpha(Get(x, y)) != 0; }

  // Set, Fill and Line replace pixels; Blend and Draw paint over them.
  void Set(int x, int y, Color color) {
    if (Contains(x, y)) pixels_[y * width_ + x] = color;
  }
  void Fill(const Box& box, Color color);
  void Line(int x0, int y0, int x1, int y1, Color color);
  void Blend(int x, int y, Color color) { Set(x, y, Over(color, Get(x, y))); }
  void Draw(const Bitmap& source, int x, int y);

  // Paints every clear pixel that has a painted one beside, above or below it.
  void Outline(Color color);

  // The smallest box around the painted pixels; empty when there are none.
  Box PaintedBox() const;

  // The box may reach outside, which pads the picture.
  Bitmap Cropped(const Box& box) const;
  Bitmap Mirrored() const;
  Bitmap UpsideDown() const;
  Bitmap Enlarged(int factor) const;

  bool operator==(const Bitmap&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

// A picture of the given size whose pixel at (x, y) is pixelAt(x, y).
template <typename PixelAt>
Bitmap Generate(int width, int height, PixelAt pixelAt) {
  Bitmap result(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) result.Set(x, y, pixelAt(x, y));
  }
  return result;
}

}  // namespace content
