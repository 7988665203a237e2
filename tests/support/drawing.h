#pragma once

#include <gtest/gtest.h>

#include "engine/gpu/frame.h"
#include "framework/graphics/graphics.h"
#include "framework/media/sprite_record.h"
#include "support/sandbox.h"

// Small pictures written as rows of letters: R red, G green, B blue, W white, Y yellow, '.' black,
// ' ' clear and h half-clear white. Any other colour reads back as '?'.
namespace support {

class Drawing : public testing::Test, protected Sandbox {};

using Rows = std::vector<std::string>;

engine::gpu::Bitmap ToBitmap(const Rows& rows);
Rows ToRows(const engine::gpu::Bitmap& bitmap);
orvo::Shared<orvo::Image> MakeImage(const Rows& rows);
std::string MakePng(const Rows& rows);

// A version-1 animation file from the keys of each layer.
std::string MakeSebFile(int frames, const std::vector<std::vector<orvo::SpriteRecord>>& layers);

// Renders one whole frame, layers included, on a black screen of this size. Needs a Sandbox.
engine::gpu::Bitmap PaintFrame(int width, int height,
                               const std::function<void(orvo::Graphics&)>& draw);

// The smallest rectangle round the pixels that are not black.
orvo::Rect FindInk(const engine::gpu::Bitmap& bitmap);

}  // namespace support

namespace orvo {
void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
}  // namespace orvo
