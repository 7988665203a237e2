// Reading the marker layers of the map's sprites.
#pragma once

#include "framework/media/seb.h"
#include "game/ids/scenery/markers.h"
#include "game/map/map.h"

namespace game {

// A mirrored animation is drawn this much further right, so that it covers the same cells.
inline int GetMirrorShift(const Seb& seb) {
  return seb.IsFlipHorizontal() ? Map::CHIP_W : 0;
}

// One layer of a frame, together with the next one, which may be a marker that speaks of it.
struct SpriteLayer {
  bool IsPicture() const { return sprite.texId >= 0; }
  bool IsFollowedBy(Marker marker) const { return next && next->texId == marker; }
  // The y at which the layer is sorted: that of its depth marker, else `otherwise`.
  int GetDepthY(int otherwise) const {
    return IsFollowedBy(MARKER_DEPTH) ? next->transY : otherwise;
  }
  int GetBottom() const { return sprite.transY + sprite.h; }

  int index;
  SpriteRecord sprite;
  OptionalSprite next;
};

template <class Visit>
void ForEachLayer(const Seb& seb, int frame, Visit visit) {
  const int count = seb.GetLayersNum();
  OptionalSprite next = count > 0 ? seb.GetSprite(frame, 0) : OptionalSprite();

  for (int index = 0; index < count; index++) {
    const OptionalSprite current = next;
    next = index + 1 < count ? seb.GetSprite(frame, index + 1) : OptionalSprite();
    if (current) visit(SpriteLayer{index, *current, next});
  }
}

}  // namespace game
