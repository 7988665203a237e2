/*
 * Reads, writes, rescales and classifies the pixels of an image through its texture. The colour
 * and int versions for a rectangle pass through the native bitmap versions, and a pixel is held as
 * 32-bit ARGB with alpha in the top byte. A write changes the texture's pixels first and needs
 * Apply afterwards; SetNativePixels leaves that call to its caller. The alpha type is cached, and
 * SetAlpha resets it so that a later query can work it out again.
 */
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/graphics/ui_thread.h"

namespace orvo {
namespace {

using engine::gpu::Bitmap;

// Alpha below a hundredth counts as clear.
constexpr uint32_t FAINTEST_ALPHA = 3;

// One pass notes which kinds of alpha occur, and a translucent pixel outweighs a clear one. Alphas
// 0 and 255 give ALPHATEST, 128 and 255 give OPATRANS, 0 and 128 give TRANSPARENT; a bitmap
// without pixels ends as OPAQUE.
int ScanAlphaType(const Bitmap& bitmap) {
  bool clear = false;
  bool translucent = false;
  bool opaque = false;
  for (const uint32_t pixel : bitmap.Pixels()) {
    const uint32_t alpha = pixel >> 24;
    (alpha == 255 ? opaque : alpha < FAINTEST_ALPHA ? clear : translucent) = true;
  }

  if (translucent) return opaque ? Image::ALPHATYPE_OPATRANS : Image::ALPHATYPE_TRANSPARENT;
  return clear ? Image::ALPHATYPE_ALPHATEST : Image::ALPHATYPE_OPAQUE;
}

// The average of the pixels that a rectangle covers; edges repeat.
uint32_t Average(const Bitmap& bitmap, const Rect& area) {
  std::array<int64_t, 4> sums{};
  for (int y = area.y; y < area.Bottom(); y++) {
    for (int x = area.x; x < area.Right(); x++) {
      const uint32_t pixel =
          bitmap.At(std::clamp(x, 0, bitmap.Width() - 1), std::clamp(y, 0, bitmap.Height() - 1));
      for (int channel = 0; channel < 4; channel++) sums[channel] += pixel >> channel * 8 & 0xFF;
    }
  }

  uint32_t average = 0;
  for (int channel = 0; channel < 4; channel++) {
    // The area must not be empty, as its size is the divisor. The division drops the fraction: 255
    // and 0 average to 127.
    average |= uint32_t(sums[channel] / (area.width * area.height)) << channel * 8;
  }
  return average;
}

}  // namespace

ColorF Image::GetPixel(int x, int y) const {
  const Texture* texture = GetTexture2D();
  return texture ? Graphics::ArgbToColor(texture->Read(x, y, 1, 1).At(0, 0)) : ColorF();
}

Array<ColorF> Image::GetPixels(int x, int y, int width, int height) const {
  Array<ColorF> colors;
  for (const int pixel : GetARGBPixels(x, y, width, height)) {
    colors.push_back(Graphics::ArgbToColor(pixel));
  }
  return colors;
}

void Image::SetPixels(int x, int y, int width, int height, std::span<const ColorF> pixels) {
  Array<int> argb;
  for (const ColorF& color : pixels) argb.push_back(Graphics::ColorToArgb(color));
  SetARGBPixels(x, y, width, height, argb);
}

Array<int> Image::GetARGBPixels(int x, int y, int width, int height) const {
  const Bitmap part = GetNativePixels(x, y, width, height);
  return {part.Pixels().begin(), part.Pixels().end()};
}

void Image::SetARGBPixels(int x, int y, int width, int height, std::span<const int> pixels) {
  Bitmap part(width, height);
  for (int i = 0; i < width * height; i++) part.Pixels()[i] = At(pixels, i);
  SetNativePixels(x, y, part);
  Apply();
}

Bitmap Image::GetNativePixels(int x, int y, int width, int height) const {
  const Texture* texture = GetTexture2D();
  return texture ? texture->Read(x, y, width, height) : Bitmap();
}

void Image::SetNativePixels(int x, int y, const Bitmap& pixels) {
  if (Texture* texture = GetTexture2D()) texture->Pixels().Paste(pixels, x, y);
}

void Image::Apply() {
  if (Texture* texture = GetTexture2D()) texture->Apply();
}

void Image::Clear(int x, int y, int width, int height, int color) {
  SetNativePixels(x, y, Bitmap(width, height, color));
  Apply();
}

void Image::SetAlpha(int alpha) {
  Texture* texture = GetTexture2D();
  if (!texture || alpha == alpha_) return;

  alpha_ = alpha;
  for (uint32_t& pixel : texture->Pixels().Pixels()) {
    // The old alpha of each pixel is lost: 0xFF102030 at alpha 128 becomes 0x80102030.
    pixel = uint32_t(std::clamp(alpha, 0, 255)) << 24 | (pixel & 0xFFFFFF);
  }
  texture->Apply();
  alphaType_ = ALPHATYPE_UNKNOWN;
}

int Image::GetAlphaType() {
  if (alpha_ == 0) return ALPHATYPE_ALPHATEST;
  if (alpha_ < 255) return ALPHATYPE_TRANSPARENT;

  // Released pixels are read for the scan without bringing them back for good.
  if (alphaType_ == ALPHATYPE_UNKNOWN && image_) {
    alphaType_ = ScanAlphaType(image_->HoldsPixels() ? image_->Pixels()
                                                     : image_->Read(0, 0, width_, height_));
  }
  // Without a texture the answer is OPAQUE but is not cached, so a texture set later can still be
  // scanned.
  return alphaType_ == ALPHATYPE_UNKNOWN ? ALPHATYPE_OPAQUE : alphaType_;
}

void Image::Resize(int width, int height, int srcX, int srcY, int srcWidth, int srcHeight) {
  if (atlas_) throw InvalidOperationException("アトラス化されています");

  OnUiThread([&] {
    const Texture* texture = GetTexture2D();
    if (!texture) return;

    Bitmap resized(width, height);
    for (int y = 0; y < height; y++) {
      const int top = y * srcHeight / height;
      // Each target row averages the source rows up to where the next one starts, so none is
      // skipped: 5 rows into 2 give 0-1 and 2-4. When enlarging, the span can come to zero, and
      // the minimum of one repeats a source row instead.
      const int rows = std::max((y + 1) * srcHeight / height - top, 1);
      for (int x = 0; x < width; x++) {
        const int left = x * srcWidth / width;
        const int columns = std::max((x + 1) * srcWidth / width - left, 1);
        resized.At(x, y) = Average(texture->Pixels(), {srcX + left, srcY + top, columns, rows});
      }
    }
    SetTexture(Texture::Create(std::move(resized), texture->Format(), texture->Filter()));
  });
}

Bytes Image::EncodePng() const {
  return Deref(GetTexture2D()).Pixels().EncodePng();
}

}  // namespace orvo
