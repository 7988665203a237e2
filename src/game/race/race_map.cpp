/*
 * Draws a race course and finds the cell and depth of a point on it. The ground is painted by
 * DrawOffScreen, while whatever stands on it is queued by RegistZSort, layer by layer, to be
 * sorted by depth with other game objects. SetDrawArea has to come before RegistZSort, since it
 * refreshes the lists of visible fence pieces that are queued. Sprites come from the art that
 * RaceForm loads, so drawing works only while that is held.
 */
#include "game/race/race_map.h"

#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/map/drawing/sprite_layers.h"
#include "game/map/map_chip.h"

namespace game {
namespace {

// Cells on the same diagonal share a depth, and a step along either axis adds 29. Cell (3, 4)
// gives 29 * 7 = 203.
int GetCellDepth(Point cell) {
  return RaceMap::CHIP_H * (cell.x + cell.y);
}

// Rectangles that only touch count as overlapping, so a piece right at the edge of the view is
// kept.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
         b.y <= a.y + a.height;
}

void FindPiecesInView(RaceMap::Fence& fence, const Rect& view) {
  fence.inView.clear();
  // Leaving here also avoids looking up the sprites of a fence that was never given a model.
  if (fence.pieces.empty()) return;

  const Rect bounds = RaceMap::GetSeb(fence.modelID).GetBoundingRect();
  for (int index = 0; index < fence.pieces.Length(); index++) {
    const RaceMap::Piece& piece = fence.pieces[index];
    if (Overlap({bounds.x + piece.x, bounds.y + piece.y, bounds.width, bounds.height}, view)) {
      fence.inView.push_back(index);
    }
  }
}

}  // namespace

RaceChip::RaceChip(const RaceMap& map, int ax, int ay)
    : ChipExBase(ax, ay, map.GetIsometric(ax, ay)), map_(map) {}

Ptr<RaceChipModel> RaceChip::GetModel() const {
  return modelID_ == NO_MODEL ? nullptr : App().raceChipList_[modelID_].get();
}

Rect RaceChip::GetBBox() const {
  // An empty cell has no sprite to measure, so it gets a box of 60 by 58 that starts one chip
  // height above its position.
  if (modelID_ == NO_MODEL) return {x_, y_ - RaceMap::CHIP_H, RaceMap::CHIP_W, 2 * RaceMap::CHIP_H};

  const Rect bounds = RaceMap::GetSeb(modelID_).GetBoundingRect();
  return {x_ + bounds.x, y_ + bounds.y, bounds.width, bounds.height};
}

// The inside of a slope has frame -1, which stands for the last one.
void RaceChip::DrawOffScreen(Graphics& g, int ofsX, int ofsY) {
  const Seb& ground = RaceMap::GetSeb(groundID_);
  // Adding the frame count first keeps the number from being negative. With four frames, -1
  // becomes Mod(3, 4) = 3, and 2 stays Mod(6, 4) = 2.
  const int frame = Mod(groundFrame_ + ground.GetMaxFrame(), ground.GetMaxFrame());
  MapChip::DrawMapChip(g, map_.lightMap_, ax_, ay_, ofsX + x_, ofsY + y_, ground, frame,
                       Seb::ALL_LAYERS);
}

bool RaceChip::IsSlope() const {
  return groundID_ == RaceChipModel::ID_SLOPE;
}

const LightColor& RaceChip::GetLight() const {
  // The light map is indexed by row first, then by column.
  return map_.lightMap_[ay_][ax_];
}

RaceMap::RaceMap(int dataID) : MapExBase(CHIP_W, CHIP_H, STEP_X, STEP_Y), dataID_(dataID) {}

RallyData& RaceMap::GetRallyData() const {
  return *App().rallyDataList_[dataID_];
}

Ptr<RaceChip> RaceMap::GetMapChip(int ax, int ay) const {
  // The cast is not checked, so the grid must hold nothing but RaceChips.
  return static_cast<RaceChip*>(GetAryBaseChip(ax, ay).get());
}

Ptr<RaceChip> RaceMap::GetUnderChip(float x, float y) const {
  const Point cell = GetCellLocation(x, y);
  return GetMapChip(cell.x, cell.y);
}

// Goes from the model to its sprite number and from there to the loaded art. Neither step is
// checked: NO_MODEL must not be passed, nor may this be called after RaceForm::Finish.
Seb& RaceMap::GetSeb(int modelID) {
  return *App().resRace_->seb[App().raceChipList_[modelID]->seb_];
}

bool RaceMap::SetDrawArea(int x, int y, int w, int h, int camX, int camY, int scale) {
  // When the base refuses the area, the inView lists stay as they were.
  if (!MapBase::SetDrawArea(x, y, w, h, camX, camY, scale)) return false;

  // Adding the camera turns the screen area into course pixels, in which the pieces are placed.
  const Rect view{x + camX, y + camY, w, h};
  for (Fence& net : net_) FindPiecesInView(net, view);
  FindPiecesInView(signbords_, view);
  return true;
}

void RaceMap::DrawOffScreen(Graphics& g, int /*viewX*/, int /*viewY*/, int /*viewW*/, int /*viewH*/,
                            int ofX, int ofY) {
  // The view is ignored and the whole course is painted.
  for (RaceChip& chip : mapchips_) chip.DrawOffScreen(g, ofX, ofY);
}

int RaceMap::GetDepth(float x, float y) const {
  // A point at y 100 in cell (3, 4) has depth 100 + 203 = 303.
  return ToInt(y) + GetCellDepth(GetCellLocation(x, y));
}

void RaceMap::RegistZSort(int ofX, int ofY) {
  for (const Point cell : drawChips_) {
    const RaceChip& chip = *GetMapChip(cell.x, cell.y);
    if (chip.modelID_ != RaceChip::NO_MODEL) AddZsort(chip, ofX, ofY);
  }
  for (const Fence& net : net_) AddRaceObjZSort(net, ofX, ofY);
  AddRaceObjZSort(signbords_, ofX, ofY);
}

void RaceMap::AddZsort(const RaceChip& chip, int ofX, int ofY) const {
  Seb& seb = GetSeb(chip.modelID_);
  ForEachLayer(seb, chip.frame_, [&](const SpriteLayer& layer) {
    if (!layer.IsPicture() || layer.IsFollowedBy(MARKER_FLOOR)) return;

    // Layers are queued one by one so that something can be sorted between two of them. The entry
    // points at the chip and its sprites, which must outlive it.
    App().InsertGameObject(
        {.type = GOBJTYPE_MAP_CHIP,
         .depth = GetCellDepth({chip.ax_, chip.ay_}) + chip.y_ + layer.GetDepthY(layer.GetBottom()),
         .frame = chip.frame_,
         .x = ofX + chip.x_,
         .y = ofY + chip.y_,
         .layer = layer.index,
         .object = &seb,
         .chip = &chip});
  });
}

void RaceMap::AddRaceObjZSort(const Fence& fence, int ofX, int ofY) const {
  for (const int index : fence.inView) {
    const Piece& piece = fence.pieces[index];
    Seb& seb = GetSeb(fence.modelID);
    ForEachLayer(seb, piece.frame, [&](const SpriteLayer& layer) {
      if (!layer.IsPicture()) return;

      // Unlike a cell's model, a piece is sorted by the cell under the foot of the layer, not by
      // the one it was placed in. The chip is null when the piece stands outside the grid.
      App().InsertGameObject(
          {.type = GOBJTYPE_MAP_CHIP,
           .depth = GetDepth(piece.x + layer.sprite.transX, piece.y + layer.GetBottom()),
           .frame = piece.frame,
           .x = ofX + piece.x,
           .y = ofY + piece.y,
           .layer = layer.index,
           .object = &seb,
           .chip = GetUnderChip(piece.x, piece.y).get()});
    });
  }
}

}  // namespace game
