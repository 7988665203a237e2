#pragma once

#include "content/models/shot.h"

namespace content {

// Cells of open ground, painted rather than modelled. Each has a look for each of `seasons`.
Animation AnimateLevelGround(SpriteSet& sprites, const Palette& palette,
                             std::span<const Season> seasons);
// An open slope, in several looks that meet without a seam; the first is untouched.
constexpr int SLOPE_LOOKS = 4;
Animation AnimateSlope(SpriteSet& sprites, const Palette& palette, std::span<const Season> seasons);
Bitmap PaintSlopeLook(const Palette& palette, Season season, int look);

// The twelve edges and corners of a slope, as the game numbers them.
Animation AnimateSlopeEdges(SpriteSet& sprites, const Palette& palette,
                            std::span<const Season> seasons);

}  // namespace content
