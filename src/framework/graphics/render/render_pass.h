#pragma once

#include <array>

#include "framework/graphics/graphics.h"

namespace orvo {

// One of the draws that a render mode is split into. The GPU blends by a single alpha, so a mode
// whose ratios do not add up to 255 first dims the destination and then adds the source.
struct RenderPass {
  // An image with opaque and translucent pixels is drawn once for each kind.
  enum Order { ALL_PIXELS = -1, OPAQUE_PIXELS = 1, TRANSLUCENT_PIXELS = 2 };

  Graphics::RenderMode mode;
  Graphics::BlendMode blend;
  int colorRatio = 255;
  int alphaRatio = 255;
  Order order = ALL_PIXELS;

  // The vertex colour for an image, whose blend colour is left to the shader, and for a shape.
  ColorF ShadeImage(ColorF color) const;
  ColorF ShadeShape(ColorF color) const;
};

class RenderPasses {
 public:
  RenderPasses(const Graphics::RenderMode& mode, const Graphics::BlendMode& blend,
               bool splitByOpacity);

  int Length() const { return count_; }
  const RenderPass* begin() const { return passes_.data(); }
  const RenderPass* end() const { return begin() + count_; }

 private:
  void Add(const RenderPass& pass) { passes_[count_++] = pass; }

  std::array<RenderPass, 4> passes_;
  int count_ = 0;
};

}  // namespace orvo
