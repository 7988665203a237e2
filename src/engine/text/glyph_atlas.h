#pragma once

#include <memory>

#include "engine/gpu/texture.h"

namespace engine::text {

// One texture that rasterised glyphs are packed into, row after row. When it is full it starts
// afresh under a new generation, and the glyphs still in use are added again.
class GlyphAtlas {
 public:
  struct Slot {
    int generation = 0;  // 0 is never current
    int x = 0;
    int y = 0;
  };

  Slot Add(const gpu::Bitmap& glyph);
  bool Holds(const Slot& slot) const { return texture_ && slot.generation == generation_; }
  const std::shared_ptr<gpu::Texture>& GetTexture() const { return texture_; }

 private:
  void StartAfresh();

  std::shared_ptr<gpu::Texture> texture_;
  int generation_ = 0;
  int nextX_ = 0;
  int rowTop_ = 0;
  int rowHeight_ = 0;
};

}  // namespace engine::text
