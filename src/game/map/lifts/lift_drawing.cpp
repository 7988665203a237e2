// Cables, station roofs, and the cars with their riders and shadows.

#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/ids/scenery/lift.h"
#include "game/map/drawing/sprite_layers.h"
#include "game/map/lifts/lift_car.h"
#include "game/map/lifts/lift_model.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/palette/build_command.h"
#include "game/screens/startup/my_config.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int DARK_STRAND = OpaqueColor(0, 0, 0);
constexpr int LIGHT_STRAND = OpaqueColor(162, 162, 162);

// Heights above the ground, as shares of a tower's.
constexpr float LOWEST_HEIGHT = 0.4f;
constexpr float END_STATION_HEIGHT = 0.6f;
constexpr float END_APPROACH_HEIGHT = 0.7f;

// A car that climbs out of a station is sorted this far forward at first, to clear its roof.
constexpr float CLIMB_DEPTH = 30;

// The roof is drawn again over the cables that run under it.
void DrawRoof(Graphics& g, const LiftNode& station, int ofsX, int ofsY) {
  const int cover = station.GetCoverSeb();
  if (cover < 0) return;

  int tint = station.parent_->GetLight().ToArgb();
  // While the build bar picks out this line, its roof pulses in grey and hops instead of taking
  // the light of its cell.
  if (const Ptr<BuildCommand> bar = App().frmGame_->buildCommand_;
      bar && bar->CheckObject(*station.parent_)) {
    tint = OpaqueColor(bar->GetPulse(), bar->GetPulse(), bar->GetPulse());
    ofsY += bar->GetHop();
  }

  const Seb& seb = *App().resLift_->seb[cover];
  const BlendModeScope light(g, Graphics::BLEND_LIGHT, tint);
  seb.DrawFrame(g, ofsX + station.x_ + GetMirrorShift(seb), ofsY + station.y_, 0,
                seb.GetLayersNum() - 2);
}

// A cable takes the light of the cell that it leaves, so that it darkens at dusk and at night
// like everything under it.
int LitStrand(int color, const LightColor& light) {
  const auto channel = [&](int shift, float share) {
    // The shift binds before the mask. A channel of 162 at a share of 0.5 gives 81; at a share of
    // 2 it would be 324 and stops at 255.
    return std::clamp(ToInt(static_cast<float>(color >> shift & 0xFF) * share), 0, 255);
  };
  return OpaqueColor(channel(16, light.r), channel(8, light.g), channel(0, light.b));
}

}  // namespace

void LiftSet::DrawWire(Graphics& g, int ofsX, int ofsY) const {
  for (int i = 1; i < node_.Length(); i++) {
    const LiftNode::WirePoints from = node_[i - 1]->GetWirePos(true, ofsX, ofsY);
    const LiftNode::WirePoints to = node_[i]->GetWirePos(false, ofsX, ofsY);
    const LightColor light =
        node_[i - 1]->parent_ ? node_[i - 1]->parent_->GetLight() : LightColor{};

    for (int strand = 0; strand < from.Length(); strand++) {
      // Strands are joined by index, so both nodes must list them in the same order.
      g.SetColor(LitStrand(strand % 2 == 0 ? DARK_STRAND : LIGHT_STRAND, light));
      g.DrawLine(from[strand].x, from[strand].y, to[strand].x, to[strand].y);
    }
  }
}

// Belongs after DrawWire, since cables drawn later would lie over the roofs.
void LiftSet::DrawCover(Graphics& g, int ofsX, int ofsY) const {
  if (MyConfig::GONDOLACHECK) return;
  for (const auto& node : node_) DrawRoof(g, *node, ofsX, ofsY);
}

// Between two towers the car keeps its full height, and within a station a fixed one. Leaving a
// station for a tower it rises with its progress; running into one it sinks the same way, but not
// below 0.7 at an end station. With a min of 0.4, a quarter of the way up to a tower gives 0.25,
// raised to 0.4, and three quarters gives 0.75.
float LiftCar::GetHeightRatio(float min) const {
  const int from = parent_->liftRoot_[index_].nodeType;
  const int to = GetNextRoot().nodeType;

  float height = 1;
  if (from == to) {
    if (to == LiftNode::TYPE_END) height = END_STATION_HEIGHT;
    if (to == LiftNode::TYPE_START) height = min;
  } else if (to == LiftNode::TYPE_SHAFT) {
    height = GetNextRootRatio();
  } else {
    height = std::max(1 - GetNextRootRatio(), to == LiftNode::TYPE_END ? END_APPROACH_HEIGHT : 0);
  }
  return std::max(height, min);
}

// Sorts the car by a point below it, not by its place on the wire. With a tower of 100, a car of
// 40 and a transY of 0 the full drop is 60, so at a height ratio of 0.5 the result is y_ + 30.
int LiftCar::GetDepthY(bool shadow) const {
  const auto& sprites = App().resLift_->seb;
  const int towerHeight = sprites[RESLIFT_SEB_SHAFT]->GetSprite(0, 0)->h;
  const int fullDrop =
      sprites[GetSebID()]->GetSprite(dir_, 0)->transY + towerHeight - parent_->GetModel()->height_;
  int drop = ToInt(GetHeightRatio(LOWEST_HEIGHT) * static_cast<float>(fullDrop));

  const bool climbing = parent_->liftRoot_[index_].nodeType != LiftNode::TYPE_SHAFT &&
                        GetNextRoot().nodeType == LiftNode::TYPE_SHAFT;
  // The extra fades with the climb, from 30 at the station to 15 halfway and 0 at the tower, so
  // that the order does not jump there.
  if (!shadow && climbing) drop += ToInt((1 - GetNextRootRatio()) * CLIMB_DEPTH);
  return ToInt(y_ + static_cast<float>(drop));
}

void LiftCar::Draw(Graphics& g, float ofx, float ofy) {
  const bool inStation = parent_->liftRoot_[index_].nodeType != LiftNode::TYPE_SHAFT &&
                         GetNextRoot().nodeType != LiftNode::TYPE_SHAFT;
  // Inside a station a cabin is left out together with its shadow; the other types are still
  // drawn.
  if (inStation && parent_->GetModel()->IsGondola()) return;

  const Point at{ToInt(ofx + x_), ToInt(ofy + y_)};
  if (humans_.empty()) {
    App().resLift_->DrawSeb(g, at.x, at.y, GetSebID(), dir_);
  } else {
    DrawRiders(g, at.x, at.y);
  }
  DrawShadow(g, at.x, at.y);
}

// Once the chair and a rider are drawn, the chair's further pictures would only cover the riders.
void LiftCar::DrawRiders(Graphics& g, float x, float y) {
  const ResourceManager& sprites = *App().resLift_;
  // Without open seats riderDrawn stays false, so none of the car's pictures is skipped.
  const bool openSeats = parent_->GetModel()->type_ == LiftModel::TYPE_LIFT;
  const HumanCustomer::CarPose pose{dir_, GetRootTiming(), GetNextRootTiming(), GetNextRootRatio()};
  bool chairDrawn = false;
  bool riderDrawn = false;

  ForEachLayer(*sprites.seb[GetSebID()], dir_, [&](const SpriteLayer& layer) {
    const SpriteRecord& sprite = layer.sprite;
    if (layer.IsPicture() && !(chairDrawn && riderDrawn)) {
      Lib::DrawSprite(g, sprites, sprite, x, y);
      chairDrawn = true;
    } else if (openSeats && sprite.texId == MARKER_SEAT && humans_.HasIndex(sprite.u) &&
               humans_[sprite.u]->liftState_ == HumanCustomer::LIFT_STATE_RIDE) {
      // A seat marker names its rider by place in humans_; a guest who holds a place but is still
      // boarding is not drawn here.
      humans_[sprite.u]->DrawLiftRide(g, x + sprite.transX, y + sprite.transY, pose);
      riderDrawn = true;
    }
  });
}

void LiftCar::DrawShadow(Graphics& g, int x, int y) const {
  const float height = GetHeightRatio(LOWEST_HEIGHT);
  const int halfCarWidth = App().resLift_->seb[GetSebID()]->GetBoundingRect().width / 2;
  const int width = ToInt(height * static_cast<float>(halfCarWidth));
  const auto color = AppData::GetSeasonShadowColor();

  // The higher the car, the wider and fainter its shadow and, above two thirds, the further down.
  // A car 40 wide casts one 10 wide, with alpha 80 and 40 down, at a ratio of 0.5, and one 20
  // wide, with alpha 32 and 60 down, at 1.
  g.SetColor(color[0], color[1], color[2], std::max(32, ToInt((1 - height) * 160)));
  const Rect shadow{x - width / 2, y + std::max(40, ToInt(height * 60)), width, width / 2};
  g.FillArc(shadow.x, shadow.y, shadow.width, shadow.height, 0, 360);
}

}  // namespace game
