/*
 * Turns picture files into pixels in main memory and back, and copies rectangles between such
 * pictures. Decoding recognises the format by its first bytes, reads the size from the headers and
 * refuses impossible sizes before SDL_image gets the data, so that a small file cannot demand a
 * huge allocation. The decoded surface is then converted to ARGB and copied row by row into a
 * Bitmap. Single pixels are reached through IndexOf, which checks both coordinates.
 */
#include "engine/gpu/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/array.h"

namespace engine::gpu {
namespace {

constexpr int64_t MAX_PICTURE_AREA = 4096 * 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The area has a limit of its own: 8192 by 2048 just fits, while 8192 by 8192 is four times too
// large. Zero sides are allowed.
bool CanBe(int width, int height) {
  return width >= 0 && height >= 0 && width <= MAX_PICTURE_SIDE && height <= MAX_PICTURE_SIDE &&
         int64_t{width} * height <= MAX_PICTURE_AREA;
}

std::string SizeProblem(int width, int height) {
  return fmt::format("no picture can be {} by {} pixels", width, height);
}

// Four bytes with the top bit set give a negative number, which CanBe refuses as a side.
int ReadBigEndian(ByteView data, int64_t offset, int length) {
  int value = 0;
  for (int i = 0; i < length; i++) value = value << 8 | At(data, offset + i);
  return value;
}

PictureSize ReadGifSize(ByteView data, int64_t offset) {
  return {At(data, offset) | At(data, offset + 1) << 8, At(data, offset + 2) | At(data, offset + 3)
                                                                                   << 8};
}

// The first picture of a GIF file has a size of its own, which the decoder allocates.
PictureSize ReadGifFrameSize(ByteView data) {
  constexpr uint8_t EXTENSION = 0x21;
  constexpr uint8_t IMAGE_DESCRIPTOR = 0x2C;

  const int flags = At(data, 10);
  // The header takes 13 bytes, and a colour table may follow. Flags of 0xF7 announce 2 << 7 = 256
  // colours of three bytes, so the blocks start at 13 + 768 = 781.
  int64_t position = 13 + ((flags & 0x80) ? 3 * (2 << (flags & 7)) : 0);
  while (At(data, position) == EXTENSION) {
    // Past the introducer and the label come sub-blocks, each led by its length; a length of 0
    // ends the extension.
    position += 2;
    while (At(data, position) != 0) position += 1 + data[position];
    position++;
  }
  if (data[position] != IMAGE_DESCRIPTOR) throw FormatException("damaged GIF file");
  // The separator and the frame's left and top offsets come before its size.
  return ReadGifSize(data, position + 5);
}

PictureSize ReadJpegSize(ByteView data) {
  constexpr int BASELINE_FRAME = 0xFFC0;
  constexpr int PROGRESSIVE_FRAME = 0xFFC2;

  // Starts behind the two-byte file marker. A segment's length counts its own two bytes but not
  // the marker's, hence the extra 2.
  for (int64_t position = 2;; position += 2 + ReadBigEndian(data, position + 2, 2)) {
    const int marker = ReadBigEndian(data, position, 2);
    if (marker >= BASELINE_FRAME && marker <= PROGRESSIVE_FRAME) {
      // Marker, length and a precision byte fill the first five bytes; the height comes before the
      // width.
      return {ReadBigEndian(data, position + 7, 2), ReadBigEndian(data, position + 5, 2)};
    }
    if (marker >> 8 != 0xFF) throw FormatException("damaged JPEG file");
  }
}

PictureFormat KnownFormat(ByteView data) {
  const PictureFormat format = SniffPictureFormat(data);
  if (format == PictureFormat::Unknown) throw FormatException("not a PNG, JPEG or GIF picture");
  return format;
}

Surface LoadSurface(ByteView data) {
  const PictureFormat format = KnownFormat(data);

  const PictureSize size =
      format == PictureFormat::Gif ? ReadGifFrameSize(data) : ReadPictureSize(data);
  // A size that no picture has is damage of the data, not a wrong request.
  if (!CanBe(size.width, size.height)) throw FormatException(SizeProblem(size.width, size.height));
  // The stream only borrows the data, and the 1 has SDL_image close it, even on failure. The
  // surface may be null, which Decode checks.
  return {IMG_Load_RW(SDL_RWFromConstMem(data.data(), Count(data)), 1), SDL_FreeSurface};
}

// Write callback of an SDL stream. EncodePng leaves the vector's address in data1; the result
// counts items, not bytes.
size_t AppendToVector(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto& bytes = *static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1);
  const auto* first = static_cast<const uint8_t*>(data);
  bytes.insert(bytes.end(), first, first + size * count);
  return count;
}

}  // namespace

Bitmap::Bitmap(int width, int height, uint32_t fill) : width_(width), height_(height) {
  if (!CanBe(width, height)) throw ArgumentException(SizeProblem(width, height));
  pixels_.assign(size_t(width) * height, fill);
}

Bitmap Bitmap::Decode(std::span<const uint8_t> data) {
  const Surface decoded = LoadSurface(data);
  // A failed decode passes on as null, so the one check below covers both steps.
  const Surface argb(
      decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr,
      SDL_FreeSurface);
  if (!argb) throw FormatException(fmt::format("undecodable picture: {}", SDL_GetError()));

  Bitmap bitmap(argb->w, argb->h);
  // Rows are copied singly because the surface's pitch may exceed the width in bytes. A width of 0
  // is left out, since At(0, y) would throw.
  for (int y = 0; y < argb->h && argb->w > 0; y++) {
    std::memcpy(&bitmap.At(0, y), static_cast<const char*>(argb->pixels) + y * argb->pitch,
                argb->w * sizeof(uint32_t));
  }
  return bitmap;
}

std::vector<uint8_t> Bitmap::EncodePng() const {
  // SDL wants writable pixels and the surface borrows them, so this copy is declared first and
  // outlives it.
  std::vector<uint32_t> pixels = pixels_;
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width_, height_, 32,
                                                           width_ * 4, SDL_PIXELFORMAT_ARGB8888),
                        SDL_FreeSurface);
  std::vector<uint8_t> png;
  SDL_RWops stream{};
  stream.write = AppendToVector;
  stream.hidden.unknown.data1 = &png;

  // The 0 keeps SDL_image from closing the stream, which has no close function and lives on the
  // stack.
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
    throw IOException(fmt::format("cannot encode the picture: {}", SDL_GetError()));
  }
  return png;
}

Bitmap Bitmap::Crop(int x, int y, int width, int height) const {
  Bitmap part(width, height);
  for (int row = 0; row < height; row++) {
    for (int column = 0; column < width; column++) part.At(column, row) = At(x + column, y + row);
  }
  return part;
}

// Overwrites pixels without blending. If the source reaches outside, this throws at the first such
// pixel, with the earlier ones already written.
void Bitmap::Paste(const Bitmap& source, int x, int y) {
  for (int row = 0; row < source.height_; row++) {
    for (int column = 0; column < source.width_; column++) {
      At(x + column, y + row) = source.At(column, row);
    }
  }
}

size_t Bitmap::IndexOf(int x, int y) const {
  CheckIndex(x, width_);
  CheckIndex(y, height_);
  return size_t(y) * width_ + x;
}

// Looks at the signature alone. Data shorter than a signature does not match it, so empty data is
// Unknown.
PictureFormat SniffPictureFormat(std::span<const uint8_t> data) {
  const std::string_view text = AsText(data);
  if (text.starts_with("GIF")) return PictureFormat::Gif;
  if (text.starts_with("\x89PNG\r\n\x1A\n")) return PictureFormat::Png;
  if (text.starts_with("\xFF\xD8")) return PictureFormat::Jpeg;
  return PictureFormat::Unknown;
}

PictureSize ReadPictureSize(std::span<const uint8_t> data) {
  switch (KnownFormat(data)) {
    case PictureFormat::Gif: return ReadGifSize(data, 6);
    // The 8-byte signature and the first chunk's length and type come before the width.
    case PictureFormat::Png: return {ReadBigEndian(data, 16, 4), ReadBigEndian(data, 20, 4)};
    case PictureFormat::Jpeg: return ReadJpegSize(data);
    case PictureFormat::Unknown: break;
  }
  return {};
}

}  // namespace engine::gpu
