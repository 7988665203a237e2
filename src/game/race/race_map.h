#pragma once

#include <deque>

#include "game/map/grid/light_map.h"
#include "game/map/grid/map_base.h"

namespace game {

class RaceChipModel;
class RaceMap;
class RallyData;

// One cell of a race course.
class RaceChip : public ChipExBase {
 public:
  // What a row of the course is for.
  enum RowType {
    ROW_WOOD,
    ROW_LIGHTS,
    ROW_EMPTY,
    ROW_UPPER_EDGE,
    ROW_LANE,
    ROW_STARTER,
    ROW_LOWER_EDGE,
    ROW_LOWER_NET,
  };
  static constexpr int NO_MODEL = -1;

  RaceChip(const RaceMap& map, int ax, int ay);

  // Null when nothing stands on the cell.
  Ptr<RaceChipModel> GetModel() const;

  bool IsNullModel() const override { return false; }
  Rect GetBBox() const override;
  void UpdateNeighborRouteCost(MapBase& /*map*/) override {}
  bool IsShow() const override { return true; }
  void Draw(Graphics& /*g*/, int /*ofx*/, int /*ofy*/) override {}
  void DrawOffScreen(Graphics& g, int ofsX, int ofsY) override;
  void Save(OutputStream& /*os*/) const override {}
  void Load(InputStream& /*is*/) override {}
  bool IsSlope() const override;
  int GetCarpetID() const override { return -1; }
  const LightColor& GetLight() const override;

  const RaceMap& map_;
  RowType baseType_ = ROW_WOOD;
  int modelID_ = NO_MODEL;  // a RaceChipModel::Id
  int frame_ = 0;
};

// The course of one race, made at random from the tournament's figures and never saved. It runs
// along the columns, and each racer keeps to one row.
class RaceMap : public MapExBase {
 public:
  static constexpr int CHIP_W = 60;
  static constexpr int CHIP_H = 29;
  static constexpr int STEP_X = 30;
  static constexpr int STEP_Y = 15;
  static constexpr int LANE_COUNT = 5;

  // A signboard or a length of net, in course pixels.
  struct Piece {
    int x;
    int y;
    int frame;
  };

  // A line of such pieces beside the lanes.
  struct Fence {
    int modelID = 0;
    Array<Piece> pieces;
    Array<int> inView;
  };

  using Lane = Array<Ptr<RaceChip>>;

  explicit RaceMap(int dataID);

  RallyData& GetRallyData() const;
  // Null outside the grid.
  Ptr<RaceChip> GetMapChip(int ax, int ay) const;
  Ptr<RaceChip> GetUnderChip(float x, float y) const;
  // The sprites of a RaceChipModel::Id.
  static Seb& GetSeb(int modelID);

  // race_course.cpp
  void CreateCourse(const RallyData& rally);

  void Frame() override {}
  int CheckRoute(const ChipBase&, int, int) const override { return ROUTE_CHECK_OK; }
  int AddRouteCost(const ChipBase&, int) const override { return 0; }
  int AddExRouteCost(const ChipBase&, int) const override { return 0; }
  bool SetDrawArea(int x, int y, int w, int h, int camX, int camY, int scale) override;
  void DrawOffScreen(Graphics& g, int viewX, int viewY, int viewW, int viewH, int ofX,
                     int ofY) override;
  void RegistZSort(int ofX, int ofY) override;
  int GetDepth(float x, float y) const override;

  // The start and the goal of the first lane.
  int startAX_ = -1;
  int startAY_ = -1;
  int goalAX_ = -1;
  int goalAY_ = -1;

  Array<Lane> courseList_;  // the cells of each lane that may hold a jump
  FixedArray<Fence, 2> net_;
  Fence signbords_;
  LightMap lightMap_;

 private:
  void CreateCells(int length);
  void Furnish(RaceChip& chip, const RallyData& rally);
  void FurnishLane(RaceChip& chip, const RallyData& rally);
  Point GetRowStart(RaceChip::RowType row) const;
  void SetSignboards();
  Array<Piece> SetNet(RaceChip::RowType row) const;
  void SetBigJumps(int count);
  void SetColorMap();

  void AddZsort(const RaceChip& chip, int ofX, int ofY) const;
  void AddRaceObjZSort(const Fence& fence, int ofX, int ofY) const;

  int dataID_;
  std::deque<RaceChip> mapchips_;  // row by row
};

}  // namespace game
