#pragma once

#include "game/map/map_fwd.h"

namespace game {

// Anything that stands on map cells: a building or a lift node. It is counted, listed and saved
// at its anchor, the cell of largest column and row. The cells of its footprint own it.
class BuildBase : public std::enable_shared_from_this<BuildBase> {
 public:
  explicit BuildBase(Ptr<MapChip> parent);
  BuildBase(const BuildBase&) = delete;
  BuildBase& operator=(const BuildBase&) = delete;
  virtual ~BuildBase() = default;

  // Takes the cells of its footprint.
  virtual void SetArea(Map& map) = 0;
  // Leaves the map.
  virtual void Dispose() { ClearArea(); }
  virtual Ptr<ChipModel> GetModel() const = 0;
  virtual Shared<Seb> GetSeb() const = 0;
  virtual int GetFrame() const = 0;

  virtual Building* AsBuilding() { return nullptr; }
  virtual LiftNode* AsLiftNode() { return nullptr; }

  // The footprint as first column, first row, width and height.
  Rect GetAryArea() const;
  // How many open exits of the footprint lead to a cell outside `box`.
  int GetWayNum(const Rect& box) const;
  // The model's size in cells as the picture shows it.
  Size GetSize() const;

  Ptr<MapChip> parent_;        // the anchor cell
  Array<ChipList> areaChips_;  // the footprint, [row][column]

  // Copies of the anchor's cell and position.
  int ax_ = 0;
  int ay_ = 0;
  int x_ = 0;
  int y_ = 0;

  // Columns and rows of the footprint; 0 until SetArea.
  int width_ = 0;
  int height_ = 0;

 protected:
  void SetAnchor(Ptr<MapChip> parent);
  // A turned footprint has w rows of h columns.
  void SetArea(Map& map, int w, int h, bool turned);
  void ClearArea();
};

}  // namespace game
