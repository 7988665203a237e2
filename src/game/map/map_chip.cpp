/*
 * Answers questions about one map cell by combining its own fields with the shared tables in App()
 * and with the object that stands on it. That object is either a building or a lift node, held in
 * building_ and told apart by AsBuilding and AsLiftNode. Build always runs Destruct first, so a
 * cell lets go of its old object before it takes another. Save and Load carry the terrain, the
 * development mark and hideID_ in one fixed order, and leave building_ and wallFrame_ alone.
 */
#include "game/map/map_chip.h"

#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/land/develop_area.h"
#include "game/ids/row_ids.h"
#include "game/map/buildings/building.h"
#include "game/map/files/record_io.h"
#include "game/map/lifts/lift_node.h"
#include "game/map/map.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {
namespace {

// The downhill direction of each picture of a slope's edge.
constexpr int NONE = MapChip::SLOPE_DIR_NONE;
// Indexed by groundFrame_, so a slope edge must have a frame from 0 to 11: frame 3 answers RIGHT,
// frame 7 answers SLOPE_DIR_BOTH.
constexpr FixedArray<int, 12> SLOPE_DIR_TABLE{
    NONE, NONE, grid::DOWN, grid::RIGHT, grid::RIGHT, grid::DOWN, NONE, MapChip::SLOPE_DIR_BOTH,
    NONE, NONE, NONE,       NONE};

}  // namespace

MapChip::MapChip(Map& map, int ax, int ay)
    : ChipExBase(ax, ay, map.GetIsometric(ax, ay)), map_(&map) {}

Point MapChip::GetCellCenter() const {
  return {x_ + Map::STEP_X, y_ + Map::STEP_Y};
}

Ptr<ChipModel> MapChip::GetGroundModel() const {
  return groundID_ < 0 ? nullptr : App().chipModelList_[groundID_].get();
}

bool MapChip::IsFloor() const {
  return groundID_ >= 0 && GetGroundModel()->type_ == ChipModel::TYPE_FLOOR;
}

// The empty floor is a floor but no carpet, so it answers -1; IsDestruct relies on this to find
// nothing to remove there.
int MapChip::GetCarpetID() const {
  return IsFloor() && groundID_ != ChipModel::EMPTY_FLOOR_ID ? groundID_ : -1;
}

// Levelling leaves groundID_ as it is, so the slope returns once liftGround_ is cleared.
bool MapChip::IsSlope() const {
  return !liftGround_ && groundID_ == FACILITY_SLOPE;
}

int MapChip::SearchSlopeDir() const {
  return IsSlopeEdge() ? SLOPE_DIR_TABLE[groundFrame_] : SLOPE_DIR_NONE;
}

// y_ grows downhill. With the piste end at 500, a cell at 380 is 120 high, and a cell beyond the
// end is 0.
int MapChip::GetElevation() const {
  return std::max(0, map_->GetPisteEnd() - y_);
}

int MapChip::GetElevationRank() const {
  return map_->GetElevationRank(static_cast<float>(y_));
}

std::string MapChip::GetElevationRankText() const {
  return map_->GetElevationRankText(static_cast<float>(y_));
}

std::string MapChip::GetElevationCaption() const {
  return LT("标高 <0>m <1>", AppData::CommaSeparate(GetElevation()), GetElevationRankText());
}

bool MapChip::CheckBuildFloor() const {
  return baseType_ == BASE_TYPE_HOTEL && hideID_ == -1 && !develop_;
}

Ptr<DevelopArea> MapChip::GetDevelopArea() const {
  return develop_ ? App().developArea_[develop_->area].get() : nullptr;
}

Ptr<DevelopChip> MapChip::GetDevelopChip() const {
  if (!develop_ || develop_->obstacle < 0) return nullptr;
  return App().developChip_[develop_->obstacle];
}

Ptr<Building> MapChip::GetBuilding() const {
  return building_ ? building_->AsBuilding() : nullptr;
}

Ptr<LiftNode> MapChip::GetLiftNode() const {
  return building_ ? building_->AsLiftNode() : nullptr;
}

// The test comes first because building_ may hold a lift node, for which the cast would be wrong.
Shared<Building> MapChip::ShareBuilding() const {
  if (!GetBuilding()) return nullptr;
  return std::static_pointer_cast<Building>(building_);
}

Ptr<Building> MapChip::GetAnchoredBuilding() const {
  return IsBuildParent() ? building_->AsBuilding() : nullptr;
}

// All cells of a footprint share one object but only its parent_ passes, so a loop over the map
// that asks this meets each object once.
bool MapChip::IsBuildParent() const {
  return building_ && building_->parent_ == this;
}

std::optional<Point> MapChip::GetBuildAreaIndex() const {
  if (!building_) return std::nullopt;

  const Rect area = building_->GetAryArea();
  if (!grid::Contains(area, ax_, ay_)) return std::nullopt;
  return Point{ax_ - area.x, ay_ - area.y};
}

bool MapChip::IsHarvestChip(bool hotel) const {
  const Ptr<Building> building = GetBuilding();
  return building && building->GetModel()->IsPisteHarvestChip(hotel);
}

Point MapChip::GetVisitPos(int index) const {
  const Ptr<Building> building = GetBuilding();
  return building ? building->GetVisitPos(index) : GetCellCenter();
}

// For a lift model this only empties the cell, since the return comes after Destruct.
void MapChip::Build(int modelID, int8_t isBuild, int8_t dir, int lampColor, int exDir, bool dummy) {
  ChipModel& model = *App().chipModelList_[modelID];
  if (!dummy) model.ClearNewMark();

  // Must come before the new building is stored, because it ends by setting building_ to null.
  Destruct();
  // Stations and towers are placed by their lines.
  if (model.type_ == ChipModel::TYPE_LIFT) return;

  const auto building = MakeShared<Building>(*this, modelID, 0, dir, isBuild, exDir);
  building_ = building;
  if (!dummy) building->SetArea(*map_);
  building->lampColor_ = lampColor;
}

bool MapChip::IsDestruct() const {
  if ((baseType_ != BASE_TYPE_HOTEL && baseType_ != BASE_TYPE_PISTE) || hideID_ != -1) return false;
  if (const Ptr<Building> building = GetBuilding()) return !building->GetModel()->IsFixed();
  return GetLiftNode() || GetCarpetID() != -1;
}

void MapChip::Destruct() {
  // The local copy keeps the object alive until Dispose returns, even if the cells drop their
  // references meanwhile.
  if (const Shared<BuildBase> leaving = building_) leaving->Dispose();
  building_ = nullptr;
}

const LightColor& MapChip::GetLight() const {
  return map_->lightMap_[ay_][ax_];
}

void MapChip::UnPack(const std::string& line) {
  StringArrayStream fields(line);
  baseType_ = fields.GetInt();
  groundID_ = fields.GetInt();
  groundFrame_ = fields.GetInt();
}

void MapChip::Save(OutputStream& os) const {
  StreamUtil::WriteInt(os, baseType_);
  StreamUtil::WriteInt(os, groundID_);
  StreamUtil::WriteInt(os, groundFrame_);
  if (develop_) {
    Lib::WriteIntArray(os, FixedArray{develop_->area, develop_->obstacle});
  } else {
    // Land without a mark still writes an array, so that Load finds hideID_ in its place.
    Lib::WriteNullArray(os);
  }
  StreamUtil::WriteInt(os, hideID_);
}

void MapChip::Load(InputStream& is) {
  baseType_ = StreamUtil::ReadInt(is);
  groundID_ = StreamUtil::ReadInt(is);
  groundFrame_ = StreamUtil::ReadInt(is);
  const Array<int> develop = Lib::ReadIntArray(is);
  // Read before the early return below, or the next reader would start at the wrong field.
  hideID_ = StreamUtil::ReadInt(is);

  if (groundID_ >= 0) record::CheckRow(App().chipModelList_, groundID_);
  develop_.reset();
  if (develop.empty()) return;

  develop_ = {record::CheckRow(App().developArea_, develop[0]), develop[1]};
  // A negative obstacle means cleared land and has no row to check.
  if (develop[1] >= 0) record::CheckRow(App().developChip_, develop[1]);
}

}  // namespace game
