/*
 * Has the painters of several pictures draw the same stance and packs the results into cells at
 * matching places, so that one record fits them all. Place reuses the record of a stance it has
 * seen; Publish draws the gathered cells onto one bitmap per look. Pictures have to be added
 * before the first Place, since a later one would lack the cells already handed out.
 */
#include "content/people/motion/sheet.h"

#include <algorithm>
#include <limits>

namespace content::people {

void Sheet::AddPicture(int index, Painter painter, Bitmap icon) {
  pictures_.push_back({index, std::move(painter), {{std::move(icon), ICON_CELL.x, ICON_CELL.y}}});
}

Box Sheet::Allocate(int width, int height) {
  // A full row ends here: with 250 used, a cell 10 wide would pass 256 and opens the next row.
  if (shelf_.width + width > WIDTH) shelf_ = {0, shelf_.Bottom(), 0, 0};
  const Box cell{shelf_.width, shelf_.y, width, height};
  shelf_.width += width;
  shelf_.height = std::max(shelf_.height, height);
  return cell;
}

Record Sheet::Place(int layerCode, const Stance& stance) {
  Placement placement{*stance.pose, stance.facing, stance.fullHeight};
  if (const auto found = placed_.find(placement); found != placed_.end()) return found->second;

  Box bounds;
  for (Picture& picture : pictures_) {
    picture.cells.push_back(picture.painter(stance));
    bounds = bounds.United(picture.cells.back().Bounds());
  }

  // The game mirrors a record of odd width one pixel off.
  const Box cell = Allocate(bounds.width + bounds.width % 2, bounds.height);
  for (Picture& picture : pictures_) {
    // The shift is the same for all pictures, which keeps them aligned under the one record.
    picture.cells.back().x += cell.x - bounds.x;
    picture.cells.back().y += cell.y - bounds.y;
  }
  return placed_[std::move(placement)] = Record::Piece(layerCode, cell, bounds.x, bounds.y);
}

void Sheet::Publish(SpriteSet& sprites) const {
  Publish(sprites, 0, std::numeric_limits<int>::max());
}

void Sheet::Publish(SpriteSet& sprites, int first, int end) const {
  std::map<int, std::vector<Bitmap>> looks;
  for (const Picture& picture : pictures_) {
    if (picture.index < first || picture.index >= end) continue;
    Bitmap& bitmap = looks[picture.index - first].emplace_back(WIDTH, shelf_.Bottom());
    for (const Sprite& cell : picture.cells) bitmap.Draw(cell.bitmap, cell.x, cell.y);
  }
  for (auto& [index, bitmaps] : looks) sprites.SetImage(index, std::move(bitmaps));
}

}  // namespace content::people
