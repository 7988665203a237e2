#pragma once

#include "game/map/grid/chip_base.h"
#include "game/map/grid/light_map.h"

namespace game {

// One cell of the resort map.
class MapChip : public ChipExBase {
 public:
  static constexpr int BASE_TYPE_NONE = 0;
  static constexpr int BASE_TYPE_SIDE_WALK = 1;
  static constexpr int BASE_TYPE_HOTEL = 2;
  static constexpr int BASE_TYPE_PISTE = 3;
  static constexpr int BASE_TYPE_ROADWAY = 4;
  static constexpr int BASE_TYPE_CROSS_WALK = 5;
  static constexpr int BASE_TYPE_SUMMIT = 6;
  static constexpr int BASE_TYPE_ALWAYS_HARVEST = 7;

  // Answers of SearchSlopeDir besides a direction.
  static constexpr int SLOPE_DIR_NONE = -1;
  static constexpr int SLOPE_DIR_BOTH = -2;  // both of SLOPE_DIR
  static constexpr FixedArray<int, 2> SLOPE_DIR{grid::RIGHT, grid::DOWN};

  // What lies on a cell of land that still waits to be developed.
  struct DevelopMark {
    int area;      // row of the development area table
    int obstacle;  // row of the obstacle table; -1 once cleared
  };

  MapChip(Map& map, int ax, int ay);

  Point GetCellCenter() const;

  // Ground.
  Ptr<ChipModel> GetGroundModel() const;
  bool IsFloor() const;
  bool IsWall() const { return wallFrame_ != -1; }
  bool IsNullModel() const override { return false; }
  int GetCarpetID() const override;
  bool IsSlope() const override;
  bool IsSlopeEdge() const { return IsSlope() && groundFrame_ != -1; }
  // The downhill direction of a slope edge.
  int SearchSlopeDir() const;
  int GetElevation() const;
  int GetElevationRank() const;
  std::string GetElevationRankText() const;
  // The height in metres and its rank, for the player.
  std::string GetElevationCaption() const;
  // Free hotel land, on which a floor may be laid.
  bool CheckBuildFloor() const;

  // Development. The block's first column and row are -1 on developed land.
  Ptr<DevelopArea> GetDevelopArea() const;
  Ptr<DevelopChip> GetDevelopChip() const;
  int GetDevelopAx() const { return develop_ ? grid::BlockStart(ax_) : -1; }
  int GetDevelopAy() const { return develop_ ? grid::BlockStart(ay_) : -1; }

  // What stands here; each is null when the cell holds nothing or the other kind.
  Ptr<Building> GetBuilding() const;
  Ptr<LiftNode> GetLiftNode() const;
  Shared<Building> ShareBuilding() const;
  // The building whose anchor this cell is.
  Ptr<Building> GetAnchoredBuilding() const;
  // This is the anchor cell of what stands here.
  bool IsBuildParent() const;
  // The cell's column and row inside the footprint of what stands here.
  std::optional<Point> GetBuildAreaIndex() const;
  bool IsHarvestChip(bool hotel) const;
  Point GetVisitPos(int index) const;

  // Placing and removing. Both leave the map's derived information stale.
  // A dummy neither takes its footprint nor clears the model's new mark.
  void Build(int modelID, int8_t isBuild, int8_t dir, int lampColor, int exDir, bool dummy);
  // The player may remove what is here.
  bool IsDestruct() const;
  void Destruct();

  // Routes.
  void UpdateNeighborRouteCost(MapBase& map) override;
  // Whether a step may leave this cell in direction `dir`, towards `toMc`.
  bool CheckThisObj(int dir, const MapChip& toMc) const;
  // Whether a wall layout (wall frame / 2) closes a side.
  static bool CheckWall(int dir, int layout);
  bool IsWalkBaseType() const;

  // Drawing.
  bool IsShow() const override;
  Rect GetBBox() const override;
  void Draw(Graphics& /*g*/, int /*ofx*/, int /*ofy*/) override {}
  void DrawOffScreen(Graphics& g, int ofsX, int ofsY) override;
  // The floor layer of what is anchored here.
  void DrawUnder(Graphics& g, int ofsX, int ofsY);
  // Draws a layer (-1: all) as quads whose corners take the light of the neighbouring cells.
  // `img` replaces the sprite's own picture.
  void DrawMapChip(Graphics& g, int x, int y, const Seb& seb, int frame, int layer,
                   const Shared<Image>& img = nullptr) const;
  static void DrawMapChip(Graphics& g, const LightMap& lightMap, int ax, int ay, int x, int y,
                          const Seb& seb, int frame, int layer, const Shared<Image>& img = nullptr);
  const LightColor& GetLight() const override;

  // Reads base type, ground and frame from one tab-separated line.
  void UnPack(const std::string& line);
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;

  int baseType_ = BASE_TYPE_NONE;
  Ptr<Map> map_;
  Shared<BuildBase> building_;  // shared by every cell of the footprint
  int wallFrame_ = -1;          // two frames to a wall layout; -1 for no wall
  int hideID_ = -1;             // the hotel extension that will open this cell, or -1
  std::optional<DevelopMark> develop_;
  int lightArea_ = 0;        // 1 while the cell lies in the dark
  bool liftGround_ = false;  // levelled for a station or a facility, and so no slope
  bool roomDark_ = false;    // a room whose guests sleep, or a shop that has sold out
};

}  // namespace game
