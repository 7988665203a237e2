#pragma once

#include "game/map/grid/direction.h"
#include "game/map/grid/light_map.h"
#include "game/map/map_fwd.h"

namespace game {

// One cell of an isometric grid.
class ChipBase {
 public:
  // Rows of neighborRouteCost_.
  static constexpr int NROUTE_DFS = 0;       // plain step cost: is the step allowed at all?
  static constexpr int NROUTE_DIJKSTRA = 1;  // weighted step cost
  static constexpr int NROUTE_END = 2;

  // Negative entries of neighborRouteCost_.
  static constexpr int16_t ROUTE_BLOCKED = -1;
  static constexpr int16_t ROUTE_NO_NEIGHBOR = -2;

  // `position` is the top-left corner of the cell's picture box, in map pixels.
  ChipBase(int ax, int ay, Point position);
  virtual ~ChipBase() = default;

  virtual bool IsNullModel() const = 0;
  // The extent of everything drawn for this cell, in map pixels.
  virtual Rect GetBBox() const = 0;
  virtual void UpdateNeighborRouteCost(MapBase& map) = 0;
  // Whether the cell counts for the map's view box.
  virtual bool IsShow() const = 0;
  // What tints the things that stand on the cell.
  virtual const LightColor& GetLight() const = 0;
  virtual void Draw(Graphics& g, int ofx, int ofy) = 0;
  virtual void DrawOffScreen(Graphics& g, int ofsX, int ofsY) = 0;
  virtual void Save(OutputStream& os) const = 0;
  virtual void Load(InputStream& is) = 0;

  // A guest can step somewhere from here.
  bool IsWalkRoute() const;

  const int address_;  // (row << 16) | column
  const int ax_;       // column
  const int ay_;       // row
  const int x_;        // position in map pixels
  const int y_;

  // The cost of a step into each neighbour, [row][direction].
  FixedArray<FixedArray<int16_t, grid::DIRECTION_COUNT>, NROUTE_END> neighborRouteCost_;
};

// A cell with a ground whose picture follows its neighbours.
class ChipExBase : public ChipBase {
 public:
  using ChipBase::ChipBase;

  virtual bool IsSlope() const = 0;
  // The floor model laid on the cell, or -1.
  virtual int GetCarpetID() const = 0;

  int groundID_ = -1;    // facility model of the ground, or -1
  int groundFrame_ = 0;  // its frame; on a slope the shape of the edge, -1 for plain slope
};

}  // namespace game
