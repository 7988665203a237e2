#pragma once

#include "content/models/shot.h"

namespace content {

// Cells of open ground, painted rather than modelled. Each has a look for each of `seasons`.
Animation AnimateLevelGround(SpriteSet& sprites, const Palette& palette,
                             std::span<const Season> seasons);
Animation AnimateSlope(SpriteSet& sprites, const Palette& palette, std::span<const Season> seasons);

// The twelve edges and corners of a slope, as the game numbers them.
Animation AnimateSlopeEdges(SpriteSet& sprites, const Palette& palette,
                            std::span<const Season> seasons);

}  // namespace content
