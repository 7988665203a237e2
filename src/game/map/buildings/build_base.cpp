/*
 * Ties an object to the map cells it stands on and releases them again. The constructor only
 * records the anchor; SetArea derives the footprint from it and makes each covered cell hold the
 * object, and ClearArea undoes this. SetArea calls shared_from_this, so a shared pointer must
 * already own the object, which rules out calling it from a constructor.
 */
#include "game/map/buildings/build_base.h"

#include "framework/media/seb.h"
#include "game/data/facilities/chip_model.h"
#include "game/map/map.h"

namespace game {

BuildBase::BuildBase(Ptr<MapChip> parent) {
  if (parent) SetAnchor(parent);
}

void BuildBase::SetAnchor(Ptr<MapChip> parent) {
  parent_ = parent;
  ax_ = parent->ax_;
  ay_ = parent->ay_;
  x_ = parent->x_;
  y_ = parent->y_;
}

void BuildBase::SetArea(Map& map, int w, int h, bool turned) {
  // A model 3 wide and 2 high, turned, covers 2 columns and 3 rows.
  width_ = turned ? h : w;
  height_ = turned ? w : h;
  areaChips_ = JTool::MakeArray<Ptr<MapChip>>(height_, width_);

  const Rect area = GetAryArea();
  for (int row = 0; row < height_; row++) {
    for (int column = 0; column < width_; column++) {
      MapChip& chip = map.ChipAt(area.x + column, area.y + row);
      areaChips_[row][column] = &chip;
      chip.building_ = shared_from_this();
    }
  }
}

void BuildBase::ClearArea() {
  // The cells may hold the last references, so this one keeps the object alive until the function
  // is done.
  const auto keepAlive = shared_from_this();
  for (ChipList& row : areaChips_) {
    for (Ptr<MapChip>& chip : row) {
      if (!chip) continue;
      chip->building_ = nullptr;
      chip->roomDark_ = false;
      chip = nullptr;
    }
  }
  parent_->building_ = nullptr;
}

Rect BuildBase::GetAryArea() const {
  return grid::Footprint(ax_, ay_, width_, height_);
}

int BuildBase::GetWayNum(const Rect& box) const {
  const Rect own = GetAryArea();
  int ways = 0;
  for (const MapChip* chip : parent_->map_->GetChips(own)) {
    for (int dir = 0; dir < grid::DIRECTION_COUNT; dir++) {
      // A negative cost marks a closed side.
      if (chip->neighborRouteCost_[ChipBase::NROUTE_DIJKSTRA][dir] < 0) continue;

      const Point next = Point{chip->ax_, chip->ay_} + grid::Step(dir);
      if (!grid::Contains(own, next.x, next.y) && !grid::Contains(box, next.x, next.y)) ways++;
    }
  }
  return ways;
}

Size BuildBase::GetSize() const {
  return GetModel()->GetSize(GetSeb()->IsFlipHorizontal());
}

}  // namespace game
