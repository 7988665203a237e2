/*
 * Converts between rows of letters and bitmaps through two parallel tables, writes animation files
 * field by field, and paints single frames to read their pixels back. A drawing passes from rows
 * to a bitmap, then to PNG bytes and, for an image, through the ordinary image loader. LETTERS and
 * COLORS serve both directions, so an entry added to one needs its partner at the same index in
 * the other.
 */
#include "support/drawing.h"

#include <ostream>

#include "framework/app/canvas.h"
#include "framework/formats/byte_writer.h"
#include "framework/formats/seb_format.h"

namespace support {
namespace {

using namespace orvo;
using engine::gpu::Bitmap;

// A letter and its ARGB colour share an index: 'R' is 0 in both tables, and 'h' is 7, which gives
// 0x80FFFFFF.
constexpr std::string_view LETTERS = "RGBWY. h";
constexpr FixedArray<uint32_t, 8> COLORS{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF,
                                         0xFFFFFF00, 0xFF000000, 0x00000000, 0x80FFFFFF};

// The fields after the blend byte depend on texId and blend, so both are written before the
// optional ones. A negative texId also leaves out the flip byte at the end.
void WriteKey(ByteWriter& file, const SpriteRecord& key) {
  for (const int value : {key.frameNo, key.texId, key.transX, key.transY}) file.Short(value);
  file.Byte(key.blend);
  if (seb_format::V1HasColor(key.texId, key.blend)) file.Int(key.color);
  if (seb_format::V1HasSource(key.texId)) {
    file.Short(key.u);
    file.Short(key.v);
  }
  file.Short(key.w);
  file.Short(key.h);
  if (key.texId >= 0) file.Byte(key.FlipMode());
}

}  // namespace

// Needs at least one row, none shorter than the first, which sets the width, and only letters
// found in LETTERS.
Bitmap ToBitmap(const Rows& rows) {
  Bitmap bitmap(rows[0].size(), rows.size());
  for (int y = 0; y < bitmap.Height(); y++) {
    for (int x = 0; x < bitmap.Width(); x++) bitmap.At(x, y) = COLORS[LETTERS.find(rows[y][x])];
  }
  return bitmap;
}

// Only exact matches get a letter: 0xFFFE0000 is nearly red but reads back as '?'.
Rows ToRows(const Bitmap& bitmap) {
  Rows rows(bitmap.Height());
  for (int y = 0; y < bitmap.Height(); y++) {
    for (int x = 0; x < bitmap.Width(); x++) {
      const int index = COLORS.IndexOf(bitmap.At(x, y));
      rows[y] += index < 0 ? '?' : LETTERS[index];
    }
  }
  return rows;
}

std::string MakePng(const Rows& rows) {
  return std::string(AsText(ToBitmap(rows).EncodePng()));
}

Shared<Image> MakeImage(const Rows& rows) {
  return Image::Load(AsBytes(MakePng(rows)));
}

std::string MakeSebFile(int frames, const std::vector<std::vector<SpriteRecord>>& layers) {
  ByteWriter file;
  file.Byte(seb_format::V1_MARK);
  file.Short(layers.size());
  file.Short(frames);
  for (const std::vector<SpriteRecord>& keys : layers) {
    file.Short(keys.size());
    for (const SpriteRecord& key : keys) WriteKey(file, key);
  }
  return std::string(AsText(file.Written()));
}

Bitmap PaintFrame(int width, int height, const std::function<void(Graphics&)>& draw) {
  engine::gpu::BeginFrame(width, height);
  engine::gpu::RenderCameras();
  {
    Graphics& g = *Canvas::GetInstance().BeginPaint();
    // Runs at the end of this block, even if `draw` throws, so the painting is closed before the
    // screen is read.
    const ScopeExit endPaint([] { Canvas::GetInstance().EndPaint(); });
    draw(g);
  }
  return engine::gpu::ReadScreen();
}

// Starts inside out and grows with each pixel found; right and bottom are exclusive. One lit pixel
// at (2, 3) gives the edges 2, 3, 3, 4 and so a 1x1 rectangle. Without any, the width stays at or
// below zero and an empty Rect comes back.
Rect FindInk(const Bitmap& bitmap) {
  Rectangle ink{bitmap.Width(), bitmap.Height(), 0, 0};
  for (int y = 0; y < bitmap.Height(); y++) {
    for (int x = 0; x < bitmap.Width(); x++) {
      // The mask drops alpha, so clear pixels count as black too.
      if ((bitmap.At(x, y) & 0xFFFFFF) == 0) continue;
      ink.Set(std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1);
    }
  }
  return ink.Width() > 0 ? Rect{ink.left, ink.top, ink.Width(), ink.Height()} : Rect();
}

}  // namespace support

void orvo::PrintTo(const Point& point, std::ostream* out) {
  *out << fmt::format("({}, {})", point.x, point.y);
}

void orvo::PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("({}, {}) {}x{}", rect.x, rect.y, rect.width, rect.height);
}
