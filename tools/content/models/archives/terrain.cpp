#include "content/models/archives/terrain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {
namespace {

// The neighbours of a slope cell that are level ground.
enum Edge {
  UP = 1,
  DOWN = 2,
  LEFT = 4,
  RIGHT = 8,
  UP_LEFT = 16,
  UP_RIGHT = 32,
  DOWN_LEFT = 64,
  DOWN_RIGHT = 128,
};

constexpr std::array<int, 12> SLOPE_EDGES{DOWN,        RIGHT,      UP,           LEFT,
                                          DOWN_LEFT,   UP_RIGHT,   DOWN_RIGHT,   UP_LEFT,
                                          DOWN | LEFT, UP | RIGHT, DOWN | RIGHT, UP | LEFT};

constexpr double FAR_AWAY = 2 * CELL;
constexpr std::array<std::array<double, 2>, 2> DITHER{{{0.125, 0.625}, {0.875, 0.375}}};

// What covers the ground in one season.
struct Turf {
  Ramp ramp;
  int level;
  std::vector<Color> sprinkles;  // flowers, fallen leaves or glints
};

Ramp Mixed(const Ramp& first, const Ramp& second, int secondShare) {
  Ramp mixed;
  for (size_t tone = 0; tone < mixed.size(); ++tone) {
    mixed[tone] = Over(WithAlpha(second[tone], secondShare), first[tone]);
  }
  return mixed;
}

Turf TurfOf(const Palette& palette, Season season) {
  const auto ramp = [&](const char* name) { return palette.GetRamp(name, {}); };
  const auto color = [&](const char* name) { return palette.GetColor(name, {}); };
  switch (season) {
    case SPRING:
      return {Mixed(ramp("snow"), ramp("grass"), 16), 5, {color("grass2"), color("pink3")}};
    case SUMMER: return {ramp("grass"), 4, {color("snow3"), color("gold3")}};
    case AUTUMN:
      return {Mixed(Mixed(ramp("grass"), ramp("orange"), 110), ramp("cream"), 90),
              4,
              {color("orange1"), color("gold2")}};
    default: return {ramp("snow"), 5, {color("snow3")}};
  }
}

// From a point of the cell to the nearest of the given edges.
double DistanceTo(int edges, double x, double y) {
  const std::array distances{y,
                             CELL - y,
                             x,
                             CELL - x,
                             std::hypot(x, y),
                             std::hypot(CELL - x, y),
                             std::hypot(x, CELL - y),
                             std::hypot(CELL - x, CELL - y)};
  double nearest = FAR_AWAY;
  for (size_t i = 0; i < distances.size(); ++i) {
    if (edges & 1 << i) nearest = std::min(nearest, distances[i]);
  }
  return nearest;
}

// In levels below the level ground: a bright lip along the top, its shadow, then an even shade
// that runs out towards the foot.
double SlopeShade(int edges, double x, double y) {
  constexpr double TURN = 2 * std::numbers::pi / CELL;
  const double wobble = std::sin(x * TURN) + std::sin(y * TURN);
  const double belowLip = DistanceTo(edges & (UP | LEFT | UP_LEFT | UP_RIGHT | DOWN_LEFT), x, y);
  const double aboveFoot =
      DistanceTo(edges & (DOWN | RIGHT | DOWN_RIGHT | UP_RIGHT | DOWN_LEFT), x, y);

  const double descent = belowLip + wobble;
  if (descent < 2) return 0;

  const double shade = descent < 5 ? -1 : std::max(1.0, 3 - (descent - 5) / 9);
  return shade * std::clamp((aboveFoot + wobble - 2) / 12, 0.0, 1.0);
}

// `edges` is absent on level ground.
Bitmap PaintCell(const Turf& turf, std::optional<int> edges) {
  Bitmap cell(2 * CELL, CELL);
  for (int row = 0; row < cell.Height(); ++row) {
    for (int column = 0; column < cell.Width(); ++column) {
      const double across = (column + 0.5 - CELL) / 2;
      const double x = row + 0.5 + across;
      const double y = row + 0.5 - across;
      if (std::min(x, y) < 0 || std::max(x, y) >= CELL) continue;

      const double shade = edges ? SlopeShade(*edges, x, y) : 0;
      int level = turf.level - static_cast<int>(std::floor(shade + DITHER[row % 2][column % 2]));

      // Streaks down the fall line on a slope, small drifts across it on the level.
      const int grain = shade >= 1 ? Scatter(column, (row + column * 3) / 4)
                                   : Scatter((column + row * 5) / 3, row);
      if (grain < 3) ++level;
      if (grain > 97) --level;

      const bool sprinkled = !edges && Scatter(row * 7, column * 3) == 0 && (row + column) % 2 == 0;
      cell.Set(column, row,
               sprinkled ? turf.sprinkles[column % turf.sprinkles.size()]
                         : ColorAtLevel(turf.ramp, level));
    }
  }
  return cell;
}

Layers PackCell(SpriteSet& sprites, const Palette& palette, std::span<const Season> seasons,
                std::optional<int> edges) {
  std::vector<Bitmap> looks;
  for (const Season season : seasons) looks.push_back(PaintCell(TurfOf(palette, season), edges));
  return {sprites.Pack(looks, 0, 0)};
}

}  // namespace

Animation AnimateLevelGround(SpriteSet& sprites, const Palette& palette,
                             std::span<const Season> seasons) {
  return MakeAnimation({PackCell(sprites, palette, seasons, std::nullopt)});
}

Animation AnimateSlope(SpriteSet& sprites, const Palette& palette,
                       std::span<const Season> seasons) {
  return MakeAnimation({PackCell(sprites, palette, seasons, 0)});
}

Animation AnimateSlopeEdges(SpriteSet& sprites, const Palette& palette,
                            std::span<const Season> seasons) {
  std::vector<Layers> frames;
  frames.reserve(SLOPE_EDGES.size());
  for (const int edges : SLOPE_EDGES) frames.push_back(PackCell(sprites, palette, seasons, edges));
  return MakeAnimation(frames);
}

}  // namespace content
