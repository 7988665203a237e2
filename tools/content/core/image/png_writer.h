#pragma once

#include "content/core/files.h"
#include "content/core/image/bitmap.h"

namespace content {

// Always RGBA: the game takes the other colour types for opaque or cut-out.
Blob EncodePng(const Bitmap& bitmap);

}  // namespace content
