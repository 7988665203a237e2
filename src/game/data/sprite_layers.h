// For code that fills the layers of a sprite frame with pictures of its own choosing.
#pragma once

#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/prelude.h"

namespace game {

// Null, which draws nothing, when the set has no such picture.
inline const Shared<Image>& PictureOf(const ResourceManager& res, int index) {
  static const Shared<Image> none;
  return res.img.HasIndex(index) ? res.img[index] : none;
}

// The first layer of a frame, which is where a sprite keeps its size.
inline SpriteRecord FirstSprite(const ResourceManager& res, int seb, int frame = 0) {
  return *res.seb[seb]->GetSprite(frame, 0);
}

// Visits the layers that have a record in this frame.
template <class Visitor>
void ForEachSprite(const Seb& seb, int frame, Visitor&& visit) {
  for (const OptionalSprite& sprite : seb.GetSprites(frame)) {
    if (sprite) visit(*sprite);
  }
}

// The record's part of the picture at the record's offset, never mirrored.
inline void DrawUnflipped(Graphics& g, const Shared<Image>& picture, const SpriteRecord& sprite,
                          float x, float y) {
  g.DrawImage(picture, x + sprite.transX, y + sprite.transY, sprite.u, sprite.v, sprite.w,
              sprite.h);
}

// The same, mirrored as the record asks.
inline void DrawLayer(Graphics& g, const Shared<Image>& picture, const SpriteRecord& sprite,
                      float x, float y) {
  const FlipScope flip(g, sprite.FlipMode());
  DrawUnflipped(g, picture, sprite, x, y);
}

}  // namespace game
