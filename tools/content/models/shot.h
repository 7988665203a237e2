#pragma once

#include <span>

#include "content/models/scene.h"

namespace content {

// The layers of one frame, bottom first.
using Layers = std::vector<Record>;

inline constexpr std::array ALL_SEASONS{SPRING, SUMMER, AUTUMN, WINTER};
inline constexpr std::array ONLY_WINTER{WINTER};
inline constexpr std::array INDOORS{SUMMER};

// The image lists of the lift archive.
inline constexpr std::array WINTER_AND_SUMMER{WINTER, SUMMER};

// Where the back corner of a footprint lies from the top left of its anchor cell's picture.
Spot BackCorner(int width, int height);

struct Framing {
  Spot origin;  // where the model's origin lies in the sprite
  std::span<const Season> seasons = INDOORS;
  bool groundShadow = true;
};

// One view of a model, rendered once for each look of its archive, ready to be cut into layers.
class Shot {
 public:
  Shot(const ModelLibrary& library, const Model& model, View view, const Framing& framing);

  const Scene& GetScene() const { return scene_; }

  // Around all looks, from the sprite's origin.
  Box PaintedBox(const PixelTest& keep = AnyPixel) const;
  Bitmap Cut(const Box& box, const PixelTest& keep = AnyPixel, size_t look = 0) const;

  Record Pack(SpriteSet& sprites, const PixelTest& keep = AnyPixel) const;
  Record Marker(int code, const Vec3& point) const;

  // Sorts the layer before it among people whose feet are at this `Vec3::GroundY`.
  Record DepthMarker(int groundY) const;

  // Slices the pixels by depth, each slice with its marker, so that people can walk among them.
  void AddSlices(Layers& layers, SpriteSet& sprites, const PixelTest& keep, int thickness) const;

 private:
  Scene scene_;
  Spot origin_;
  std::vector<Rendering> looks_;
};

// Pads the frames to one length, because the game expects a record on every layer.
Animation MakeAnimation(std::vector<Layers> frames, int duration = 1);

}  // namespace content
