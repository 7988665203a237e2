// What the map puts into the depth-sorted display list, and the boxes that bound it.

#include "framework/graphics/packing/optimize_table.h"
#include "framework/io/property.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/land/develop_area.h"
#include "game/ids/interface/game.h"
#include "game/ids/scenery/lift.h"
#include "game/ids/scenery/wall.h"
#include "game/map/buildings/building.h"
#include "game/map/drawing/sprite_layers.h"
#include "game/map/lifts/lift_car.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/wall_frames.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/palette/build_command.h"
#include "game/screens/startup/my_config.h"

namespace game {
namespace {

// Layers of the building site's picture.
constexpr int SITE_DEPTH_LAYER = 1;
constexpr int SITE_WORKER_LAYER = 2;
constexpr int SITE_DEPTH_SIZE = 1;

// Rows of sky and foreground that the camera may see beyond the shown cells.
constexpr int VIEW_MARGIN_ROWS = 12;

// A cell, and where it is drawn in this frame.
struct Place {
  MapChip& chip;
  Point at;
};

bool IsGondolaNode(const MapChip& chip) {
  const Ptr<LiftNode> node = chip.GetLiftNode();
  return node && node->liftSet_->GetModel()->IsGondola();
}

// Takes the whole footprint, so that all layers of an object share one base depth.
int GetBackDepth(const BuildBase& object) {
  const Size size = object.GetSize();
  return Map::_getDepth(object.ax_, object.ay_, size.width, size.height);
}

// The first layer is the back of the object; the others sort among the people inside it.
void AddZsort(const Place& place, Seb& seb, int frame, int defDepth, Size cells) {
  if (frame == -1) return;

  const MapChip& chip = place.chip;
  const bool withoutChairs =
      IsGondolaNode(chip) && chip.GetLiftNode()->type_ == LiftNode::TYPE_START;
  const bool isEntrance =
      chip.GetBuilding() && chip.building_->GetModel()->type_ == ChipModel::TYPE_ENTRANCE;

  ForEachLayer(seb, frame, [&](const SpriteLayer& layer) {
    // Layers that aren't pictures, and pictures followed by MARKER_FLOOR, stay out of the
    // depth-sorted list; walls and obstacles apply the same test.
    if (!layer.IsPicture() || layer.IsFollowedBy(MARKER_FLOOR)) return;

    const int picture = layer.sprite.texId;
    if (withoutChairs && (picture == RESLIFT_IMG_CABIN || picture == RESLIFT_IMG_CABIN_U)) return;

    // Layer 0 sorts by GetDepthY(0), the rest by their bottom edge plus GetBuildInDepth.
    // Map::GetDepth adds the same term for a point, so the two can be compared.
    const int depthY = layer.index == 0 ? layer.GetDepthY(0)
                                        : layer.GetDepthY(layer.GetBottom()) +
                                              Map::GetBuildInDepth(cells.width, cells.height);
    // An entrance hands over its cell instead of its Seb, so whoever reads the entry must tell the
    // two apart.
    App().InsertGameObject({.type = GOBJTYPE_MAP_CHIP,
                            .depth = defDepth + chip.y_ + depthY,
                            .frame = frame,
                            .x = place.at.x,
                            .y = place.at.y,
                            .layer = layer.index,
                            .object = isEntrance ? DisplayObject(&chip) : DisplayObject(&seb),
                            .lamp = layer.IsFollowedBy(MARKER_LAMP),
                            .chip = &chip});
  });
}

// Back walls go behind what stands on their cell, and right door posts in front of the door.
int GetWallDepthOffset(int wallFrame) {
  const int frame = WallLayoutFrame(wallFrame);
  // The range tests lean on the order of the frame constants: one inserted between these bounds
  // becomes a back wall. The two terms of the result add up, so a back frame that is also a right
  // post gets both.
  const bool isBack = frame == WALL_UP || (frame >= WALL_LEFT && frame <= WALL_DOWN_RIGHT) ||
                      (frame >= JAMB_BACK_LEFT && frame <= JAMB_CORNER_RIGHT);
  const bool isRightJamb = frame == JAMB_FRONT_RIGHT || frame == JAMB_BACK_RIGHT;
  // The multiplication goes first, as 12 / 10 alone would be 1 in integers; a cell height of 20,
  // say, would give 24 + 2.
  return (isBack ? -1 : 0) + (isRightJamb ? Map::CHIP_H * 12 / 10 + 2 : 0);
}

void AddWallZsort(const Place& place, bool cutAway) {
  const MapChip& chip = place.chip;
  if (chip.wallFrame_ < 0) return;

  // Walls on a cell with an object start from that object's depth, so that they sort against its
  // whole footprint and not just against their own cell.
  const int backDepth =
      chip.building_ ? GetBackDepth(*chip.building_) : Map::_getDepth(chip.ax_, chip.ay_, 1, 1);
  const int depth = backDepth + GetWallDepthOffset(chip.wallFrame_) + chip.y_;

  const Seb& walls = *App().resWall_->seb[RESWALL_SEB_WALL];
  // Two successive wall frames share one picture frame: 6 and 7 both take frame 3. The undivided
  // number travels on in the entry.
  ForEachLayer(walls, chip.wallFrame_ / 2, [&](const SpriteLayer& layer) {
    if (!layer.IsPicture() || layer.IsFollowedBy(MARKER_FLOOR)) return;

    // The entry's seb tells the cut-away wall (0) from the full one (1), and chip is set only for
    // the outer wall texture.
    App().InsertGameObject({.type = GOBJTYPE_WALL,
                            .depth = depth + layer.GetDepthY(layer.GetBottom()),
                            .seb = cutAway ? 0 : 1,
                            .frame = chip.wallFrame_,
                            .x = place.at.x,
                            .y = place.at.y,
                            .layer = layer.index,
                            .chip = layer.sprite.texId == WALL_TEXTURE_OUTER ? &chip : nullptr});
  });
}

// Every cell of a building site has its own scaffold and worker.
void AddBuildingSite(const Place& place, const Building& building) {
  const ResourceManager& sprites = *App().resGame_;
  Seb& site = *sprites.seb[RESGAME_SEB_BUILD];
  const int stage = building.GetBuildFrame();
  const Size size = building.GetSize();
  const int depth = GetBackDepth(building) + Map::GetBuildInDepth(size.width, size.height);
  // The depth already holds the term for the building's real size, so the site's picture goes in
  // as a single cell.
  AddZsort(place, site, stage, depth, {SITE_DEPTH_SIZE, SITE_DEPTH_SIZE});

  const bool indoors = place.chip.baseType_ == MapChip::BASE_TYPE_HOTEL;
  // Odd stages take the Seb after the named one: stage 3 indoors gives RESGAME_SEB_WORKER_02 + 1.
  const int worker = (indoors ? RESGAME_SEB_WORKER_02 : RESGAME_SEB_WORKER_03) + stage % 2;
  // One layer of the stage says where the worker stands and another gives its depth, so every
  // stage of the site's Seb must have both.
  const SpriteRecord stand = *site.GetSprite(stage, SITE_WORKER_LAYER);
  App().InsertGameObject(
      {.type = GOBJTYPE_GAME,
       .depth = depth + place.chip.y_ + site.GetSprite(stage, SITE_DEPTH_LAYER)->transY,
       .seb = worker,
       .frame = Mod(building.buildTime_, sprites.seb[worker]->GetMaxFrame()),
       .x = place.at.x + stand.transX,
       .y = place.at.y + stand.transY,
       .chip = &place.chip});
}

void AddOwnPicture(const Place& place, const BuildBase& object) {
  if (const Shared<Seb> seb = object.GetSeb()) {
    AddZsort(place, *seb, object.GetFrame(), GetBackDepth(object), {object.width_, object.height_});
  }
}

void AddLiftNode(const Place& place, const LiftNode& node) {
  // A tower gets its picture and a separate head at GameObject::FRONT, and returns before any
  // cover is looked at.
  if (node.IsTower()) {
    AddOwnPicture(place, node);
    App().InsertGameObject({.type = GOBJTYPE_SHAFT_HEAD,
                            .depth = GameObject::FRONT,
                            .x = place.at.x,
                            .y = place.at.y,
                            .object = &node,
                            .chip = &place.chip});
    return;
  }

  // A gondola's station is all cover.
  if (!IsGondolaNode(place.chip)) AddOwnPicture(place, node);
  if (const int cover = node.GetCoverSeb(); cover >= 0 && !MyConfig::GONDOLACHECK) {
    AddZsort(place, *App().resLift_->seb[cover], 0, GetBackDepth(node),
             {node.width_, node.height_});
  }
}

// Where the visible pixels of a layer end, as far as its picture knows.
int GetVisibleBottom(const Seb& seb, const SpriteLayer& layer) {
  const SpriteRecord& sprite = layer.sprite;
  const OptimizeTable* table = seb.GetManager()->img[sprite.texId]->GetOptimizeTable();
  const Ptr<const OptimizeTable::Entry> entry =
      table ? table->Find({sprite.u, sprite.v, sprite.w, sprite.h}) : nullptr;
  // A picture without a table, an entry or pieces falls back on the bottom of the whole layer.
  if (!entry || entry->pieces.empty()) return layer.GetBottom();

  const OptimizeTable::Piece& piece = entry->pieces.front();
  // Only the first piece counts. A transY of -40, an offset of 10 and a height of 20 end at -10.
  return sprite.transY + piece.offset.y + piece.source.height;
}

void AddObstacle(const Place& place, const DevelopChip& obstacle) {
  const MapChip& chip = place.chip;
  Seb& seb = *obstacle.GetSeb();
  const int depth = Map::_getDepth(chip.ax_, chip.ay_, 1, 1) + chip.y_;

  ForEachLayer(seb, obstacle.frame_, [&](const SpriteLayer& layer) {
    if (!layer.IsPicture() || layer.IsFollowedBy(MARKER_FLOOR)) return;

    App().InsertGameObject({.type = GOBJTYPE_DEVELOP_CHIP,
                            .depth = depth + layer.GetDepthY(GetVisibleBottom(seb, layer)),
                            .frame = obstacle.frame_,
                            .x = place.at.x,
                            .y = place.at.y,
                            .layer = layer.index,
                            .object = &seb,
                            .chip = &chip});
  });
}

void AddCell(const Place& place, bool showWalls, bool cutAway) {
  MapChip& chip = place.chip;
  const Ptr<Building> building = chip.GetBuilding();
  // A site is added from every drawn cell it covers, and its walls go in even when showWalls is
  // false.
  if (building && !building->IsFinished()) {
    AddBuildingSite(place, *building);
    AddWallZsort(place, cutAway);
    return;
  }

  // Only the parent cell adds a finished building; otherwise its picture would be listed once for
  // each cell it covers.
  if (building && chip.IsBuildParent()) {
    AddOwnPicture(place, *building);
    building->RegistZSortObject(chip.x_, chip.y_, place.at.x, place.at.y, GetBackDepth(*building));
  } else if (chip.IsBuildParent()) {
    // A parent cell without a building must belong to a lift node, as the pointer is followed
    // without a test.
    const LiftNode& node = *chip.GetLiftNode();
    // Leaves the cell altogether, walls and obstacle included; RegistZSort passes over the cars of
    // the same lift.
    if (App().frmGame_->IsLiftUnderEdit(*node.liftSet_)) return;
    AddLiftNode(place, node);
  }

  if (showWalls) AddWallZsort(place, cutAway);
  if (const Ptr<DevelopChip> obstacle = chip.GetDevelopChip()) AddObstacle(place, *obstacle);
}

void AddCars(const Map& map, const LiftSet& lift, int ofX, int ofY) {
  for (const auto& car : lift.lift_) {
    const auto groundY = static_cast<float>(car->GetDepthY(false));
    // Here x and y carry only the offset, while the entries of cells include the cell's position,
    // so the car's own position has to come from the object.
    App().InsertGameObject({.type = GOBJTYPE_LIFT,
                            .depth = map.GetDepth(car->x_, groundY),
                            .x = ofX,
                            .y = ofY,
                            .object = car.get(),
                            .chip = map.GetUnderChip(car->x_, groundY)});
  }
}

Rect GetObjectBox(const MapChip& chip) {
  const Seb& seb = *chip.building_->GetSeb();
  const Rect bounds = seb.GetBoundingRect();
  const Rect box{chip.x_ + GetMirrorShift(seb) + bounds.x, chip.y_ + bounds.y, bounds.width,
                 bounds.height};

  // A tower's head overhangs its mast.
  const Ptr<LiftNode> node = chip.GetLiftNode();
  if (!node || !node->IsTower()) return box;
  // Doubles the box about its centre: x 10 and width 40 become -10 and 80, so the right edge moves
  // from 50 to 70.
  return {box.x - box.width / 2, box.y - box.height / 2, box.width * 2, box.height * 2};
}

Rect GetObstacleBox(const MapChip& chip, const DevelopChip& obstacle) {
  const Seb& seb = *obstacle.GetSeb();
  // A frame_ of -1 names no single frame, so the bounds of the whole Seb are taken.
  const Rect bounds =
      obstacle.frame_ == -1 ? seb.GetBoundingRect() : seb.GetBoundingRect(obstacle.frame_);
  return {chip.x_ + bounds.x, chip.y_ + bounds.y, bounds.width, bounds.height};
}

}  // namespace

bool MapChip::IsShow() const {
  if (baseType_ == BASE_TYPE_HOTEL || baseType_ == BASE_TYPE_PISTE) {
    return IsBuildParent() || wallFrame_ >= 0 || (baseType_ == BASE_TYPE_PISTE && !develop_);
  }

  const Ptr<Building> building = GetAnchoredBuilding();
  return building && building->GetModel()->type_ == ChipModel::TYPE_ENTRANCE;
}

Rect MapChip::GetBBox() const {
  Rect box{x_, y_ - Map::CHIP_H, Map::CHIP_W, 2 * Map::CHIP_H};
  if (building_) {
    box = GetObjectBox(*this);
  } else if (const Ptr<DevelopChip> obstacle = GetDevelopChip()) {
    box = GetObstacleBox(*this, *obstacle);
  }
  if (!IsWall()) return box;

  const int wallTop = ToInt(y_ - 1.5 * Map::CHIP_H);
  // The wall's box runs from 1.5 CHIP_H above y_ to 1.5 below it, and is merged with the object's
  // box rather than replacing it.
  return AppData::CompositeRect(box, {x_, wallTop, Map::CHIP_W, 3 * Map::CHIP_H});
}

void Map::UpdateMapChipView(bool force) {
  // The limits start inverted, so that the first cell included sets all four.
  int left = INT_MAX;
  int top = INT_MAX;
  int right = INT_MIN;
  int bottom = INT_MIN;
  const auto include = [&](const MapChip& chip, int leftReach, int rightReach, int bottomReach) {
    left = std::min(left, chip.x_ - leftReach);
    top = std::min(top, chip.y_ - CHIP_H);
    right = std::max(right, chip.x_ + rightReach);
    bottom = std::max(bottom, chip.y_ + bottomReach);
  };

  for (const MapChip& chip : mapchips_) {
    if (force || chip.IsShow()) include(chip, 0, CHIP_W / 2, 0);
  }
  for (const DevelopData& site : developData_) {
    const MapChip& chip = ChipAt(site.ax_, site.ay_);
    if (CheckDevelop(chip)) include(chip, CHIP_W, CHIP_W, CHIP_H);
  }

  viewX_ = mapBBoxX_ = bboxX_ = left;
  viewY_ = mapBBoxY_ = bboxY_ = top - VIEW_MARGIN_ROWS * CHIP_H;
  viewW_ = mapBBoxW_ = bboxW_ = right - left + 2 * CHIP_W;
  // The top has moved up by 12 rows, so the height needs 24 more to leave 12 below: 40 rows of
  // cells give a box of 64.
  viewH_ = mapBBoxH_ = bboxH_ = bottom - top + 2 * VIEW_MARGIN_ROWS * CHIP_H;
  InitDrawArea();
}

void Map::RegistZSort(int ofX, int ofY, Ptr<MapChip> cursor, Ptr<BuildCommand> command) {
  // With the cursor indoors the walls are cut away, so that the rooms can be seen.
  const bool cutAway = cursor && cursor->IsFloor();
  const bool showWalls = App().save_->ints[SAVEI_QUALITY] != QUALITY_LOW;

  for (const Point cell : drawChips_) {
    MapChip& chip = ChipAt(cell.x, cell.y);
    // The hop changes only where the cell is drawn. Depth is worked out from chip.y_, so a hopping
    // object keeps its place in the order.
    const int hop = command && command->CheckObject(chip) ? command->GetHop() : 0;
    AddCell({chip, {ofX + chip.x_, ofY + chip.y_ + hop}}, showWalls, cutAway);
  }

  for (const auto& lift : liftSet_) {
    if (!App().frmGame_->IsLiftUnderEdit(*lift)) AddCars(*this, *lift, ofX, ofY);
  }
}

int Map::GetDepth(float x, float y) const {
  const Point cell = GetCellLocation(x, y);
  Rect area{cell.x, cell.y, 1, 1};
  // A point inside a building takes the depth of the whole footprint, as the building's layers do,
  // so that y orders the two. The std::max keeps a size of 0 from reaching _getDepth.
  if (const Ptr<MapChip> chip = GetMapChip(cell.x, cell.y); chip && chip->building_) {
    const BuildBase& object = *chip->building_;
    area = {object.ax_, object.ay_, std::max(object.width_, 1), std::max(object.height_, 1)};
  }

  return _getDepth(area.x, area.y, area.width, area.height) +
         ToInt(static_cast<float>(GetBuildInDepth(area.width, area.height)) + y);
}

}  // namespace game
