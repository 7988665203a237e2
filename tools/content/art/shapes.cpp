/*
 * Paints shapes and colour bands straight into a bitmap from lists of whole numbers. A table ties
 * each shape's name to its painter and to how many numbers it takes; PaintShape checks that count
 * before calling the painter, which then indexes the list without checks of its own. Most area
 * shapes come down to a yes-or-no test for each pixel of a box, while polygons are filled row by
 * row.
 */
#include "content/art/shapes.h"

#include <algorithm>

#include "content/art/arithmetic.h"

namespace content {
namespace {

using Numbers = std::vector<int>;

Box BoxOf(const Numbers& numbers) {
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

template <typename Covers>
void PaintWhere(Bitmap& target, const Box& box, Color color, Covers covers) {
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < box.width; ++x) {
      if (covers(x, y)) target.Set(box.x + x, box.y + y, color);
    }
  }
}

// Whether the centre of pixel (x, y) lies in the oval that fills a box of this size.
bool InOval(int x, int y, int width, int height) {
  // Measures from the middle of the box in half-widths, doubled to stay exact for even sizes. In a
  // 4 by 4 box, pixel (0, 0) gives -0.75 both ways, and 0.5625 twice is over 1, so the corner
  // stays out.
  const double across = (2 * x + 1.0 - width) / width;
  const double down = (2 * y + 1.0 - height) / height;
  return across * across + down * down <= 1;
}

void Rect(Bitmap& target, Color color, const Numbers& numbers) {
  target.Fill(BoxOf(numbers), color);
}

void Round(Bitmap& target, Color color, const Numbers& numbers) {
  const Box box = BoxOf(numbers);
  const int radius = numbers[4];
  PaintWhere(target, box, color, [&](int x, int y) {
    // Folds the four corners onto one by taking the distance to the nearer side and end. Only
    // pixels closer than the radius to both are tested against the oval, so a radius of 0 never
    // reaches its division.
    const int fromSide = std::min(x, box.width - 1 - x);
    const int fromEnd = std::min(y, box.height - 1 - y);
    return fromSide >= radius || fromEnd >= radius ||
           InOval(fromSide, fromEnd, 2 * radius, 2 * radius);
  });
}

void Oval(Bitmap& target, Color color, const Numbers& numbers) {
  const Box box = BoxOf(numbers);
  PaintWhere(target, box, color, [&](int x, int y) { return InOval(x, y, box.width, box.height); });
}

void Dither(Bitmap& target, Color color, const Numbers& numbers) {
  const Box box = BoxOf(numbers);
  // Uses the target's coordinates rather than the box's, so the patterns of neighbouring boxes
  // join without a seam.
  PaintWhere(target, box, color, [&](int x, int y) { return (box.x + x + box.y + y) % 2 == 0; });
}

// Corners lie between pixels, so a polygon from 0 to 4 is four pixels wide.
void Poly(Bitmap& target, Color color, const Numbers& numbers) {
  for (int y = 0; y < target.Height(); ++y) {
    std::vector<int> crossings;
    for (size_t from = 0; from < numbers.size(); from += 2) {
      const size_t to = (from + 2) % numbers.size();
      // Counts an edge when just one of its ends is at or above the row's top. This passes over
      // level edges, which would divide by zero below, and counts a corner shared by two edges
      // correctly.
      if ((numbers[from + 1] <= y) == (numbers[to + 1] <= y)) continue;

      const double along = (y + 0.5 - numbers[from + 1]) / (numbers[to + 1] - numbers[from + 1]);
      const double x = numbers[from] + along * (numbers[to] - numbers[from]);
      // Rounds to the nearest line between pixels, so a column is filled when its centre lies
      // inside: a crossing at 1.4 starts at column 1, one at 1.6 at column 2.
      crossings.push_back(static_cast<int>(std::floor(x + 0.5)));
    }
    std::ranges::sort(crossings);
    // Fills between the first and second crossing, the third and fourth, and so on, which leaves
    // areas that the outline encloses twice unpainted.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      target.Fill({crossings[i], y, crossings[i + 1] - crossings[i], 1}, color);
    }
  }
}

void Line(Bitmap& target, Color color, const Numbers& numbers) {
  for (size_t i = 2; i < numbers.size(); i += 2) {
    target.Line(numbers[i - 2], numbers[i - 1], numbers[i], numbers[i + 1], color);
  }
}

void Dots(Bitmap& target, Color color, const Numbers& numbers) {
  for (size_t i = 0; i < numbers.size(); i += 2) target.Set(numbers[i], numbers[i + 1], color);
}

struct Shape {
  void (*paint)(Bitmap&, Color, const Numbers&);
  size_t numberCount;  // 0 for any number of points
};

const std::map<std::string, Shape> SHAPES{
    {"rect", {Rect, 4}}, {"round", {Round, 5}}, {"oval", {Oval, 4}}, {"dither", {Dither, 4}},
    {"poly", {Poly, 0}}, {"line", {Line, 0}},   {"dots", {Dots, 0}},
};

}  // namespace

Color ParseColor(const Palette& palette, const std::string& text, const Where& where) {
  if (text == "clear") return CLEAR;

  const size_t slash = text.find('/');
  const Color color = palette.GetColor(text.substr(0, slash), where);
  if (slash == std::string::npos) return color;
  return WithAlpha(color, std::clamp(Evaluate(text.substr(slash + 1), where), 0, 255));
}

bool IsShape(const std::string& name) {
  return SHAPES.contains(name);
}

void PaintShape(Bitmap& target, const std::string& name, Color color,
                const std::vector<int>& numbers, const Where& where) {
  const Shape& shape = SHAPES.at(name);
  const bool fits =
      shape.numberCount == 0 ? numbers.size() % 2 == 0 : numbers.size() == shape.numberCount;
  Require(fits, where, "{} cannot take {} numbers", name, numbers.size());

  // A half-transparent shape is painted on an empty bitmap first and reaches the target in one
  // Draw, even where its strokes cross. CLEAR must go straight to the target, since it is there to
  // remove pixels.
  if (color == CLEAR || Alpha(color) == 255) return shape.paint(target, color, numbers);

  Bitmap glaze(target.Width(), target.Height());
  shape.paint(glaze, color, numbers);
  target.Draw(glaze, 0, 0);
}

void PaintBands(Bitmap& target, const Box& box, const std::vector<Color>& colors) {
  constexpr int ORDER[2][2] = {{0, 2}, {3, 1}};
  constexpr int STEPS_PER_BAND = 8;  // the last three are dithered

  const int count = static_cast<int>(colors.size());
  for (int y = 0; y < box.height; ++y) {
    const int step = y * count * STEPS_PER_BAND / box.height;
    for (int x = 0; x < box.width; ++x) {
      // With two colours and 16 rows, step equals y. Rows 0 to 4 stay in band 0; in row 5 the
      // offsets 3 and 1 give 8 and 6, so every other pixel is already in band 1. Near the bottom
      // the sum runs past the last band, hence the min.
      const int band = (step + ORDER[y % 2][x % 2]) / STEPS_PER_BAND;
      target.Set(box.x + x, box.y + y, colors[std::min(band, count - 1)]);
    }
  }
}

}  // namespace content
