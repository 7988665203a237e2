/*
 * Plain integer and float shapes that start at zero and compare field by field.
 */
#pragma once

namespace orvo {

struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct PointF {
  float x = 0;
  float y = 0;

  bool operator==(const PointF&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Rect&) const = default;
  // The first column past the rectangle: x 10 and width 5 give 15.
  constexpr int Right() const { return x + width; }
  constexpr int Bottom() const { return y + height; }
  // Halves are cut off, so x 10 and width 5 give 12.
  constexpr Point Center() const { return {x + width / 2, y + height / 2}; }
};

}  // namespace orvo
