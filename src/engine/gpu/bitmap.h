#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine::gpu {

// The longest side that a picture, a texture or a render target may have.
inline constexpr int MAX_PICTURE_SIDE = 8192;

// A picture in main memory: 0xAARRGGBB pixels, not premultiplied, top row first.
class Bitmap {
 public:
  Bitmap() = default;
  // Throws when a side is negative or the picture is unreasonably large.
  Bitmap(int width, int height, uint32_t fill = 0);

  // Decodes PNG, JPEG or GIF data. Throws when the data is anything else, damaged or too large.
  static Bitmap Decode(std::span<const uint8_t> data);
  std::vector<uint8_t> EncodePng() const;

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Throw for a position outside the picture.
  uint32_t At(int x, int y) const { return pixels_[IndexOf(x, y)]; }
  uint32_t& At(int x, int y) { return pixels_[IndexOf(x, y)]; }

  std::span<const uint32_t> Pixels() const { return pixels_; }
  std::span<uint32_t> Pixels() { return pixels_; }

  Bitmap Crop(int x, int y, int width, int height) const;
  void Paste(const Bitmap& source, int x, int y);

 private:
  size_t IndexOf(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

enum class PictureFormat { Unknown, Gif, Png, Jpeg };

struct PictureSize {
  int width = 0;
  int height = 0;
};

PictureFormat SniffPictureFormat(std::span<const uint8_t> data);

// The size that the header announces. Throws a FormatException for data of no format that
// Decode takes, and on a cut-off header.
PictureSize ReadPictureSize(std::span<const uint8_t> data);

}  // namespace engine::gpu
