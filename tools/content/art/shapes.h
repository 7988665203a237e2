#pragma once

#include <string>
#include <vector>

#include "content/core/image/bitmap.h"
#include "content/core/image/palette.h"

namespace content {

// "wood2", "wood2/128" (with an alpha) or "clear".
Color ParseColor(const Palette& palette, const std::string& text, const Where& where);

bool IsShape(const std::string& name);

// Paints a rect, round, oval, dither, poly, line or dots. The colour CLEAR cuts the shape out.
void PaintShape(Bitmap& target, const std::string& name, Color color,
                const std::vector<int>& numbers, const Where& where);

// Horizontal bands of equal height, each dithered into the next.
void PaintBands(Bitmap& target, const Box& box, const std::vector<Color>& colors);

}  // namespace content
