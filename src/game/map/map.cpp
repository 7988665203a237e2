/*
 * Answers questions about the resort's grid: which cell lies at a place, which entrance is nearest
 * and how high a point is. CreateCells must run first, as it fills the cell storage and hands the
 * base class pointers into it. The entrance and lobby queries read the building lists, so their
 * answers are as fresh as the last UpdataMapInfo.
 */
#include "game/map/map.h"

#include "framework/locale/translate.h"
#include "game/data/facilities/chip_model.h"
#include "game/map/buildings/building.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// The first of the buildings with the least distance; null for none.
template <class Distance>
Ptr<Building> FindNearest(const BuildingList& buildings, Distance distance) {
  const auto nearest =
      std::ranges::min_element(buildings, {}, [&](const auto& entry) { return distance(*entry); });
  return nearest == buildings.end() ? nullptr : nearest->get();
}

}  // namespace

Map::Map()
    : MapExBase(CHIP_W, CHIP_H, STEP_X, STEP_Y),
      hotelBuildTypes_(ChipModel::HOTEL_BUILD_TYPE_END),
      hotelHealTypes_(ChipModel::HEAL_TYPES.Length()) {}

Map::~Map() = default;

void Map::CreateCells(int columns, int rows) {
  mapchips_.clear();
  // The base class gets pointers to these elements, so the vector must not reallocate while it
  // fills. Pointers to cells of an earlier grid are invalid from here on.
  mapchips_.reserve(static_cast<size_t>(columns) * static_cast<size_t>(rows));

  std::vector<ChipBase*> cells;
  for (int row = 0; row < rows; row++) {
    for (int column = 0; column < columns; column++) {
      cells.push_back(&mapchips_.emplace_back(*this, column, row));
    }
  }
  SetCells(columns, rows, std::move(cells));
}

Ptr<MapChip> Map::GetUnderChip(float x, float y) const {
  const Point cell = GetCellLocation(x, y);
  return GetMapChip(cell.x, cell.y);
}

MapChip& Map::ChipAt(int ax, int ay) const {
  const Ptr<MapChip> chip = GetMapChip(ax, ay);
  if (!chip) throw IndexOutOfRangeException(fmt::format("cell {},{} is off the map", ax, ay));
  return *chip;
}

ChipList Map::GetChips(const Rect& area) const {
  ChipList chips;
  for (int row = area.y; row < area.Bottom(); row++) {
    for (int column = area.x; column < area.Right(); column++) {
      // Parts of the area beyond the grid are skipped, so the list can be shorter than the area or
      // empty.
      if (const Ptr<MapChip> chip = GetMapChip(column, row)) chips.push_back(chip);
    }
  }
  return chips;
}

std::optional<Point> Map::GetNearEntrance(float x, float y, bool piste) const {
  // Here true selects the piste entrances, whereas in the overload for cells true selects the
  // hotel ones.
  const Ptr<Building> nearest =
      FindNearest(piste ? entarncePiste_ : entranceHotel_, [&](const Building& entrance) {
        return ToInt(Lib::GetDistanceSq(x, y, entrance.x_, entrance.y_));
      });
  if (!nearest) return std::nullopt;
  // One column before the entrance's own cell, so the point lies outside the building.
  return GetCellCenter(nearest->ax_ - 1, nearest->ay_);
}

Ptr<MapChip> Map::GetNearEntrance(int ax, int ay, bool inDoor) const {
  const Ptr<Building> nearest = FindNearest(
      inDoor ? entranceHotel_ : entarncePiste_,
      [&](const Building& entrance) { return Lib::Length(ax, ay, entrance.ax_, entrance.ay_); });
  return nearest ? nearest->areaChips_[0][1] : nullptr;
}

int Map::GetElevation(float y) const {
  // y grows downwards, so points above the piste end give positive values; those below it count as
  // 0.
  return std::max(0, ToInt(static_cast<float>(GetPisteEnd()) - y));
}

int Map::GetElevationRank(float y) const {
  const int step = elevationMax_ / ELEVATION_LIST.Length();
  // A maximum below 4 makes the step 0, which must not reach the division.
  if (step <= 0) return ELEVATION_LV_0;
  // With a maximum of 1000 the step is 250: an elevation of 600 gives rank 2, and 1000 would give
  // 4 but is capped at 3.
  return std::min(GetElevation(y) / step, ELEVATION_LV_MAX);
}

std::string Map::GetElevationRankText(float y) const {
  return LT(ELEVATION_LIST[GetElevationRank(y)]);
}

Point Map::GetBusPos(int dir, bool start) const {
  return busAppearPos_[dir == grid::LEFT ? 0 : 1][start ? 0 : 1];
}

void Map::CallLobby() {
  const BuildingList& lobbies = GetRoomBuild(ChipModel::HOTEL_BUILD_TYPE_LOBBY);
  if (lobbies.empty()) return;

  // The lobbies are asked in random order until one accepts, so at most one takes the call and
  // none is favoured.
  for (const int index : Lib::GetRandTable(lobbies.Length())) {
    if (lobbies[index]->CallLobby()) return;
  }
}

}  // namespace game
