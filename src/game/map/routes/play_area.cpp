// The piste in blocks of 3 x 3 cells: where guests may ski, and how cluttered it is there.

#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "game/data/facilities/chip_model.h"
#include "game/map/buildings/building.h"
#include "game/map/lifts/lift_node.h"
#include "game/map/map.h"

namespace game {
namespace {

using grid::BLOCK_SIZE;

// What one occupied cell adds to the cost of its block.
constexpr int OBJECT_COST = 1;
constexpr int NET_COST = 10;
constexpr int STATION_COST = 55;
// Up to this cost a block counts as open.
constexpr int TOLERATED_COST = 3;

int GetOccupancyCost(const MapChip& chip) {
  if (const Ptr<LiftNode> node = chip.GetLiftNode()) {
    return node->IsTower() ? OBJECT_COST : STATION_COST;
  }
  if (const Ptr<Building> building = chip.GetBuilding()) {
    const bool isNet = building->GetModel()->GetPisteType() == ChipModel::PISTE_BUILD_TYPE_NET;
    return isNet ? NET_COST : OBJECT_COST;
  }
  return 0;
}

}  // namespace

void Map::UpdateDevelopNodeMap() {
  const int64_t start = JSystem::CurrentTimeMillis();
  const int rows = GetHeightNum() / BLOCK_SIZE;
  const int columns = GetWidthNum() / BLOCK_SIZE;
  pisteMap_ = JTool::MakeArray<int>(rows, columns);
  for (const DevelopData& site : developData_) {
    pisteMap_[site.ay_ / BLOCK_SIZE][site.ax_ / BLOCK_SIZE] = PISTE_NODE_NONE;
  }

  // Skiers only ever go to the next row or the next column, so one sweep up from the bottom
  // finds every block from which they can reach the end.
  const Point end{pisteEndX_ / BLOCK_SIZE, pisteEndY_ / BLOCK_SIZE};
  for (int y = rows - 1; y >= 0; y--) {
    for (int x = columns - 1; x >= 0; x--) {
      int& state = pisteMap_[y][x];
      if (state == PISTE_NODE_NONE) continue;

      const bool isPiste =
          ChipAt(x * BLOCK_SIZE, y * BLOCK_SIZE).baseType_ == MapChip::BASE_TYPE_PISTE;
      const bool leadsDown =
          Point{x, y} == end || CheckPlayAreaAry(x, y + 1) || CheckPlayAreaAry(x + 1, y);
      if (!isPiste || !leadsDown) {
        state = PISTE_NODE_NONE;
      } else if (const int cost = GetPisteBlockCost(x, y); cost > TOLERATED_COST) {
        state = PISTE_NODE_COST_START + cost;
      }
    }
  }
  Log::Info(fmt::format("[ UpdateDevelopNodeMap : {} ]", JSystem::CurrentTimeMillis() - start));
}

int Map::GetPisteBlockCost(int blockX, int blockY) const {
  int cost = 0;
  for (const MapChip* chip :
       GetChips({blockX * BLOCK_SIZE, blockY * BLOCK_SIZE, BLOCK_SIZE, BLOCK_SIZE})) {
    cost += GetOccupancyCost(*chip);
  }
  return cost;
}

Point Map::GetPlayAreaCellLocation(float x, float y) const {
  const Point cell = GetCellLocation(x, y);
  return {cell.x / BLOCK_SIZE, cell.y / BLOCK_SIZE};
}

bool Map::CheckPlayArea(float x, float y) const {
  const Point block = GetPlayAreaCellLocation(x, y);
  return CheckPlayAreaAry(block.x, block.y);
}

bool Map::CheckPlayAreaAry(int ix, int iy) const {
  return GetPlayAreaState(ix, iy) != PISTE_NODE_NONE;
}

int Map::GetPlayAreaState(int ix, int iy) const {
  if (!pisteMap_.HasIndex(iy) || !pisteMap_[iy].HasIndex(ix)) return PISTE_NODE_NONE;
  return pisteMap_[iy][ix];
}

Point Map::GetPlayAreaCellCenter(int xi, int yi) const {
  return GetCellCenter(xi * BLOCK_SIZE + 1, yi * BLOCK_SIZE + 1);
}

}  // namespace game
