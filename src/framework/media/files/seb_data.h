#pragma once

#include "framework/base/prelude.h"
#include "framework/media/sprite_record.h"

namespace orvo {

// The content of a sprite-animation file, shared by every Seb made from it.
struct SebData {
  // Throws for a damaged file, an unknown version, or keys that are out of order.
  static SebData Read(ByteView file);

  Array<Array<SpriteRecord>> layers;  // key records by rising frame
  Array<Rect> frameRects;             // one for each frame
  Rect boundingRect;                  // of all frames
};

}  // namespace orvo
