/*
 * Converts between cells and pixels on an isometric grid and works out which cells a view has to
 * draw. SetCells supplies the cells; UpdataMapInfo then derives the map's extent and each cell's
 * step costs from them, and has to run again when they change. SetDrawArea turns the view's
 * corners into a range of cells with GetCellLocation and keeps those whose boxes meet the view in
 * drawChips_.
 */
#include "game/map/grid/map_base.h"

#include "framework/base/maths/geometry.h"
#include "game/ui/game_view.h"

namespace game {
namespace {

// Cells scanned beyond the view at normal zoom, times 100: tall things reach into it from there.
constexpr int SCAN_MARGIN = 400;
constexpr int SIDE_MODE_SCAN_MARGIN = 600;

}  // namespace

MapBase::MapBase(int chipWidth, int chipHeight, int stepX, int stepY)
    : CHIP_W(chipWidth), CHIP_H(chipHeight), STEP_X(stepX), STEP_Y(stepY) {}

void MapBase::SetCells(int columns, int rows, std::vector<ChipBase*> cells) {
  columns_ = columns;
  rows_ = rows;
  cells_ = std::move(cells);
}

void MapBase::UpdataMapInfo() {
  UpdateMapChipView(false);
  for (ChipBase* chip : cells_) chip->UpdateNeighborRouteCost(*this);
}

// One unit of ofsx moves the point by (2, 1) pixels and one of ofsy by (-2, 1), along the two axes
// of the grid.
Point MapBase::GetCellCenter(int xi, int yi, int ofsx, int ofsy) const {
  return {2 * (ofsx - ofsy) + STEP_X * (xi - yi + 1), ofsx + ofsy + STEP_Y * (xi + yi + 1)};
}

// The bias of a hundred steps keeps the inner divisions from rounding towards the origin.
Point MapBase::GetCellLocation(int x, int y) const {
  // Each coordinate is rescaled to the other axis, so that a sum gives the column and a difference
  // the row. With steps of 20 and 10, the point (60, 50) gives a column of (2140 / 20 - 100) / 2 =
  // 3 and a row of (1030 / 10 - 100) / 2 = 1.
  const int xInRows = x * STEP_Y / STEP_X;
  const int yInColumns = y * STEP_X / STEP_Y;
  return {((x + 99 * STEP_X + yInColumns) / STEP_X - 100) / 2,
          ((y + 101 * STEP_Y - xInRows) / STEP_Y - 100) / 2};
}

bool MapBase::SetDrawArea(int x, int y, int w, int h, int camX, int camY, int scale) {
  return SetDrawArea(x, y, w, h, camX, camY, 0, 0, false, scale);
}

bool MapBase::SetDrawArea(int x, int y, int w, int h, int camX, int camY, int chipOfX, int chipOfY,
                          bool force, int scale) {
  const Rect view{x + camX, y + camY, w, h};
  // Only the view rectangle is compared. After a change of scale or chip offsets alone, the list
  // is rebuilt only if `force` is set.
  if (!force && oldViewArea_ == view) return false;
  oldViewArea_ = view;

  // Each corner of the view is the extreme of one of the grid's axes.
  const bool sideMode = GameView::GetInstance().IsSideMode();
  // The smaller the scale, the more cells are scanned: 400 gives 4 cells at scale 100 and 8 at
  // scale 50.
  const int margin = Div(sideMode ? SIDE_MODE_SCAN_MARGIN : SCAN_MARGIN, scale);
  drawArea_ = {
      .firstColumn = std::max(0, GetCellLocation(view.x, view.y).x - margin),
      .firstRow = std::max(0, GetCellLocation(view.Right(), view.y).y - margin),
      .endColumn =
          std::min(columns_ - 1, GetCellLocation(view.Right(), view.Bottom()).x + 2 * margin + 2),
      .endRow = std::min(rows_ - 1, GetCellLocation(view.x, view.Bottom()).y + 2 * margin + 2)};

  drawChips_.clear();
  for (int row = drawArea_.firstRow; row < drawArea_.endRow; row++) {
    for (int column = drawArea_.firstColumn; column < drawArea_.endColumn; column++) {
      // The range is a rectangle in cells but a slanted area on screen, wider than the view, so
      // each cell's own box decides whether it is kept.
      const Rect box = GetAryBaseChip(column, row)->GetBBox();
      if (OrvoMath::CheckHitRect(box.x + chipOfX, box.y + chipOfY, box.width, box.height, view.x,
                                 view.y, view.width, view.height)) {
        drawChips_.push_back({column, row});
      }
    }
  }
  return true;
}

MapBase::CellRange MapBase::GetDrawMapArea(int x, int y, int w, int h) const {
  constexpr int ROWS_ABOVE = 4;
  const Point first = GetCellLocation(x, y);
  const Point last = GetCellLocation(x + w, y + h);
  return {std::max(0, first.x), std::max(0, first.y - ROWS_ABOVE),
          std::min(columns_ - 1, first.x + last.x), std::min(rows_ - 1, first.y + last.y)};
}

void MapBase::UpdateMapChipView(bool force) {
  Point least{INT_MAX, INT_MAX};
  Point most{INT_MIN, INT_MIN};
  for (const ChipBase* chip : cells_) {
    // Cells that are not shown leave the extent alone unless `force` is set.
    if (!force && !chip->IsShow()) continue;
    least = {std::min(least.x, chip->x_), std::min(least.y, chip->y_)};
    most = {std::max(most.x, chip->x_), std::max(most.y, chip->y_)};
  }

  bboxX_ = least.x;
  bboxY_ = least.y;
  // x_ and y_ are top-left corners, so the last cell's own size is added.
  bboxW_ = most.x - least.x + CHIP_W;
  bboxH_ = most.y - least.y + CHIP_H;

  const int left = least.x - CHIP_W;
  const int top = least.y - CHIP_H;
  // With cells 40 wide and corners from 0 to 100, the view runs from -40 to 200: one width of
  // margin on the left, one and a half on the right. The top edge lies two and a half heights
  // above the highest corner.
  viewX_ = mapBBoxX_ = left;
  viewY_ = mapBBoxY_ = top - CHIP_H * 15 / 10;
  viewW_ = mapBBoxW_ = most.x + CHIP_W / 2 + 2 * CHIP_W - left;
  viewH_ = mapBBoxH_ = most.y + 5 * CHIP_H - top;
  InitDrawArea();
}

int MapBase::GetDepth(float x, float y) const {
  const Point cell = GetCellLocation(x, y);
  // The row weighs most, then the column, then y. Among 30 columns, cell (3, 1) at y 50 has depth
  // (3 + 30) * 100 + 50 = 3350.
  return (cell.x + cell.y * columns_) * 100 + ToInt(y);
}

}  // namespace game
