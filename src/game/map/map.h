#pragma once

#include "game/map/drawing/score_effect.h"
#include "game/map/grid/light_map.h"
#include "game/map/grid/map_base.h"
#include "game/map/map_chip.h"
#include "game/map/pending_build.h"

namespace game {

// The resort: its cells, everything that stands on them, and what follows from that.
// The lists of buildings and the other derived figures describe the map as it was at the last
// UpdataMapInfo, which every change must end with.
class Map : public MapExBase {
 public:
  static constexpr int CHIP_W = 60;
  static constexpr int CHIP_H = 29;
  static constexpr int STEP_X = 30;
  static constexpr int STEP_Y = 15;

  // Values of pisteMap_. A crowded block holds PISTE_NODE_COST_START plus its cost.
  static constexpr int PISTE_NODE_PASS = 0;
  static constexpr int PISTE_NODE_NONE = 1;
  static constexpr int PISTE_NODE_COST_START = 2;

  static constexpr int ELEVATION_LV_0 = 0;
  static constexpr int ELEVATION_LV_1 = 1;
  static constexpr int ELEVATION_LV_2 = 2;
  static constexpr int ELEVATION_LV_MAX = 3;
  // Untranslated captions of the elevation ranks.
  static constexpr FixedArray<const char*, 4> ELEVATION_LIST{
      "初级", "<co=20,20,255>中级</co>", "<co=255,38,0>上级</co>",
      "<co=140,20,220>超</co><co=255,38,0>上级</co>"};

  // Stations at most this many cells apart link their lines.
  static constexpr int LIFT_LINK_LENGTH = 5;

  using ScoreEffect = game::ScoreEffect;

  // A block of land that waits to be developed.
  struct DevelopData {
    Ptr<DevelopArea> GetModel() const;
    void Save(OutputStream& os) const;
    void Load(InputStream& is);

    int ax_ = 0;  // its first column and row
    int ay_ = 0;
    int modelID_ = 0;
    int8_t open_ = 1;  // 0: the site does not mark its cells
  };

  struct RunningCost {
    int total = 0;
    int lifts = 0;
    int facilities = 0;
    int foods = 0;
  };

  Map();
  ~Map() override;

  // Creation and saving (map_file.cpp, map_save.cpp).
  // Builds a new resort from the named entry of the map archive.
  static std::unique_ptr<Map> CreateMap(const std::string& path);
  // The same from the text of a map file.
  static std::unique_ptr<Map> Parse(const std::string& text);
  // Replaces the grid by empty cells.
  void CreateCells(int columns, int rows);
  void Save(OutputStream& os) const;
  void Load(InputStream& is);
  // Turns the saved guest numbers into guests, once the actors are loaded.
  void LoadFinal();

  // Cells and queries (map.cpp).
  // Both are null outside the grid.
  Ptr<MapChip> GetMapChip(int ax, int ay) const {
    return static_cast<MapChip*>(GetAryBaseChip(ax, ay).get());
  }
  Ptr<MapChip> GetUnderChip(float x, float y) const;
  // Throws IndexOutOfRangeException outside the grid.
  MapChip& ChipAt(int ax, int ay) const;
  // The cells of the area that lie on the grid, row by row.
  ChipList GetChips(const Rect& area) const;

  // Where to stand beside the nearest piste or hotel entrance; nothing when there is none.
  std::optional<Point> GetNearEntrance(float x, float y, bool piste) const;
  // The doorway cell of the nearest hotel (inDoor) or piste entrance; null when there is none.
  Ptr<MapChip> GetNearEntrance(int ax, int ay, bool inDoor) const;

  int GetPisteEnd() const { return STEP_Y * (pisteEndX_ + pisteEndY_); }
  // How many pixels a point lies above the piste end.
  int GetElevation(float y) const;
  int GetElevationRank(float y) const;
  std::string GetElevationRankText(float y) const;

  const BuildingList& GetRoomBuild(int type) const { return hotelBuildTypes_[type]; }
  // The cell at which buses heading in `dir` enter or leave the map.
  Point GetBusPos(int dir, bool start) const;
  // Has one of the lobbies take a telephone call.
  void CallLobby();

  // Development sites (map_development.cpp).
  Ptr<const DevelopData> GetDevelopData(const MapChip& chip) const;
  void RemoveDevelopData(MapChip& chip);
  void SetDevelopAreaInfo();
  // The cell's block borders developed land.
  bool CheckDevelop(const MapChip& chip) const;
  int GetDevelopRatio() const { return developRatio_; }

  // The play area: blocks from which the piste end can be reached downhill (play_area.cpp).
  void UpdateDevelopNodeMap();
  int GetPisteBlockCost(int blockX, int blockY) const;
  Point GetPlayAreaCellLocation(float x, float y) const;
  bool CheckPlayArea(float x, float y) const;
  bool CheckPlayAreaAry(int ix, int iy) const;
  int GetPlayAreaState(int ix, int iy) const;
  Point GetPlayAreaCellCenter(int xi, int yi) const;

  // Route rules (route_costs.cpp).
  int CheckRoute(const ChipBase& chip, int angle, int c3Type) const override;
  int AddRouteCost(const ChipBase& chip, int angle) const override;
  int AddExRouteCost(const ChipBase& chip, int angle) const override;

  // Placement checks (placement.cpp). (pax, pay) is the anchor cell.
  static Rect GetFootprint(const ChipModel& model, int pax, int pay, int dir);
  bool CheckBuild(const ChipModel& model, int pax, int pay, int dir) const;
  bool CheckBuildLift(const ChipModel& model, int pax, int pay) const;
  // What CheckBuildLift weighs for a lift's piece at (pax, pay), and what refuses it there.
  LiftSite GetLiftSite(const ChipModel& model, int pax, int pay) const;
  // The anchors of what the placement would cover.
  ChipList BuildArea(const ChipModel& model, int pax, int pay, int dir) const;
  // The anchors that the placement would leave without a way out, its own included.
  // `repChip` is a cell of the building being moved.
  ChipList GetNoWayChips(const ChipModel& model, int pax, int pay, int dir,
                         Ptr<MapChip> repChip) const;
  ChipList GetEntranceBuildPos(const ChipModel& model, int angle) const;
  // Blocks the cells of a hotel facility that cannot reach both entrances; true if any can.
  bool CheckWay(Building& build);
  void SetBuildOkArea(const BuildChipInfo& info);
  void SetFloorOkArea();
  void SetLiftOkArea(const BuildLiftInfo& info);
  void ClearBuildAreaInfo() { noBuildArea_.clear(); }
  bool IsNoBuildArea(const MapChip& chip) const;

  // Derived information (map_info.cpp, auto_tiles.cpp, map_links.cpp).
  void UpdataMapInfo() override;
  void SetLiftUnderGround(int pax, int pay, int modelW, int modelH);
  void AdjustWall();
  void AdjustShaftHead();
  void SetBuildCombo(Building& build);
  // The lines that carry on from the top of `set`, and those that lead to its foot.
  FixedArray<Array<Ptr<LiftSet>>, 2> GetLiftLink(const LiftSet& set) const;
  // The lines with an end (or else start) station within linking reach of a footprint.
  Array<Ptr<LiftSet>> GetLiftsNear(const Rect& footprint, bool endStations) const;
  int GetLiftMood() const;

  // Time (map_frame.cpp).
  void Frame() override;
  // Adds one hour to liftRunningCost_.
  void UpdateLiftRunningCost();
  // The month's costs; starts the next month's sums.
  RunningCost GetRunningCost();

  // The display list (drawing/map_display_list.cpp).
  void UpdateMapChipView(bool force) override;
  void RegistZSort(int /*ofX*/, int /*ofY*/) override {}
  void RegistZSort(int ofX, int ofY, Ptr<MapChip> cursor, Ptr<BuildCommand> command);
  int GetDepth(float x, float y) const override;
  // The depth of the back corner of a footprint.
  static int _getDepth(int ax, int ay, int width, int height) {
    return CHIP_H * (ax + ay - width - height + 2);
  }
  // What lifts things inside a footprint in front of its back walls.
  static int GetBuildInDepth(int w, int h) { return (w - 1) * CHIP_H + (h - 1) * CHIP_H / 4; }

  // The static layer and its light (drawing/static_layer.cpp, drawing/color_map.cpp).
  void DrawOffScreen(Graphics& g, int viewX, int viewY, int viewW, int viewH, int ofX,
                     int ofY) override;
  void SetColorMap(int timezone);
  // How far the lamps' light takes a cell out of the night's dark: 0 in the plain dark, rising to
  // 1 at the strength from which the cell counts as lit.
  float GetLampShare(const MapChip& chip) const;
  // The tint of the map's side faces (alpha) or the colour of the sky behind it.
  int GetTimeZoneColor(bool alpha) const;

  // Score reports (drawing/score_effect.cpp). A change goes between the first two.
  void SaveOldScore();
  void CreateScoreEffect();
  void ProScoreEffect();
  void DrawBackScoreEffect(Graphics& g, int ofsX, int ofsY) const;

  // What is saved.
  std::vector<MapChip> mapchips_;  // row by row; see ChipAt
  Array<Shared<LiftSet>> liftSet_;
  Array<DevelopData> developData_;
  int developMaxNum_ = 0;  // sites that the map began with
  int pisteEndX_ = 0;      // the lowest cell of the slopes
  int pisteEndY_ = 0;
  int liftRunningCost_ = 0;  // since the last monthly statement

  // Buildings by kind; finished ones only unless said otherwise.
  BuildingList entrance_;
  BuildingList entranceHotel_;
  BuildingList entarncePiste_;
  BuildingList hotelBuild_;
  BuildingList pisteBuild_;
  BuildingList breakPoint_;  // rest points on the piste
  Array<BuildingList> hotelBuildTypes_;
  Array<BuildingList> hotelHealTypes_;  // rest, food, drink
  BuildingList buildPos_;               // under construction
  BuildingList buildAll_;               // every facility, finished or not
  BuildingList comboBuilds_;            // every hotel facility, finished or not

  int popular_ = 0;       // of the hotel
  int mood_ = 0;          // of the piste
  int developRatio_ = 0;  // percent; written by the resort state
  int elevationMax_ = 0;

  Array<ChipList> appearPos_;  // stretches of pavement at the border, where walkers come and go
  FixedArray<FixedArray<Point, 2>, 2> busAppearPos_{};  // [lane][start, end]; lane 0 heads left
  FixedArray<Point, 2> busStop_{};                      // per lane

  Array<Array<int>> pisteMap_;  // [block row][block column]
  LightMap lightMap_;

  ChipList buildOkPos_;                // where the pending placement may go
  Array<Array<uint8_t>> noBuildArea_;  // cells shown as closed to it; empty for no marking

  int oldPopular_ = 0;
  int oldMood_ = 0;
  Array<ScoreEffect> scoreEffect_;

 protected:
  int GetWalkDrop(Point cell) const override;

 private:
  void CollectBuildings();
  void MarkPeople();
  void MoveEntranceDoors();

  std::vector<uint8_t> humanMap_;  // cells on which somebody stands in this step, row by row
  BuildingList animatedBuilds_;
  BuildingList loadFinalBuild_;
};

}  // namespace game
