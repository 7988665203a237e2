/*
 * Paints on and transforms pictures stored as one array, row after row. Pixels are reached through
 * Get and Set, which accept any coordinates, so the loops here do no clipping. The transforms give
 * Generate a rule that finds the old pixel for each new position, and so build a new picture.
 */
#include "content/core/image/bitmap.h"

#include <algorithm>
#include <cstdlib>

namespace content {

// Empty boxes are sorted out first because their corner would still count below: a default box
// joined with {5, 5, 1, 1} would otherwise stretch back to 0, 0.
Box Box::United(const Box& other) const {
  if (other.IsEmpty()) return *this;
  if (IsEmpty()) return other;

  const int left = std::min(x, other.x);
  const int top = std::min(y, other.y);
  return {left, top, std::max(Right(), other.Right()) - left,
          std::max(Bottom(), other.Bottom()) - top};
}

// The cast comes before the product so that it is computed as size_t and can't overflow an int.
Bitmap::Bitmap(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void Bitmap::Fill(const Box& box, Color color) {
  for (int y = box.y; y < box.Bottom(); ++y) {
    for (int x = box.x; x < box.Right(); ++x) Set(x, y, color);
  }
}

// Bresenham's line, both ends included. `down` is negative, and both tests use the same `doubled`,
// so one pass may step both ways. From (0, 0) to (2, 1), error starts at 1 and the pixels are (0,
// 0), (1, 1) and (2, 1).
void Bitmap::Line(int x0, int y0, int x1, int y1, Color color) {
  const int across = std::abs(x1 - x0);
  const int down = -std::abs(y1 - y0);
  const int stepX = x0 < x1 ? 1 : -1;
  const int stepY = y0 < y1 ? 1 : -1;

  for (int error = across + down;;) {
    Set(x0, y0, color);
    if (x0 == x1 && y0 == y1) return;

    const int doubled = 2 * error;
    if (doubled >= down) {
      error += down;
      x0 += stepX;
    }
    if (doubled <= across) {
      error += across;
      y0 += stepY;
    }
  }
}

void Bitmap::Draw(const Bitmap& source, int x, int y) {
  for (int row = 0; row < source.height_; ++row) {
    for (int column = 0; column < source.width_; ++column) {
      Blend(x + column, y + row, source.Get(column, row));
    }
  }
}

// The old picture is read until the new one is complete. Painting in place would make fresh
// outline pixels count as painted and spread the outline further.
void Bitmap::Outline(Color color) {
  *this = Generate(width_, height_, [&](int x, int y) {
    const bool touches =
        IsPainted(x - 1, y) || IsPainted(x + 1, y) || IsPainted(x, y - 1) || IsPainted(x, y + 1);
    return touches && !IsPainted(x, y) ? color : Get(x, y);
  });
}

Box Bitmap::PaintedBox() const {
  Box box;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (IsPainted(x, y)) box = box.United({x, y, 1, 1});
    }
  }
  return box;
}

Bitmap Bitmap::Cropped(const Box& box) const {
  return Generate(box.width, box.height, [&](int x, int y) { return Get(box.x + x, box.y + y); });
}

Bitmap Bitmap::Mirrored() const {
  return Generate(width_, height_, [&](int x, int y) { return Get(width_ - 1 - x, y); });
}

Bitmap Bitmap::UpsideDown() const {
  return Generate(width_, height_, [&](int x, int y) { return Get(x, height_ - 1 - y); });
}

Bitmap Bitmap::Enlarged(int factor) const {
  // Integer division repeats pixels: with factor 3, new columns 0 to 2 all read old column 0.
  return Generate(width_ * factor, height_ * factor,
                  [&](int x, int y) { return Get(x / factor, y / factor); });
}

}  // namespace content
