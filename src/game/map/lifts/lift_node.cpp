/*
 * Turns a node's type, stand direction and lean into the model, animations and cable points that
 * its lift line needs. The type picks the branch in nearly every method, and IsReverse then picks
 * between the two picture sets of a station. Towers look the same in either direction and differ
 * by the lean in shaftDir_. Update advances the node's own counter, which GetFrame slows according
 * to the line's speed level. The cars' loop is built from the points of GetWirePos, so a change
 * there moves the cars too.
 */
#include "game/map/lifts/lift_node.h"

#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/ids/row_ids.h"
#include "game/ids/scenery/lift.h"
#include "game/map/drawing/sprite_layers.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/lifts/lift_set.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Where the four cable points begin in the marker animations.
constexpr int TOWER_FRONT_WIRE_LAYER = 1;
constexpr int TOWER_BACK_WIRE_LAYER = 5;
constexpr int STATION_WIRE_LAYER = 2;

const Shared<Seb>& GetLiftSeb(int index) {
  return App().resLift_->seb[index];
}

Point GetOffset(const Seb& seb, int frame, int layer) {
  const SpriteRecord sprite = *seb.GetSprite(frame, layer);
  return {sprite.transX, sprite.transY};
}

Point GetHeadMount() {
  return GetOffset(*GetLiftSeb(RESLIFT_SEB_SHAFT), 0, LiftNode::SHAFT_HEAD_LAYER);
}

// The head's picture holds the five leans side by side.
void DrawHead(Graphics& g, Point tower, int lean, int frame) {
  const Point at = tower + GetHeadMount();
  const Seb& head = *GetLiftSeb(RESLIFT_SEB_SHAFT_HEAD);

  ForEachLayer(head, Mod(frame, head.GetMaxFrame()), [&](const SpriteLayer& layer) {
    if (!layer.IsPicture()) return;
    const SpriteRecord& sprite = layer.sprite;
    // Each lean lies one sprite width further right: with a sprite 24 wide, lean 3 reads from u +
    // 72.
    g.DrawImage(App().resLift_->img[sprite.texId], at.x + sprite.transX, at.y + sprite.transY,
                sprite.u + sprite.w * lean, sprite.v, sprite.w, sprite.h);
  });
}

}  // namespace

LiftNode::LiftNode(MapChip& chip, LiftSet& liftSet) : BuildBase(&chip), liftSet_(&liftSet) {}

// The copy stands on the same map cell but takes its speed level and cover from newSet. It is not
// placed on the map here.
Shared<LiftNode> LiftNode::GetCopy(LiftSet& newSet) const {
  auto copy = MakeShared<LiftNode>(*parent_, newSet);
  copy->type_ = type_;
  copy->standDir_ = standDir_;
  copy->frame_ = frame_;
  copy->shaftDir_ = shaftDir_;
  return copy;
}

void LiftNode::SetArea(Map& map) {
  // A tower takes one cell whatever size its model gives.
  if (IsTower()) {
    BuildBase::SetArea(map, 1, 1, false);
  } else {
    BuildBase::SetArea(map, GetModel()->width_, GetModel()->height_, IsReverse());
  }
}

Ptr<ChipModel> LiftNode::GetModel() const {
  if (IsTower()) return App().chipModelList_[FACILITY_LIFT_TOWER];
  return App().chipModelList_[IsTypeEnd() ? FACILITY_LIFT_END : FACILITY_LIFT_START];
}

Shared<Seb> LiftNode::GetSeb() const {
  switch (type_) {
    case TYPE_START:
      return GetModel()->GetResource()->seb[IsReverse() ? RESLIFT_SEB_START_U : RESLIFT_SEB_START];
    case TYPE_SHAFT: return GetModel()->GetSeb(Lib::DIR_RIGHT);
    case TYPE_END: return GetModel()->GetSeb(standDir_);
    case TYPE_END_2: return GetLiftSeb(IsReverse() ? RESLIFT_SEB_END_2_U : RESLIFT_SEB_END_2);
    default: return nullptr;
  }
}

int LiftNode::GetFrame() const {
  // At speed level 0 the divisor is 5, so a counter of 12 shows picture 2 if there are that many.
  return Mod(Div(frame_, GetFrameDiv()), GetSeb()->GetMaxFrame());
}

int LiftNode::GetFrameDiv() const {
  // Runs from 5 at level 0 down to 1 at level 4, so a valid speed level never makes it zero.
  return LiftSet::SPEED_LIST.Length() - liftSet_->speedLevel_;
}

int LiftNode::GetMaxFrame() const {
  return GetSeb()->GetMaxFrame() * GetFrameDiv();
}

void LiftNode::Update() {
  // The limit shrinks when the line gets faster. With 4 pictures, a counter of 17 at level 0
  // becomes 18 mod 4 = 2 after a change to level 4.
  frame_ = Mod(frame_ + 1, GetMaxFrame());
}

// Null for a tower, which is why GetWirePos deals with towers before it calls this.
Shared<Seb> LiftNode::GetWirePath() const {
  switch (type_) {
    case TYPE_START:
      return GetLiftSeb(IsReverse() ? RESLIFT_SEB_START_WIRE_U : RESLIFT_SEB_START_WIRE);
    case TYPE_END: return GetLiftSeb(IsReverse() ? RESLIFT_SEB_END_WIRE_U : RESLIFT_SEB_END_WIRE);
    case TYPE_END_2:
      return GetLiftSeb(IsReverse() ? RESLIFT_SEB_END_2_WIRE_U : RESLIFT_SEB_END_2_WIRE);
    default: return nullptr;
  }
}

LiftNode::WirePoints LiftNode::GetWirePos(bool front, int ofx, int ofy) const {
  const Point base{x_ + ofx, y_ + ofy};
  WirePoints points;

  if (IsTower()) {
    const Seb& wires = *GetLiftSeb(RESLIFT_SEB_SHAFT_WIRE);
    const int firstLayer = front ? TOWER_FRONT_WIRE_LAYER : TOWER_BACK_WIRE_LAYER;
    for (int i = 0; i < points.Length(); i++) {
      // The lean serves as the frame number of the wire animation, so the cable points follow the
      // head as it tilts. Front points come from layers 1 to 4, back points from 5 to 8.
      points[i] = base + GetHeadMount() + GetOffset(wires, shaftDir_, firstLayer + i);
    }
    return points;
  }

  // A station has one set of points and gives it for both values of front.
  const Seb& path = *GetWirePath();
  for (int i = 0; i < points.Length(); i++) {
    points[i] = base + Point{GetMirrorShift(path), 0} + GetOffset(path, 0, STATION_WIRE_LAYER + i);
  }
  // Mirroring swaps the two cables, so the order is turned round to keep each index on the same
  // strand for the callers.
  if (path.IsFlipHorizontal()) std::ranges::reverse(points);
  return points;
}

int LiftNode::GetCoverSeb() const {
  return IsTower() ? -1 : liftSet_->GetModel()->GetCoverSeb(IsTypeEnd(), IsReverse());
}

void LiftNode::DrawShaftHead(Graphics& g, int px, int py) const {
  if (IsTower()) DrawHead(g, {px, py}, shaftDir_, GetFrame());
}

// For a head drawn without a node: the caller gives the lean, and the wheel stays on frame 0.
void LiftNode::DrawShaftHead(Graphics& g, int px, int py, int shaftDir) {
  DrawHead(g, {px, py}, shaftDir, 0);
}

}  // namespace game
