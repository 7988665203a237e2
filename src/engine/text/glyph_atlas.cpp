/*
 * Packs glyph bitmaps left to right into rows of one texture; when the next row no longer fits, a
 * new texture replaces it and slots given out earlier stop being held.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <bit>

#include "engine/gpu/frame.h"

namespace engine::text {
namespace {

constexpr int GAP = 1;
constexpr unsigned MIN_SIDE = 1024;
constexpr unsigned MAX_SIDE = 4096;

}  // namespace

GlyphAtlas::Slot GlyphAtlas::Add(const gpu::Bitmap& glyph) {
  if (texture_ && nextX_ + glyph.Width() > texture_->Width()) {
    nextX_ = 0;
    // The row's tallest glyph sets the step: after heights 10 and 14 the next row starts 15 lower.
    rowTop_ += rowHeight_ + GAP;
    rowHeight_ = 0;
  }
  if (!texture_ || rowTop_ + glyph.Height() > texture_->Height()) StartAfresh();

  const Slot slot{generation_, nextX_, rowTop_};
  texture_->Pixels().Paste(glyph, slot.x, slot.y);
  texture_->ApplyRows(slot.y, glyph.Height());
  nextX_ += glyph.Width() + GAP;
  rowHeight_ = std::max(rowHeight_, glyph.Height());
  return slot;
}

// Text grows with the screen, and so does the texture, so that one frame's glyphs always fit.
void GlyphAtlas::StartAfresh() {
  const gpu::PictureSize screen = gpu::ScreenSize();
  const unsigned wanted = std::min(screen.width, screen.height) * 4 / 3;
  // A short side of 1080 gives 1440, rounded up to 2048.
  const int side = std::clamp(std::bit_ceil(wanted), MIN_SIDE, MAX_SIDE);

  texture_ = gpu::Texture::Create(gpu::Bitmap(side, side), gpu::PixelFormat::Argb32,
                                  gpu::TextureFilter::Point);
  // The first texture gets 1, so a default slot never matches.
  generation_++;
  nextX_ = rowTop_ = rowHeight_ = 0;
}

}  // namespace engine::text
