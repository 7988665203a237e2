/*
 * Renders a model once per season and cuts the renderings into sprite records. The constructor
 * fills the looks; the other methods only read them, choosing pixels with a test. Boxes are
 * measured from the sprite's origin, so the origin is added to a rendering's coordinates on the
 * way out and subtracted again when cutting.
 */
#include "content/models/shot.h"

#include <algorithm>
#include <cmath>

#include "game/ids/scenery/markers.h"

namespace content {
namespace {

Color ShadowColor(const Palette& palette, Season season) {
  // Spring shares winter's shadow on snow.
  const bool onSnow = season == WINTER || season == SPRING;
  return onSnow ? WithAlpha(palette.GetColor("snow0", {}), 100)
                : WithAlpha(palette.GetColor("ink0", {}), 60);
}

// Rounding down keeps the slices equally thick around zero: at thickness 8, a depth of -3.5 falls
// in slice -1, not in slice 0.
int SliceOf(const Pixel& pixel, int thickness) {
  return static_cast<int>(std::floor(pixel.point.GroundY() / thickness));
}

}  // namespace

// The anchor is the cell farthest from the back corner, so a 3 by 2 footprint steps back by two
// cells in x and one in y.
Spot BackCorner(int width, int height) {
  return Spot{CELL, 0} - Project({(width - 1.0) * CELL, (height - 1.0) * CELL, 0});
}

Shot::Shot(const ModelLibrary& library, const Model& model, View view, const Framing& framing)
    : origin_(framing.origin) {
  for (const Season season : framing.seasons) {
    view.season = season;
    // Each season replaces the scene, so GetScene returns that of the last one, while the looks
    // keep the order of `framing.seasons`.
    scene_ = Scene::Compose(library, model, view);
    looks_.emplace_back(scene_.solids,
                        framing.groundShadow ? ShadowColor(library.GetPalette(), season) : CLEAR);
  }
}

Box Shot::PaintedBox(const PixelTest& keep) const {
  Box painted;
  for (const Rendering& look : looks_) {
    Box box = look.Cut(look.Bounds(), keep).PaintedBox();
    box.x += look.Bounds().x + origin_.x;
    box.y += look.Bounds().y + origin_.y;
    painted = painted.United(box);
  }
  return painted;
}

Bitmap Shot::Cut(const Box& box, const PixelTest& keep, size_t look) const {
  return looks_.at(look).Cut({box.x - origin_.x, box.y - origin_.y, box.width, box.height}, keep);
}

// All looks are cut to one common box, so a single position fits every season's picture. If no
// pixel passes the test, the result is an empty record.
Record Shot::Pack(SpriteSet& sprites, const PixelTest& keep) const {
  const Box box = PaintedBox(keep);
  if (box.IsEmpty()) return {};

  std::vector<Bitmap> pictures;
  for (size_t look = 0; look < looks_.size(); ++look) pictures.push_back(Cut(box, keep, look));
  return sprites.Pack(pictures, box.x, box.y);
}

Record Shot::Marker(int code, const Vec3& point) const {
  const Spot spot = origin_ + Project(point);
  return Record::Marker(code, spot.x, spot.y);
}

Record Shot::DepthMarker(int groundY) const {
  return Record::Marker(game::MARKER_DEPTH, origin_.x, origin_.y + groundY);
}

void Shot::AddSlices(Layers& layers, SpriteSet& sprites, const PixelTest& keep,
                     int thickness) const {
  // Collecting from all looks gives every season the same slices, and the set orders them by
  // rising depth.
  std::set<int> slices;
  for (const Rendering& look : looks_) {
    for (const Pixel& pixel : look.Pixels()) {
      if (pixel.color != CLEAR && keep(pixel)) slices.insert(SliceOf(pixel, thickness));
    }
  }

  for (const int slice : slices) {
    layers.push_back(Pack(sprites, [&](const Pixel& pixel) {
      return SliceOf(pixel, thickness) == slice && keep(pixel);
    }));
    // The marker must follow its layer. It stands at the slice's middle: slice 2 at thickness 8
    // gives 16 + 4 = 20.
    layers.push_back(DepthMarker(slice * thickness + thickness / 2));
  }
}

Animation MakeAnimation(std::vector<Layers> frames, int duration) {
  // There must be at least one frame, since an empty list has no maximum.
  const size_t layerCount = std::ranges::max(frames, {}, &Layers::size).size();

  Animation animation;
  for (Layers& layers : frames) {
    // Shorter frames gain empty records at the end, which leaves their existing layers at the same
    // index.
    layers.resize(layerCount);
    animation.AddFrame(layers, duration);
  }
  return animation;
}

}  // namespace content
