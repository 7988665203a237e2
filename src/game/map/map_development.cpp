// The blocks of land that wait to be cleared.

#include "game/core/app_data.h"
#include "game/data/land/develop_area.h"
#include "game/map/map.h"

namespace game {
namespace {

// Calls visit(cell, obstacle) for each cell of a site.
template <class Visit>
void ForEachSiteCell(const Map& map, Point corner, const DevelopArea& area, Visit visit) {
  // Entry [row][column] belongs to the cell that many steps below and right of the corner. Each
  // row is measured by itself, so rows may differ in length.
  for (int row = 0; row < area.chipSet_.Length(); row++) {
    for (int column = 0; column < area.chipSet_[row].Length(); column++) {
      visit(map.ChipAt(corner.x + column, corner.y + row), area.chipSet_[row][column]);
    }
  }
}

}  // namespace

Ptr<DevelopArea> Map::DevelopData::GetModel() const {
  return App().developArea_[modelID_];
}

Ptr<const Map::DevelopData> Map::GetDevelopData(const MapChip& chip) const {
  // Both sides are compared by block start, so whichever cell of the block is asked finds the same
  // site.
  for (const DevelopData& site : developData_) {
    if (site.ax_ == grid::BlockStart(chip.ax_) && site.ay_ == grid::BlockStart(chip.ay_)) {
      return &site;
    }
  }
  return nullptr;
}

void Map::RemoveDevelopData(MapChip& chip) {
  const DevelopData* site = GetDevelopData(chip);
  if (!site) return;

  // The area comes from the cell's own mark, so that mark must still be set when this is called.
  ForEachSiteCell(*this, {site->ax_, site->ay_}, *chip.GetDevelopArea(),
                  [](MapChip& cell, int /*obstacle*/) { cell.develop_.reset(); });
  // The pointer's distance from the start of the array is the index to erase; developData_ must
  // not change between the search and this line.
  developData_.erase(developData_.begin() + (site - developData_.data()));
}

void Map::SetDevelopAreaInfo() {
  for (MapChip& chip : mapchips_) chip.develop_.reset();

  for (const DevelopData& site : developData_) {
    // A site with open_ at 0 stays in the list but marks no cells.
    if (site.open_ == 0) continue;
    ForEachSiteCell(*this, {site.ax_, site.ay_}, *site.GetModel(),
                    [&](MapChip& cell, int obstacle) {
                      cell.develop_ = {site.modelID_, obstacle};
                    });
  }
}

// Hotel land grows from any side; the piste only from the piste.
bool Map::CheckDevelop(const MapChip& chip) const {
  for (int dir = 0; dir < grid::DIRECTION_COUNT; dir++) {
    const Point step = grid::Step(dir);
    // Steps a whole block at a time, so the neighbouring block is judged by its first cell alone.
    const Ptr<MapChip> next = GetMapChip(grid::BlockStart(chip.ax_) + step.x * grid::BLOCK_SIZE,
                                         grid::BlockStart(chip.ay_) + step.y * grid::BLOCK_SIZE);
    if (!next || next->develop_ || next->baseType_ == MapChip::BASE_TYPE_NONE) continue;

    if (chip.baseType_ == MapChip::BASE_TYPE_HOTEL || next->baseType_ == MapChip::BASE_TYPE_PISTE) {
      return true;
    }
  }
  return false;
}

}  // namespace game
