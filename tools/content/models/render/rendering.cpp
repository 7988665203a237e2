/*
 * Draws solids into a pixel grid by casting parallel rays. The constructor first measures the
 * screen, then adds the solids to two rasters, one with the surface nearest the eye for a pixel
 * and one with the highest thing that blocks the sun, and then turns these into coloured pixels.
 * Colouring has to wait until the last solid is in, because outlines look at neighbouring pixels
 * and shadows at other solids. The rasters hold pointers to the solids, which must stay in place
 * until then.
 */
#include "content/models/render/rendering.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

// Moving along this leaves ScreenX and ScreenY as they are and raises GroundY by 1 a step, so from
// a start at depth 0 the distance along the ray is the depth.
constexpr Vec3 TOWARDS_EYE{1, 1, 1};
// With z = 1, the distance along a ray from the ground is the height reached.
constexpr Vec3 TOWARDS_SUN{-0.4, 0.15, 1};

// Of two surfaces this close together, the later one in the model shows.
constexpr double COPLANAR = 0.03;

// A surface is outlined against whatever lies this much further back.
constexpr double OUTLINE_GAP = 2.6;

// A surface is in shadow when something lies this much higher towards the sun.
constexpr double SHADOW_GAP = 1.2;

int Floor(double value) {
  return static_cast<int>(std::floor(value));
}

// The point at depth 0 that the middle of a pixel shows.
Vec3 PointOnScreen(int x, int y) {
  return {(x + 0.5) / 2, -(x + 0.5) / 2, -(y + 0.5)};
}

Vec3 ShadowOf(const Vec3& point) {
  return point - TOWARDS_SUN * point.z;
}

Spot PixelOf(const Vec3& point) {
  return {Floor(point.ScreenX()), Floor(point.ScreenY())};
}
Spot PixelOfShadow(const Vec3& point) {
  return PixelOf(ShadowOf(point));
}

Box BoxAround(const Solid& solid, Spot (*project)(const Vec3&)) {
  Box box;
  for (const Vec3& corner : solid.Corners()) {
    const Spot spot = project(corner);
    // The extra pixel on each side leaves room for the outline, which is drawn on the neighbours
    // of a solid's pixels.
    box = box.United({spot.x - 1, spot.y - 1, 3, 3});
  }
  return box;
}

// What each pixel of a part of the screen holds.
template <typename Cell>
class Raster {
 public:
  explicit Raster(const Box& box) : box_(box), cells_(box.width * box.height) {}

  bool Contains(int x, int y) const {
    return x >= box_.x && y >= box_.y && x < box_.Right() && y < box_.Bottom();
  }
  Cell& At(int x, int y) { return cells_[(y - box_.y) * box_.width + x - box_.x]; }

 private:
  Box box_;
  std::vector<Cell> cells_;
};

struct Sample {
  const Solid* solid = nullptr;
  Hit hit;

  bool IsFloor() const { return hit.point.z < 0.3 && hit.normal.z > 0.9; }
};

struct Occluder {
  const Solid* solid = nullptr;
  double height = 0;
};

class Renderer {
 public:
  Renderer(const Box& bounds, Color groundShadow)
      : samples_(bounds), occluders_(bounds), groundShadow_(groundShadow) {}

  void Add(const Solid& solid);
  Pixel Finish(int x, int y);

 private:
  void Offer(int x, int y, const Sample& sample);
  void AddLine(const Solid& line);
  void AddShadow(const Solid& solid);
  bool IsInShadow(const Vec3& point, const Solid* self);
  const Sample* FindOutlined(int x, int y);

  Raster<Sample> samples_;
  Raster<Occluder> occluders_;  // by the pixel on which the shadow meets the ground
  Color groundShadow_;
};

Vec3 GroundAt(int x, int y) {
  // The start has z = -(y + 0.5), so this many steps of +1 bring it to z = 0 on the same pixel.
  return PointOnScreen(x, y) + TOWARDS_EYE * (y + 0.5);
}

void Renderer::Offer(int x, int y, const Sample& sample) {
  const bool isBuried = groundShadow_ != CLEAR && sample.hit.point.z < -COPLANAR;
  if (isBuried) return;

  Sample& shown = samples_.At(x, y);
  // A greater distance is nearer to the eye. After a surface at 10, a later one at 9.98 still
  // replaces it, but one at 9.9 does not.
  if (!shown.solid || sample.hit.distance > shown.hit.distance - COPLANAR) shown = sample;
}

void Renderer::Add(const Solid& solid) {
  if (solid.form == Form::LINE) return AddLine(solid);

  const RayCaster caster(solid, TOWARDS_EYE);
  const Box box = BoxAround(solid, PixelOf);
  for (int y = box.y; y < box.Bottom(); ++y) {
    for (int x = box.x; x < box.Right(); ++x) {
      if (const auto hit = caster.Cast(PointOnScreen(x, y))) Offer(x, y, {&solid, *hit});
    }
  }
  if (!solid.IsFlat()) AddShadow(solid);
}

// Lines lie a little in front of their place, so that they show on the surfaces they run along.
void Renderer::AddLine(const Solid& line) {
  const Vec3& run = line.placement.x;
  // One sample for a pixel of the longer screen axis: a run of 10 across and 5 down takes 10
  // samples, at the middle of their steps.
  const int steps = std::max(1, Floor(std::max(std::abs(run.ScreenX()), std::abs(run.ScreenY()))));
  for (int step = 0; step < steps; ++step) {
    const Vec3 point = line.placement.origin + run * ((step + 0.5) / steps);
    const Spot spot = PixelOf(point);
    // GroundY is the depth that a ray would report here, and the 1 added brings the line in front.
    Offer(spot.x, spot.y, {&line, {point.GroundY() + 1, point, {0, 1, 0}}});
  }
}

void Renderer::AddShadow(const Solid& solid) {
  const RayCaster caster(solid, TOWARDS_SUN);
  const Box box = BoxAround(solid, PixelOfShadow);
  for (int y = box.y; y < box.Bottom(); ++y) {
    for (int x = box.x; x < box.Right(); ++x) {
      const auto hit = caster.Cast(GroundAt(x, y));
      Occluder& highest = occluders_.At(x, y);
      // Heights start from 0, so parts at or below the ground cast no shadow.
      if (hit && hit->distance > highest.height) highest = {&solid, hit->distance};
    }
  }
}

bool Renderer::IsInShadow(const Vec3& point, const Solid* self) {
  const Spot spot = PixelOfShadow(point);
  if (!occluders_.Contains(spot.x, spot.y)) return false;

  const Occluder& occluder = occluders_.At(spot.x, spot.y);
  return occluder.solid && occluder.solid != self && occluder.height > point.z + SHADOW_GAP;
}

// The nearest neighbour whose outline falls on this pixel.
const Sample* Renderer::FindOutlined(int x, int y) {
  const Sample& here = samples_.At(x, y);
  const Sample* nearest = nullptr;
  for (const Spot step : {Spot{0, -1}, Spot{-1, 0}, Spot{1, 0}, Spot{0, 1}}) {
    if (!samples_.Contains(x + step.x, y + step.y)) continue;

    const Sample& other = samples_.At(x + step.x, y + step.y);
    if (!other.solid || !other.solid->outlined || other.solid == here.solid) continue;

    // Next to a floor, a solid that is not floor is outlined whatever the gap, which keeps the
    // edge where a wall meets the floor.
    const bool standsOut = !here.solid || (here.IsFloor() && !other.IsFloor()) ||
                           other.hit.distance > here.hit.distance + OUTLINE_GAP;
    if (standsOut && (!nearest || other.hit.distance > nearest->hit.distance)) nearest = &other;
  }
  return nearest;
}

Pixel Renderer::Finish(int x, int y) {
  if (const Sample* edge = FindOutlined(x, y)) {
    // Raised to 0.5 so that the outline does not count as IsOnGround, whose limit is 0.3, even at
    // a solid's foot.
    const Vec3 point{edge->hit.point.x, edge->hit.point.y, std::max(edge->hit.point.z, 0.5)};
    return {edge->solid->paint.OutlineAt(edge->hit.normal), point, edge->solid->stratum};
  }

  const auto& [solid, hit] = samples_.At(x, y);
  if (!solid) {
    const Vec3 ground = GroundAt(x, y);
    return {IsInShadow(ground, nullptr) ? groundShadow_ : CLEAR, ground};
  }
  if (solid->picture) return {hit.texel, hit.point, solid->stratum};

  const bool shaded = hit.normal.z > 0.9 && IsInShadow(hit.point, solid);
  return {solid->paint.ColorAt(hit.point, hit.normal, shaded), hit.point, solid->stratum};
}

}  // namespace

Rendering::Rendering(const std::vector<Solid>& solids, Color groundShadow) {
  for (const Solid& solid : solids) {
    bounds_ = bounds_.United(BoxAround(solid, PixelOf)).United(BoxAround(solid, PixelOfShadow));
  }

  Renderer renderer(bounds_, groundShadow);
  for (const Solid& solid : solids) renderer.Add(solid);

  pixels_.reserve(bounds_.width * bounds_.height);
  for (int y = bounds_.y; y < bounds_.Bottom(); ++y) {
    for (int x = bounds_.x; x < bounds_.Right(); ++x) pixels_.push_back(renderer.Finish(x, y));
  }
}

Bitmap Rendering::Cut(const Box& box, const PixelTest& keep) const {
  Bitmap picture(box.width, box.height);
  // The pixels carry no screen position, so the iterator has to step with x through the same rows
  // in which the constructor stored them, also past pixels that are left out.
  auto pixel = pixels_.begin();
  for (int y = bounds_.y; y < bounds_.Bottom(); ++y) {
    for (int x = bounds_.x; x < bounds_.Right(); ++x, ++pixel) {
      if (pixel->color != CLEAR && keep(*pixel)) picture.Set(x - box.x, y - box.y, pixel->color);
    }
  }
  return picture;
}

}  // namespace content
