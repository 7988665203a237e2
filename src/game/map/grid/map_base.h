#pragma once

#include <climits>
#include <span>

#include "game/map/grid/chip_base.h"
#include "game/map/routes/route_node.h"

namespace game {

// An isometric grid: its geometry, its route searches and the part of it that is in view.
// Shared by the resort map and the race course. "xi" is a column, "yi" a row.
class MapBase {
 public:
  // Route types.
  static constexpr int C3TYPE_DEFAULT = 1;  // ordinary walking
  static constexpr int C3TYPE_FORCE = 2;    // blocked steps may be crossed
  static constexpr int C3TYPE_ROAD = 4;     // may drive on the roadway

  // Answers of CheckRoute.
  static constexpr int ROUTE_CHECK_OK = 0;
  static constexpr int ROUTE_CHECK_CONTINUE = 1;  // skip this step
  static constexpr int ROUTE_CHECK_RETURN = 2;    // give the search up

  static constexpr int ONE_STEP_COST = 10;
  static constexpr Point NO_CELL{-1, -1};

  struct RouteOptions {
    int priorityDir = -1;  // preferred first step
    bool force = false;    // cross blocked steps when there is no ordinary way
  };

  // Valid until the next search on the same grid.
  struct Route {
    const RouteMap& nodes;
    Point goal;  // the goal cell or the neighbour reached in its place; NO_CELL for neither

    bool Found() const { return goal.x != -1; }
  };

  MapBase(int chipWidth, int chipHeight, int stepX, int stepY);
  MapBase(const MapBase&) = delete;
  MapBase& operator=(const MapBase&) = delete;
  virtual ~MapBase() = default;

  // Rebuilds everything that follows from what stands on the grid.
  virtual void UpdataMapInfo();
  // One logic step.
  virtual void Frame() = 0;

  // Geometry.
  static Point GetIsometric(int xi, int yi, int stepX, int stepY) {
    return {GetIsometricX(xi, yi, stepX), GetIsometricY(xi, yi, stepY)};
  }
  static int GetIsometricX(int xi, int yi, int stepX) { return stepX * (xi - yi); }
  static int GetIsometricY(int xi, int yi, int stepY) { return stepY * (xi + yi); }
  Point GetIsometric(int xi, int yi) const { return GetIsometric(xi, yi, STEP_X, STEP_Y); }
  int GetIsometricX(int xi, int yi) const { return GetIsometricX(xi, yi, STEP_X); }
  int GetIsometricY(int xi, int yi) const { return GetIsometricY(xi, yi, STEP_Y); }
  Point GetCellPos(int xi, int yi) const { return GetIsometric(xi, yi); }
  // The offsets move the point along the cell's axes, (2, 1) and (-2, 1) pixels a unit.
  Point GetCellCenter(int xi, int yi, int ofsx = 0, int ofsy = 0) const;
  // The cell under a point in map pixels; it may lie outside the grid.
  Point GetCellLocation(int x, int y) const;
  Point GetCellLocation(float x, float y) const { return GetCellLocation(ToInt(x), ToInt(y)); }

  // Cells.
  std::span<ChipBase* const> GetMapChips() const { return cells_; }  // row by row
  int GetWidthNum() const { return columns_; }
  int GetHeightNum() const { return rows_; }
  bool CheckRange(int xi, int yi) const {
    return xi >= 0 && xi < columns_ && yi >= 0 && yi < rows_;
  }
  // Null outside the grid.
  Ptr<ChipBase> GetAryBaseChip(int xi, int yi) const {
    return CheckRange(xi, yi) ? cells_[static_cast<size_t>(yi) * columns_ + xi] : nullptr;
  }

  // Routes.
  // Best-first search. With NO_CELL as goal it floods everything that can be reached.
  Route GetRouteMap(int type, Point start, Point goal, RouteOptions options);
  Route GetRouteMap(int type, Point start, Point goal = NO_CELL) {
    return GetRouteMap(type, start, goal, RouteOptions{});
  }
  // Breadth-first flood over the cells up to max - 1 steps away, into nodeMap when given.
  const RouteMap& GetRouteMapDFS(int xi, int yi, int max = INT_MAX, RouteMap* nodeMap = nullptr);
  // The points to walk through from start to goal, in map pixels. `dir` is the walker's facing,
  // `offset` moves an unreachable goal along the last step, `chipOf` shifts every later point.
  Array<Point> MoveStart(int moveType, int startX, int startY, int goalX, int goalY, int dir,
                         int offset, int chipOfX, int chipOfY);

  // The concrete map's rules for a step out of `chip` in direction `angle`.
  virtual int CheckRoute(const ChipBase& chip, int angle, int c3Type) const = 0;
  virtual int AddRouteCost(const ChipBase& chip, int angle) const = 0;
  // What a blocked step costs in a forced search; negative keeps it blocked.
  virtual int AddExRouteCost(const ChipBase& chip, int angle) const = 0;

  // Drawing.
  // Lists the cells in view in drawChips_; false when the view has not changed.
  virtual bool SetDrawArea(int x, int y, int w, int h, int camX, int camY, int scale);
  bool SetDrawArea(int x, int y, int w, int h, int camX, int camY, int chipOfX, int chipOfY,
                   bool force, int scale);

  // A range of cells; the ends are exclusive.
  struct CellRange {
    int firstColumn = 0;
    int firstRow = 0;
    int endColumn = 0;
    int endRow = 0;
  };
  CellRange GetDrawMapArea(int x, int y, int w, int h) const;
  // Makes the next SetDrawArea scan again.
  void InitDrawArea() { oldViewArea_.reset(); }
  // Recomputes the view box and the cursor box; `force` counts every cell as shown.
  virtual void UpdateMapChipView(bool force);
  virtual void DrawOffScreen(Graphics& g, int viewX, int viewY, int viewW, int viewH, int ofX,
                             int ofY) = 0;
  virtual void RegistZSort(int ofX, int ofY) = 0;
  // The display-list depth of a point in map pixels.
  virtual int GetDepth(float x, float y) const;

  const int CHIP_W;  // size of a cell's picture
  const int CHIP_H;
  const int STEP_X;  // half steps of the lattice
  const int STEP_Y;

  int curX_ = 0;  // the map screen's cursor, in map pixels
  int curY_ = 0;

  int c3Type_ = C3TYPE_DEFAULT;  // type of the last search; C3TYPE_FORCE after a forced retry

  // The box round the whole map (not the camera's view): the limit of camera and cursor.
  int viewX_ = 0;
  int viewY_ = 0;
  int viewW_ = 0;
  int viewH_ = 0;

  // The box of the shown cells.
  int mapBBoxX_ = 0;
  int mapBBoxY_ = 0;
  int mapBBoxW_ = 0;
  int mapBBoxH_ = 0;

  // The box in which a placement cursor may move.
  int bboxX_ = INT_MAX;
  int bboxY_ = INT_MAX;
  int bboxW_ = INT_MIN;
  int bboxH_ = INT_MIN;

  Array<Point> drawChips_;  // the cells in view, row by row
  CellRange drawArea_;      // the range that was scanned for them

 protected:
  // Hands over the concrete map's cells, row by row. They must not move afterwards.
  void SetCells(int columns, int rows, std::vector<ChipBase*> cells);
  // How many pixels lower than its centre walkers cross a cell.
  virtual int GetWalkDrop(Point /*cell*/) const { return 0; }

 private:
  Route _getRouteMap(Point start, Point goal, int priorityDir, int c3Type);

  int columns_ = 0;
  int rows_ = 0;
  std::vector<ChipBase*> cells_;

  RouteMap routeMap_;
  std::vector<RouteNode*> routeQueue_;  // the open list, kept between searches for its memory
  std::optional<Rect> oldViewArea_;     // the view of the last scan
};

// A grid of ChipExBase cells, whose slopes and carpets pick their pictures by their neighbours.
class MapExBase : public MapBase {
 public:
  using MapBase::MapBase;

  void AdjustGround();
  void AdjustCarpet();

 private:
  Ptr<ChipExBase> GetExChip(int xi, int yi) const;
};

}  // namespace game
