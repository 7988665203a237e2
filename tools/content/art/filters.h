#pragma once

#include <string>

#include "content/core/image/bitmap.h"
#include "content/core/image/palette.h"

namespace content {

// One step of a picture expression, such as "mirror", "outline(ink0)" or "red>blue".
Bitmap ApplyFilter(const Bitmap& picture, const std::string& filter, const Palette& palette,
                   const Where& where);

}  // namespace content
