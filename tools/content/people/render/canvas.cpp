/*
 * Gathers solids in a grid of texels with depth and turns the result into a trimmed sprite. Each
 * solid ends in Plot, which keeps the nearest surface of a pixel, or the later one at equal depth.
 * Outlines and creases wait until Finish, when Resolve compares each pixel with its four
 * neighbours. A stamp has to follow the solids it marks, because a surface plotted over it wipes
 * it out.
 */
#include "content/people/render/canvas.h"

#include <algorithm>
#include <array>

namespace content::people {
namespace {

// The pixels around the origin that a figure may use, with a border for the outline.
constexpr Box AREA{-22, -34, 44, 50};

// A surface this far behind its neighbour is darkened, which sets an arm off from the body.
constexpr float CREASE_DEPTH = 2.6F;

// The order decides whose outline colour an empty pixel between two solids takes: the one below
// comes first, then left, right and above.
constexpr std::array<std::array<int, 2>, 4> NEIGHBOURS{{{0, 1}, {-1, 0}, {1, 0}, {0, -1}}};

// Leaves two free pixels on each side, because Finish resolves one pixel around the drawing and
// Resolve looks one further. Drawable x runs from -20 to 19, so reads stay within -22 to 21, the
// first and last columns.
bool IsDrawable(int x, int y) {
  return x > AREA.x + 1 && y > AREA.y + 1 && x < AREA.Right() - 2 && y < AREA.Bottom() - 2;
}

int IndexOf(int x, int y) {
  return (y - AREA.y) * AREA.width + x - AREA.x;
}

int Floor(float value) {
  return static_cast<int>(std::floor(value));
}

int Shade(Paint paint, Vec normal) {
  // The length is very nearly 1, so `light` is close to the cosine of the angle to the light. A
  // surface facing the viewer gets 0.62 and keeps its tone; one facing right gets -0.48 and drops
  // one, matte or not.
  constexpr Vec LIGHT{-0.48F, 0.62F, 0.62F};
  const float light = normal.Dot(LIGHT);
  if (paint.matte) return light < -0.25F ? std::max(paint.tone - 1, 0) : paint.tone;
  if (light > 0.93F) return std::min<int>(paint.tone + 1, TONE_HIGHLIGHT);
  return light < 0.22F ? std::max(paint.tone - 1, 0) : paint.tone;
}

// Calls `visit` with every pixel near the two points and the canvas position of its centre.
template <class Visit>
void Scan(Vec from, Vec to, float margin, const Visit& visit) {
  const int right = Floor(std::max(from.x, to.x) + margin);
  const int bottom = Floor(margin - std::min(from.y, to.y));
  // Rows count downwards while y on the canvas points up, so the highest point gives the first
  // row: a ball at y 10 with radius 2 starts at row -12, whose centre is at 11.5.
  for (int y = Floor(-std::max(from.y, to.y) - margin); y <= bottom; ++y) {
    for (int x = Floor(std::min(from.x, to.x) - margin); x <= right; ++x) {
      visit(x, y, Vec{static_cast<float>(x) + 0.5F, -static_cast<float>(y) - 0.5F, 0});
    }
  }
}

}  // namespace

Sprite Sprite::Over(const Sprite& below) const {
  const Box both = Bounds().United(below.Bounds());
  Bitmap result = below.Within(both);
  result.Draw(bitmap, x - both.x, y - both.y);
  return {result, both.x, both.y};
}

Bitmap Sprite::Within(const Box& box) const {
  return bitmap.Cropped({box.x - x, box.y - y, box.width, box.height});
}

Bitmap Sprite::Centred(int width, int height) const {
  return bitmap.Cropped(
      {(bitmap.Width() - width) / 2, (bitmap.Height() - height) / 2, width, height});
}

Canvas::Canvas() : texels_(static_cast<size_t>(AREA.width * AREA.height)) {}

void Canvas::Plot(int x, int y, float depth, Paint paint, Vec normal, bool outlined) {
  if (!IsDrawable(x, y)) return;
  // The height over the ground, seen at 30 degrees. A step towards the viewer along the ground
  // changes canvas y by -0.5 and depth by 0.866, so the two terms cancel.
  const float height = 0.866F * (-static_cast<float>(y) - 0.5F) + 0.5F * depth;
  if (flooded_ && height < 0) return;

  Texel& texel = texels_[IndexOf(x, y)];
  if (texel.used && texel.depth > depth) return;
  texel = {true, outlined, depth, paint.ramp, Shade(paint, normal), CLEAR};
  touched_ = touched_.United({x, y, 1, 1});
}

void Canvas::Ball(Vec centre, float radius, Paint paint) {
  Rod(centre, centre, radius, paint);
}

void Canvas::Rod(Vec from, Vec to, float radius, Paint paint) {
  Rod(from, to, radius, radius, [paint](float, Vec) { return paint; });
}

void Canvas::Rod(Vec from, Vec to, float fromRadius, float toRadius, const Pattern& pattern) {
  const Vec axis = to - from;
  const Vec flat{axis.x, axis.y, 0};
  const float flatSquared = flat.Dot(flat);
  const float lengthSquared = std::max(axis.Dot(axis), 1e-4F);
  // Stands in for the share when the rod points almost straight at the viewer and has no length on
  // screen to project a pixel onto.
  const float nearerEnd = axis.z > 0 ? 1 : 0;

  Scan(from, to, std::max(fromRadius, toRadius), [&](int x, int y, Vec pixel) {
    const float share = flatSquared < 0.01F
                            ? nearerEnd
                            : std::clamp((pixel - from).Dot(flat) / flatSquared, 0.0F, 1.0F);
    const Vec core = Mix(from, to, share);
    const float radius = fromRadius + (toRadius - fromRadius) * share;
    Vec out{pixel.x - core.x, pixel.y - core.y, 0};
    const float rest = radius * radius - out.Dot(out);
    if (rest < 0) return;

    out.z = std::sqrt(rest);
    const Vec normal = out * (1 / radius);
    // The place runs past 0 and 1 on the rounded ends: on a rod from x 0 to 10 with radius 2, a
    // pixel at 11.5 gives 1 + 15 / 100 = 1.15.
    Plot(x, y, core.z + out.z, pattern(share + out.Dot(axis) / lengthSquared, normal), normal);
  });
}

void Canvas::Shell(Vec centre, float radius, Paint paint, const Coverage& covers) {
  Scan(centre, centre, radius, [&](int x, int y, Vec pixel) {
    const Vec out{pixel.x - centre.x, pixel.y - centre.y, 0};
    const float rest = radius * radius - out.Dot(out);
    if (rest < 0) return;

    // Where the near side is open, the inside of the far side shows.
    for (const float depth : {std::sqrt(rest), -std::sqrt(rest)}) {
      const Vec direction{out.x, out.y, depth};
      if (!covers(direction)) continue;
      // In the middle of the far side the normal is (0, 0, -1), whose light of -0.62 darkens even
      // a matte paint by one tone.
      Plot(x, y, centre.z + depth, paint, direction * (1 / radius));
      return;
    }
  });
}

void Canvas::Block(const Frame& frame, Vec low, Vec high, Paint paint) {
  const Vec size = high - low;
  const std::array edges{frame.Along({size.x, 0, 0}), frame.Along({0, size.y, 0}),
                         frame.Along({0, 0, size.z})};
  const auto samples = [](Vec edge) { return Floor(edge.Length() * 3) + 1; };

  for (size_t side = 0; side < edges.size(); ++side) {
    const Vec depth = edges[side];
    const Vec across = edges[(side + 1) % 3];
    const Vec along = edges[(side + 2) % 3];
    // Of two opposite faces only the one nearer the viewer is plotted: the far end of an edge that
    // points towards the viewer, otherwise the end at `low`.
    const Vec corner = depth.z > 0 ? frame.At(low) + depth : frame.At(low);
    const Vec normal = depth.Unit() * (depth.z > 0 ? 1 : -1);
    const int columns = samples(across);
    const int rows = samples(along);
    for (int cell = 0; cell < columns * rows; ++cell) {
      const int row = cell / columns;
      const Vec point =
          corner + across * ((cell % columns + 0.5F) / columns) + along * ((row + 0.5F) / rows);
      Plot(Floor(point.x), Floor(-point.y), point.z, paint, normal);
    }
  }
}

void Canvas::Wire(Vec from, Vec to, Paint paint) {
  // The extra step keeps the division below defined for a wire seen end on.
  const int steps = Floor(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y))) + 1;
  paint.matte = true;
  for (int step = 0; step <= steps; ++step) {
    const Vec point = Mix(from, to, static_cast<float>(step) / steps);
    Plot(Floor(point.x), Floor(-point.y), point.z, paint, {0, 0, 1}, false);
  }
}

void Canvas::Stamp(int x, int y, Color color, const Ramp* only) {
  if (!IsDrawable(x, y)) return;
  Texel& texel = texels_[IndexOf(x, y)];
  if (texel.used && (only == nullptr || texel.ramp == only)) texel.stamp = color;
}

void Canvas::Dot(int x, int y, Color color, const Ramp& outline) {
  constexpr float IN_FRONT = 100;
  Plot(x, y, IN_FRONT, {&outline}, {0, 0, 1}, false);
  Stamp(x, y, color);
}

const Canvas::Texel& Canvas::At(int x, int y) const {
  return texels_[IndexOf(x, y)];
}

Color Canvas::Resolve(int x, int y) const {
  const Texel& texel = At(x, y);
  if (texel.stamp != CLEAR) return texel.stamp;
  if (texel.used && texel.ramp == nullptr) return CLEAR;

  bool creased = false;
  for (const auto [right, down] : NEIGHBOURS) {
    const Texel& neighbour = At(x + right, y + down);
    if (neighbour.ramp == nullptr || !neighbour.outlined) continue;
    if (!texel.used) return (*neighbour.ramp)[TONE_OUTLINE];
    creased = creased || neighbour.depth > texel.depth + CREASE_DEPTH;
  }
  if (!texel.used) return CLEAR;
  // A crease turns tone 3 into 2 but leaves 1 and 0 as they are.
  return (*texel.ramp)[creased ? std::max(texel.tone - 1, std::min(texel.tone, 1)) : texel.tone];
}

Sprite Canvas::Finish() const {
  if (touched_.IsEmpty()) return {};

  Bitmap bitmap(touched_.width + 2, touched_.height + 2);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      bitmap.Set(x, y, Resolve(touched_.x - 1 + x, touched_.y - 1 + y));
    }
  }
  const Box painted = bitmap.PaintedBox();
  return {bitmap.Cropped(painted), touched_.x - 1 + painted.x, touched_.y - 1 + painted.y};
}

}  // namespace content::people
