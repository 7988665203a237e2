/*
 * Reads what an encoded picture tells about itself without decoding its pixels, and turns it into
 * a texture when asked. The format is sniffed from the bytes, and GIF and PNG headers are then
 * read at fixed offsets. OverwritePaletteData patches a GIF's colour table in place, which
 * Source::Read does before the bytes reach DecodeByteArray. The remaining functions map the Format
 * and Filter enums to those of the GPU layer.
 */
#include <bit>

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/graphics/image.h"

namespace orvo {
namespace {

using engine::gpu::PictureFormat;
using engine::gpu::PixelFormat;
using engine::gpu::SniffPictureFormat;

constexpr int GIF_FLAGS_OFFSET = 10;
constexpr int GIF_HEADER_LENGTH = 13;
constexpr int GIF_EXTENSION = 0x21;
constexpr int GIF_IMAGE_DESCRIPTOR = 0x2C;
constexpr int GIF_DESCRIPTOR_LENGTH = 10;

// The 8-byte signature, the 8 bytes of chunk length and type, width and height of 4 bytes each and
// the bit depth come before it.
constexpr int PNG_COLOR_TYPE_OFFSET = 25;
constexpr int PNG_GRAY = 0;
constexpr int PNG_RGB = 2;
constexpr int PNG_PALETTE = 3;

constexpr int BYTES_PER_COLOR = 3;

// The colour table at `offset` that a GIF's flag byte announces.
std::optional<Image::PaletteInfo> GifColorTable(int flags, int offset) {
  if (!(flags & 0x80)) return std::nullopt;
  // The low three bits give the size: 1 means 2 << 1 = 4 colours, 7 means 256.
  return Image::PaletteInfo{offset, 2 << (flags & 7)};
}

std::optional<Image::PaletteInfo> FindGifPalette(ByteView data) {
  if (const auto global = GifColorTable(At(data, GIF_FLAGS_OFFSET), GIF_HEADER_LENGTH)) {
    return global;
  }

  int position = GIF_HEADER_LENGTH;
  while (position < Count(data) && data[position] == GIF_EXTENSION) {
    // Passes the introducer, the label, the size byte and the data block. A block of 4 bytes at 13
    // leads to 20, and its terminator to 21.
    position += 3 + At(data, position + 2);
    if (position < Count(data) && data[position] == 0) position++;
  }
  if (position >= Count(data) || data[position] != GIF_IMAGE_DESCRIPTOR) return std::nullopt;

  position += GIF_DESCRIPTOR_LENGTH;
  // The descriptor's last byte holds the flags, and a local table follows it directly.
  return GifColorTable(At(data, position - 1), position);
}

}  // namespace

std::string_view Image::GetFileFormat(ByteView data) {
  switch (SniffPictureFormat(data)) {
    case PictureFormat::Gif: return "gif";
    case PictureFormat::Png: return "png";
    case PictureFormat::Jpeg: return "jpg";
    case PictureFormat::Unknown: break;
  }
  return {};
}

Size Image::GetAreaSize(ByteView data) {
  const auto [width, height] = engine::gpu::ReadPictureSize(data);
  return {width, height};
}

std::optional<Image::PaletteInfo> Image::GetPaletteInfo(ByteView data) {
  const PictureFormat format = SniffPictureFormat(data);
  if (format == PictureFormat::Gif) return FindGifPalette(data);

  if (format == PictureFormat::Png && Config::DEBUG) {
    Log::Info("getPaletteInfo:PNGは対応していません");
  }
  return std::nullopt;
}

int Image::GetAlphaType(ByteView data) {
  const PictureFormat format = SniffPictureFormat(data);
  if (format == PictureFormat::Gif) return ALPHATYPE_ALPHATEST;
  if (format == PictureFormat::Jpeg) return ALPHATYPE_OPAQUE;
  if (format != PictureFormat::Png) return ALPHATYPE_UNKNOWN;

  switch (At(data, PNG_COLOR_TYPE_OFFSET)) {
    case PNG_GRAY:
    case PNG_RGB: return ALPHATYPE_OPAQUE;
    case PNG_PALETTE: return ALPHATYPE_ALPHATEST;
    // Colour types with an alpha channel end here, as the header can't tell whether any pixel is
    // translucent.
    default: return ALPHATYPE_UNKNOWN;
  }
}

void Image::OverwritePaletteData(Bytes& image, ByteView palette, int imageOffset, int paletteOffset,
                                 int colors) {
  if (palette.empty()) return;
  const std::optional<PaletteInfo> table = GetPaletteInfo(image);
  if (!table) return;

  // Offsets and counts are in colours, not bytes. A palette of 48 bytes holds 16; from offset 4 it
  // offers 12, and a table of 256 written from 250 limits that to 6. A negative result copies
  // nothing.
  colors = std::min(
      {colors, Count(palette) / BYTES_PER_COLOR - paletteOffset, table->colors - imageOffset});
  for (int i = 0; i < colors * BYTES_PER_COLOR; i++) {
    image[table->offset + imageOffset * BYTES_PER_COLOR + i] =
        At(palette, paletteOffset * BYTES_PER_COLOR + i);
  }
}

std::shared_ptr<Image::Texture> Image::DecodeByteArray(ByteView data, Format format,
                                                       Filter filter) {
  // It can be decoded again, and it is seldom read: the GPU's copy is enough once it is drawn.
  std::shared_ptr<Texture> texture = Texture::Create(
      engine::gpu::Bitmap::Decode(data), GetTextureFormat(format), GetTextureFilter(filter));
  texture->ReleasePixelsOnUpload();
  return texture;
}

PixelFormat Image::GetTextureFormat(Format format) {
  // The cast keeps the number, so the values of Format have to match those of PixelFormat.
  return PixelFormat(format == Format::Default ? DEFAULT_FORMAT : format);
}

PixelFormat Image::GetRenderTextureFormat(Format format) {
  const bool sixteenBits = format == Format::ARGB4444 || format == Format::RGB565;
  // Formats other than the two 16-bit ones, RGB24 and Default included, become Argb32.
  return sixteenBits ? PixelFormat(format) : PixelFormat::Argb32;
}

engine::gpu::TextureFilter Image::GetTextureFilter(Filter filter) {
  return engine::gpu::TextureFilter(filter == Filter::Default ? DEFAULT_FILTER : filter);
}

bool Image::IsAlphaFormat(Format format) {
  return format != Format::RGB24 && format != Format::RGB565;
}

int Image::GetPowerOf2Value(int value) {
  constexpr int LARGEST = 1 << 30;
  // 100 gives 128 and 128 stays. Values up to 1, negative ones too, come back unchanged; the cap
  // is the largest power of two that an int holds.
  return value <= 1 ? value : int(std::bit_ceil(unsigned(std::min(value, LARGEST))));
}

}  // namespace orvo
