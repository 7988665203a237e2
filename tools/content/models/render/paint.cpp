/*
 * Turns a paint's text into coats and a pattern, and picks the colour of a surface point from
 * them. Parse resolves ramps and the pattern once; afterwards a colour depends just on the point,
 * its normal and whether it is shaded. Snow is looked at first, then the pattern, then the base
 * coat. Holes are asked for separately, through HasHoleAt, because they decide whether a ray meets
 * the surface at all.
 */
#include "content/models/render/paint.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace content {
namespace {

// Surfaces that face up at least this much hold snow.
constexpr double SNOW_HOLDING_NORMAL = 0.62;

// Keeps pattern coordinates positive without moving them against the cells.
constexpr int PATTERN_BIAS = 120 * CELL;

// Floors and walls are laid cell by cell, so every period divides a cell.
const std::map<std::string_view, bool (*)(int, int)> PATTERNS{
    {"planks", [](int u, int v) { return v % 5 == 0 || (u + v / 5 % 3 * 10) % 30 == 0; }},
    {"boards", [](int u, int) { return u % 5 == 0; }},
    {"slats", [](int u, int) { return u % 2 == 0; }},
    {"logs", [](int, int v) { return v % 3 == 0; }},
    {"ribs", [](int, int v) { return v % 2 == 0; }},
    {"bricks", [](int u, int v) { return v % 3 == 0 || (u + v / 3 % 2 * 3) % 6 == 0; }},
    {"blocks", [](int u, int v) { return v % 5 == 0 || (u + v / 5 % 2 * 5) % 10 == 0; }},
    {"tiles", [](int u, int v) { return u % 6 == 0 || v % 6 == 0; }},
    {"slabs", [](int u, int v) { return u % 15 == 0 || v % 15 == 0; }},
    {"mesh", [](int u, int v) { return u % 3 != 0 && v % 3 != 0; }},
    {"gingham", [](int u, int v) { return (u / 3 + v / 3) % 2 == 0; }},
    {"check", [](int u, int v) { return (u * 2 / 15 + v * 2 / 15) % 2 == 0; }},
    {"parquet", [](int u, int v) { return ((u / 15 + v / 15) % 2 == 0 ? u : v) % 5 == 0; }},
    {"stripes", [](int u, int) { return u / 3 % 2 == 0; }},
    {"bands", [](int, int v) { return v / 3 % 2 == 0; }},
    {"dots", [](int u, int v) { return v % 5 == 2 && (u + v / 5 % 2 * 5) % 10 == 2; }},
    {"waves", [](int u, int v) { return v % 5 == 0 && (u + v / 5 * 7) % 15 < 4; }},
    {"snowline", [](int u, int v) { return v - PATTERN_BIAS > 22 + std::abs(u % 15 - 7) * 2; }},
    {"specks", [](int u, int v) { return Scatter(u % CELL, v % CELL) < 6; }},
    {"leaves", [](int u, int v) { return Scatter(u / 2, v / 2) < 30; }},
};

// Light from the upper left: tops are lightest, then left faces, then right faces.
int LevelOf(const Vec3& normal) {
  // A level top gives 3 + 3 = 6, a left face (normal +y) 4 and a right face (normal +x) 2, which
  // is also the least for faces turned away.
  const double level = 3 - normal.x + normal.y + 3 * normal.z;
  return std::clamp(static_cast<int>(std::lround(level)), 2, LIGHTEST_LEVEL);
}

int SurfaceCoordinate(double value) {
  // Floors before adding the bias, so -0.5 becomes -1 and then 3599. A negative value would give
  // negative remainders under %, which a test such as v % 5 == 2 misses.
  return static_cast<int>(std::floor(value)) + PATTERN_BIAS;
}

// Cuts `text` at the first separator and returns what followed it.
std::string_view TakeAfter(std::string_view& text, char separator) {
  const size_t position = text.find(separator);
  if (position == std::string_view::npos) return {};

  const std::string_view rest = text.substr(position + 1);
  text = text.substr(0, position);
  return rest;
}

}  // namespace

Color ColorAtLevel(const Ramp& ramp, int level) {
  level = std::clamp(level, 0, LIGHTEST_LEVEL);
  // An odd level mixes two tones: level 5 lays ramp[3] at half strength over ramp[2]. An even one
  // lays a tone over itself, so level 4 is plain ramp[2].
  return Over(WithAlpha(ramp[(level + 1) / 2], 128), ramp[level / 2]);
}

int Scatter(int first, int second) {
  uint32_t bits = static_cast<uint32_t>(first) * 374761393U + second * 668265263U;
  bits = (bits ^ bits >> 13) * 1274126177U;
  return static_cast<int>((bits ^ bits >> 16) % 100);
}

Paint Paint::Parse(std::string_view text, const Palette& palette, bool winter, const Where& where) {
  Paint paint;
  if (text.ends_with('^')) {
    text.remove_suffix(1);
    if (winter) paint.snow_ = ParseCoat("snow+", palette, where);
  }

  // The colon is cut first because the mark coat comes last: "wood-/planks:none" yields "none",
  // then "planks", and leaves "wood-".
  const std::string_view markCoat = TakeAfter(text, ':');
  const std::string_view pattern = TakeAfter(text, '/');
  paint.coat_ = ParseCoat(text, palette, where);
  if (pattern.empty()) return paint;

  Require(PATTERNS.contains(pattern), where, "there is no pattern \"{}\"", pattern);
  paint.pattern_ = PATTERNS.at(pattern);
  paint.holes_ = markCoat == "none";
  if (!markCoat.empty() && !paint.holes_) paint.markCoat_ = ParseCoat(markCoat, palette, where);
  return paint;
}

Paint::Coat Paint::ParseCoat(std::string_view text, const Palette& palette, const Where& where) {
  Coat coat;
  for (; text.ends_with('+') || text.ends_with('-'); text.remove_suffix(1)) {
    coat.shift += text.back() == '+' ? 1 : -1;
  }
  // "gold3-" arrives here as "gold3" with shift -1; the digit makes it 5, half a step below tone
  // 3, and "gold" is left to name the ramp.
  if (palette.FindColor(text)) {
    coat.shift += 2 * (text.back() - '0');
    coat.lit = false;
    text.remove_suffix(1);
  }
  coat.ramp = &palette.GetRamp(text, where);
  return coat;
}

Color Paint::Coat::ColorAt(const Vec3& normal, int darker) const {
  // The cap comes before `darker` is taken off, so a "++" coat on a top, 6 + 2, still drops from 6
  // to 4 in shadow.
  const int level = lit ? std::min(LevelOf(normal) + shift, LIGHTEST_LEVEL) : shift;
  return ColorAtLevel(*ramp, level - darker);
}

bool Paint::IsMarked(const Vec3& point, const Vec3& normal) const {
  if (!pattern_) return false;

  const double sideways = std::max(std::abs(normal.x), std::abs(normal.y));
  if (normal.z > sideways) return pattern_(SurfaceCoordinate(point.x), SurfaceCoordinate(point.y));

  // A wall that faces along y is measured along x, and one that faces along x is measured along y;
  // height is the second coordinate of both.
  const double along = std::abs(normal.y) >= sideways ? point.x : point.y;
  return pattern_(SurfaceCoordinate(along), SurfaceCoordinate(point.z));
}

bool Paint::IsSnowedOn(const Vec3& normal) const {
  return snow_.ramp && normal.z >= SNOW_HOLDING_NORMAL;
}

bool Paint::HasHoleAt(const Vec3& point, const Vec3& normal) const {
  return holes_ && IsMarked(point, normal);
}

Color Paint::ColorAt(const Vec3& point, const Vec3& normal, bool shaded) const {
  const int darker = shaded ? 2 : 0;
  if (IsSnowedOn(normal)) return snow_.ColorAt(normal, darker);
  if (!IsMarked(point, normal)) return coat_.ColorAt(normal, darker);
  // A mark without its own coat is half a tone darker than its surroundings, in shadow as well.
  return markCoat_.ramp ? markCoat_.ColorAt(normal, darker) : coat_.ColorAt(normal, darker + 1);
}

Color Paint::OutlineAt(const Vec3& normal) const {
  return (*(IsSnowedOn(normal) ? snow_ : coat_).ramp)[TONE_OUTLINE];
}

}  // namespace content
