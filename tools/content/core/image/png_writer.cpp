/*
 * Encodes a picture as a PNG in memory through libpng's simplified interface, throwing with
 * libpng's message on failure.
 */
#include "content/core/image/png_writer.h"

#include <png.h>

#include <bit>
#include <stdexcept>

namespace content {

Blob EncodePng(const Bitmap& bitmap) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.Width());
  image.height = static_cast<png_uint_32>(bitmap.Height());
  // A 0xAARRGGBB number lies in memory as B, G, R, A on little-endian machines and as A, R, G, B
  // on big-endian ones.
  image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  image.flags = PNG_IMAGE_FLAG_FAST;

  // An upper bound at first; the write replaces it with the true length, to which the buffer is
  // then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  Blob bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.Pixels().data(), 0,
                                 nullptr)) {
    throw std::runtime_error(std::string("cannot encode a picture: ") + image.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace content
