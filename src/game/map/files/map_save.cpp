// The map's record in a game save. What can be derived is not stored.

#include "game/core/app_data.h"
#include "game/map/buildings/building.h"
#include "game/map/files/record_io.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"

namespace game {
namespace {

constexpr int MAX_ROWS = 256;  // all that a cell's address can hold
// A lower bound for the stored size of a cell, used to hold the claimed size of the map against
// the stream.
constexpr int MIN_CELL_BYTES = 17;

void LoadCells(InputStream& is, Map& map) {
  const int columns = StreamUtil::ReadInt(is);
  const int rows = StreamUtil::ReadInt(is);
  if (columns < 1 || rows < 1 || rows > MAX_ROWS) {
    throw FormatException(fmt::format("a map cannot be {} x {} cells", columns, rows));
  }
  // Runs before CreateCells, so that a false size is turned down before cells are made for it. The
  // product is taken in 64 bits: 16777216 columns by 256 rows would wrap to 0 in 32.
  StreamUtil::CheckCount(is, int64_t{columns} * rows, MIN_CELL_BYTES);

  map.CreateCells(columns, rows);
  for (MapChip& chip : map.mapchips_) chip.Load(is);
}

}  // namespace

void Map::DevelopData::Save(OutputStream& os) const {
  StreamUtil::WriteInt(os, ax_);
  StreamUtil::WriteInt(os, ay_);
  StreamUtil::WriteInt(os, modelID_);
  StreamUtil::WriteByte(os, open_);
}

void Map::DevelopData::Load(InputStream& is) {
  ax_ = StreamUtil::ReadInt(is);
  ay_ = StreamUtil::ReadInt(is);
  // A row that the table lacks throws here, before it is stored in the site.
  modelID_ = record::CheckRow(App().developArea_, StreamUtil::ReadInt(is));
  open_ = StreamUtil::ReadByte(is);
}

void Map::Save(OutputStream& os) const {
  StreamUtil::WriteInt(os, curX_);
  StreamUtil::WriteInt(os, curY_);
  StreamUtil::WriteInt(os, GetWidthNum());
  StreamUtil::WriteInt(os, GetHeightNum());

  Array<Ptr<Building>> buildings;
  for (const MapChip& chip : mapchips_) {
    chip.Save(os);
    // A building may cover several cells, so it is collected only at the cell that anchors it and
    // is stored once.
    if (const Ptr<Building> building = chip.GetAnchoredBuilding()) buildings.push_back(building);
  }

  record::WriteList(os, buildings, [&](const auto& building) { building->Save(os); });
  record::WriteList(os, liftSet_, [&](const auto& lift) { lift->Save(os); });
  record::WriteList(os, developData_, [&](const DevelopData& site) { site.Save(os); });

  StreamUtil::WriteInt(os, developMaxNum_);
  StreamUtil::WriteInt(os, pisteEndX_);
  StreamUtil::WriteInt(os, pisteEndY_);
  StreamUtil::WriteInt(os, liftRunningCost_);
}

void Map::Load(InputStream& is) {
  curX_ = StreamUtil::ReadInt(is);
  curY_ = StreamUtil::ReadInt(is);
  // The cells come first, because the buildings, lifts, sites and piste end that follow are read
  // against this map.
  LoadCells(is, *this);

  loadFinalBuild_ = record::ReadList(is, [&] {
    auto building = MakeShared<Building>(nullptr);
    building->Load(is, *this);
    return building;
  });
  liftSet_ = record::ReadList(is, [&] {
    auto lift = MakeShared<LiftSet>();
    lift->Load(is, *this);
    return lift;
  });
  developData_ = record::ReadList(is, [&] {
    DevelopData site;
    site.Load(is);
    // The returned cell is dropped: the lookup itself is the test of the stored column and row, as
    // in record::ReadChip.
    ChipAt(site.ax_, site.ay_);
    return site;
  });

  developMaxNum_ = StreamUtil::ReadInt(is);
  const MapChip& pisteEnd = record::ReadChip(is, *this);
  pisteEndX_ = pisteEnd.ax_;
  pisteEndY_ = pisteEnd.ay_;
  liftRunningCost_ = StreamUtil::ReadInt(is);

  UpdataMapInfo();
}

// The second step of loading, for the lists that Load has filled. Clearing the list drops its hold
// on the buildings, so a repeated call would find none of them but would run the lifts again.
void Map::LoadFinal() {
  for (const auto& lift : liftSet_) lift->LoadFinal();
  for (const auto& building : loadFinalBuild_) building->LoadFinal();
  loadFinalBuild_.clear();
}

}  // namespace game
