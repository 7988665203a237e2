#pragma once

#include <functional>
#include <vector>

#include "content/models/render/solid.h"

namespace content {

struct Pixel {
  Color color = CLEAR;
  Vec3 point;  // of the model, that the pixel shows or outlines
  Stratum stratum = Stratum::UNDER;

  bool IsOnGround() const { return point.z < 0.3; }
};

using PixelTest = std::function<bool(const Pixel&)>;

// Solids as isometric pixel art: shaded, with cast shadows and dark outlines. Every pixel remembers
// where it lies in the model, so that the picture can be cut into layers afterwards.
class Rendering {
 public:
  // `groundShadow` is painted where the sun misses the bare ground. CLEAR means that there
  // is no ground; otherwise it hides what reaches below z = 0.
  Rendering(const std::vector<Solid>& solids, Color groundShadow);

  // On screen, from the model's origin.
  const Box& Bounds() const { return bounds_; }

  // The part of the screen in `box`, with the pixels that pass the test.
  Bitmap Cut(const Box& box, const PixelTest& keep) const;

  const std::vector<Pixel>& Pixels() const { return pixels_; }

 private:
  Box bounds_;
  std::vector<Pixel> pixels_;
};

inline bool AnyPixel(const Pixel&) {
  return true;
}

}  // namespace content
