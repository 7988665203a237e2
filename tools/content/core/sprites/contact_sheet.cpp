/*
 * Paints one sheet that shows either the images or the animations of an archive. MakeContactSheet
 * turns each wanted image, or each frame that differs from the one before, into a cell and hands
 * it to Flow. Flow assigns places as cells arrive but paints only at the end, when the sheet's
 * size is known. Enlarging comes last, so all positions before it are in unscaled pixels.
 * DrawFrame composes a single frame, here for the cells, and can also be called from outside.
 */
#include "content/core/sprites/contact_sheet.h"

#include <algorithm>

namespace content {
namespace {

using namespace orvo::seb_format;

constexpr Color PAPER = 0xFF59667A;
constexpr Color CELL = 0xFF8796A8;
constexpr Color LABEL = 0xFFFFFFFF;
constexpr Color ORIGIN = 0xFF00FF00;
constexpr Color MARKER = 0xFFFF00FF;

constexpr int LABEL_HEIGHT = 7;
constexpr int DIGIT_PITCH = 4;

// Digits of 3 by 5 pixels: one octal digit to a row.
constexpr std::array DIGITS{075557, 026227, 071747, 071717, 055711,
                            074717, 074757, 071122, 075757, 075717};

// Lays pictures out like words on a page.
class Flow {
 public:
  explicit Flow(int width) : width_(width) {}

  void Add(const Bitmap& picture, const std::string& label) {
    // A label opens a new group, so it gets a wider gap; the unlabelled frames that follow stay
    // close to it.
    const int gap = label.empty() ? 1 : 5;
    const int width = std::max(picture.Width(), static_cast<int>(label.size()) * DIGIT_PITCH);
    // A cell wider than the sheet still gets placed: at x_ 0 there is no wrapping, so no empty row
    // arises. With width 100, x_ 90, gap 5 and a cell of 20, 115 is too far and a new row begins.
    if (x_ > 0 && x_ + gap + width > width_) {
      x_ = 0;
      // used_ spans all cells so far, so the new row clears the tallest cell of the last one.
      y_ = used_.Bottom() + 2;
    }

    items_.push_back({picture, label, x_ + gap, y_});
    used_ = used_.United({x_, y_, gap + width, LABEL_HEIGHT + picture.Height()});
    x_ += gap + width;
  }

  Bitmap Paint() const {
    // Leaves a margin of 2 at the right and bottom; with no cells the sheet is 2 by 2.
    Bitmap sheet(used_.Right() + 2, used_.Bottom() + 2, PAPER);
    for (const Item& item : items_) {
      PaintLabel(sheet, item);
      sheet.Draw(item.picture, item.x, item.y + LABEL_HEIGHT);
    }
    return sheet;
  }

 private:
  struct Item {
    Bitmap picture;
    std::string label;
    int x;
    int y;
  };

  static void PaintLabel(Bitmap& sheet, const Item& item) {
    int left = item.x;
    for (const char digit : item.label) {
      for (int bit = 0; bit < 15; ++bit) {
        // The highest of the 15 bits is the top-left pixel: bit 4 is shifted down by 10 and lands
        // in column 1, row 1. Labels must consist of digits, as at() throws on other characters.
        const bool lit = DIGITS.at(digit - '0') >> (14 - bit) & 1;
        if (lit) sheet.Set(left + bit % 3, item.y + 1 + bit / 3, LABEL);
      }
      left += DIGIT_PITCH;
    }
  }

  int width_;
  int x_ = 0;
  int y_ = 0;
  Box used_;
  std::vector<Item> items_;
};

Bitmap PictureOf(const Record& record, const SpriteSet& set, int look) {
  // The alpha of a shape's colour is its blend strength, which DrawFrame applies; used here too,
  // it would count twice.
  if (record.tex == TEXID_FRECT) return {record.width, record.height, WithAlpha(record.color, 255)};

  const Bitmap* image = set.FindImage(record.tex, look);
  if (!image) return {};

  // Cropped before flipping, so the flips turn the piece within itself and u and v still refer to
  // the unflipped image.
  Bitmap piece = image->Cropped({record.u, record.v, record.width, record.height});
  if (record.flipU) piece = piece.Mirrored();
  return record.flipV ? piece.UpsideDown() : piece;
}

Box Extent(const Animation& animation) {
  Box extent;
  for (int frame = 0; frame < animation.FrameCount(); ++frame) {
    for (const Record& record : animation.RecordsAt(frame)) {
      if (record.tex == TEXID_NONE) continue;
      // United ignores empty boxes, so a marker without size counts as one pixel to keep its spot
      // inside the cell.
      extent = extent.United(
          {record.x, record.y, std::max(record.width, 1), std::max(record.height, 1)});
    }
  }
  return extent;
}

void AddAnimation(Flow& flow, const SpriteSet& set, int index, int look) {
  const Animation& animation = *set.FindAnimation(index);
  // One extent serves all frames, so the origin sits at the same spot in each cell and the frames
  // can be compared.
  const Box extent = Extent(animation);
  for (int frame = 0; frame < animation.FrameCount(); ++frame) {
    const std::vector<Record> records = animation.RecordsAt(frame);
    // A held pose is shown once, but one that returns after another is shown again. Frame 0 is
    // never skipped, so the label below always appears.
    if (frame > 0 && records == animation.RecordsAt(frame - 1)) continue;

    Bitmap cell(extent.width, extent.height, CELL);
    // Subtracting the extent's corner turns animation coordinates into cell ones: with extent.x at
    // -8 the origin is in column 8. It is set before the frame, which may cover it, while the
    // markers go on top afterwards.
    cell.Set(-extent.x, -extent.y, ORIGIN);
    DrawFrame(cell, set, animation, frame, -extent.x, -extent.y, look);
    for (const Record& record : records) {
      if (record.tex < TEXID_LINE) cell.Set(record.x - extent.x, record.y - extent.y, MARKER);
    }
    flow.Add(cell, frame == 0 ? std::to_string(index) : "");
  }
}

void AddImage(Flow& flow, const Bitmap& image, int index) {
  Bitmap cell(image.Width(), image.Height(), CELL);
  cell.Draw(image, 0, 0);
  flow.Add(cell, std::to_string(index));
}

}  // namespace

void DrawFrame(Bitmap& target, const SpriteSet& set, const Animation& animation, int frame, int x,
               int y, int look) {
  for (const Record& record : animation.RecordsAt(frame)) {
    const Bitmap picture = PictureOf(record, set, look);
    // Without a blend the record's alpha is ignored. Otherwise it scales each pixel's own: 200 at
    // strength 128 becomes 200 * 128 / 255 = 100.
    const int strength = record.blend == BLEND_NONE ? 255 : Alpha(record.color);
    for (int row = 0; row < picture.Height(); ++row) {
      for (int column = 0; column < picture.Width(); ++column) {
        const Color color = picture.Get(column, row);
        target.Blend(x + record.x + column, y + record.y + row,
                     WithAlpha(color, Alpha(color) * strength / 255));
      }
    }
  }
}

Bitmap MakeContactSheet(const Archive& archive, const SheetOptions& options) {
  // Both ends of the range are included.
  const auto wanted = [&](int index) { return index >= options.first && index <= options.last; };

  // The width is given in final pixels but Flow works before enlarging: 1200 at scale 3 leaves
  // 400. The scale must not be 0.
  Flow flow(options.width / options.scale);
  for (const auto& [list, set] : archive.SpriteSets()) {
    for (const auto& [index, image] : set.Images()) {
      if (options.images && wanted(index))
        AddImage(flow, *set.FindImage(index, options.look), index);
    }
    for (const auto& [index, animation] : set.Animations()) {
      if (!options.images && wanted(index)) AddAnimation(flow, set, index, options.look);
    }
  }
  return flow.Paint().Enlarged(options.scale);
}

}  // namespace content
