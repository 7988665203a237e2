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

// A soft mound of snow on an open slope, in cell units. It falls to nothing before the cell's
// border, so that any look of a slope meets any other without a seam.
struct Mound {
  // A point in the mound's own units, and its falloff: 1 at the middle, 0 or less outside.
  struct Place {
    double dx, dy;
    double falloff;
  };

  Place At(double pointX, double pointY) const {
    const double dx = (pointX - x) / across;
    const double dy = (pointY - y) / along;
    return {dx, dy, 1 - dx * dx - dy * dy};
  }

  double x, y;           // its middle
  double across, along;  // half its extent along x and along y
  double height;         // in tones of light and shade at its steepest
};

// The looks of an open slope, picked by the game for each cell: untouched, one mound, a pair, and
// a drift that the wind has laid along the fall line.
const std::array<std::vector<Mound>, SLOPE_LOOKS> SLOPE_RELIEF{{
    {},
    {{15, 14, 12, 11, 1.6}},
    {{10, 19, 8, 8, 1.3}, {20, 10, 8.5, 8, 1.5}},
    {{16, 14, 12, 7, 1.4}, {7, 23, 5.5, 5.5, 1.0}},
}};

// How much brighter the snow is for facing the light from the upper left; negative in shadow.
double ReliefShade(const std::vector<Mound>& relief, double x, double y) {
  double slopeX = 0;
  double slopeY = 0;
  for (const Mound& mound : relief) {
    const Mound::Place place = mound.At(x, y);
    if (place.falloff <= 0) continue;
    // The mound is falloff squared high; these are its slopes in its own units.
    slopeX += -4 * mound.height * place.falloff * place.dx;
    slopeY += -4 * mound.height * place.falloff * place.dy;
  }
  // The light comes from the left of the screen, from -x and +y, as on the models.
  return 0.7 * (slopeX - slopeY);
}

// How high the mounds stand at a point, as a share of the highest.
double ReliefHeight(const std::vector<Mound>& relief, double x, double y) {
  double height = 0;
  for (const Mound& mound : relief) {
    const double falloff = mound.At(x, y).falloff;
    if (falloff > 0) height = std::max(height, falloff * falloff);
  }
  return height;
}

// What covers the ground in one season.
struct Turf {
  Ramp ramp;
  int level;
  std::vector<Color> sprinkles;  // flowers, fallen leaves or glints
  std::optional<Ramp> thaw;      // what shows where the snow has melted first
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
      return {Mixed(ramp("snow"), ramp("grass"), 16),
              5,
              {color("grass2"), color("pink3")},
              Mixed(ramp("grass"), ramp("snow"), 40)};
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
Bitmap PaintCell(const Turf& turf, std::optional<int> edges,
                 const std::vector<Mound>& relief = {}) {
  Bitmap cell(2 * CELL, CELL);
  for (int row = 0; row < cell.Height(); ++row) {
    for (int column = 0; column < cell.Width(); ++column) {
      const double across = (column + 0.5 - CELL) / 2;
      const double x = row + 0.5 + across;
      const double y = row + 0.5 - across;
      if (std::min(x, y) < 0 || std::max(x, y) >= CELL) continue;

      const double slope = edges ? SlopeShade(*edges, x, y) : 0;
      const double shade = slope - ReliefShade(relief, x, y);
      int level = turf.level - static_cast<int>(std::floor(shade + DITHER[row % 2][column % 2]));

      // Streaks down the fall line on a slope, small drifts across it on the level.
      const int grain = slope >= 1 ? Scatter(column, (row + column * 3) / 4)
                                   : Scatter((column + row * 5) / 3, row);
      if (grain < 3) ++level;
      if (grain > 97) --level;

      // In spring the grass comes through on the crests of mounds and along the sunny lips.
      const double thawing = std::max(ReliefHeight(relief, x, y), slope < 0 ? 0.6 : 0.0);
      const bool thawed = turf.thaw && thawing + Scatter(column, row) / 400.0 > 0.68;

      const bool sprinkled = !edges && Scatter(row * 7, column * 3) == 0 && (row + column) % 2 == 0;
      if (sprinkled) {
        cell.Set(column, row, turf.sprinkles[column % turf.sprinkles.size()]);
      } else {
        cell.Set(column, row,
                 thawed ? ColorAtLevel(*turf.thaw, level - 1) : ColorAtLevel(turf.ramp, level));
      }
    }
  }
  return cell;
}

Layers PackCell(SpriteSet& sprites, const Palette& palette, std::span<const Season> seasons,
                std::optional<int> edges, const std::vector<Mound>& relief = {}) {
  std::vector<Bitmap> looks;
  for (const Season season : seasons)
    looks.push_back(PaintCell(TurfOf(palette, season), edges, relief));
  return {sprites.Pack(looks, 0, 0)};
}

}  // namespace

Bitmap PaintSlopeLook(const Palette& palette, Season season, int look) {
  return PaintCell(TurfOf(palette, season), 0, SLOPE_RELIEF.at(look));
}

Animation AnimateLevelGround(SpriteSet& sprites, const Palette& palette,
                             std::span<const Season> seasons) {
  return MakeAnimation({PackCell(sprites, palette, seasons, std::nullopt)});
}

Animation AnimateSlope(SpriteSet& sprites, const Palette& palette,
                       std::span<const Season> seasons) {
  std::vector<Layers> frames;
  frames.reserve(SLOPE_RELIEF.size());
  for (const auto& relief : SLOPE_RELIEF)
    frames.push_back(PackCell(sprites, palette, seasons, 0, relief));
  return MakeAnimation(frames);
}

Animation AnimateSlopeEdges(SpriteSet& sprites, const Palette& palette,
                            std::span<const Season> seasons) {
  std::vector<Layers> frames;
  frames.reserve(SLOPE_EDGES.size());
  for (const int edges : SLOPE_EDGES) frames.push_back(PackCell(sprites, palette, seasons, edges));
  return MakeAnimation(frames);
}

}  // namespace content
