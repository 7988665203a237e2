/*
 * Puts a racer and its tracks into the depth-sorted drawing of the course, and paints the racer
 * itself. RegistZSort hands the queue plain pointers to the racer and to the elements of
 * footprints_, so neither may move while the queue is in use. Draw layers glow, pose, effects,
 * place badge, shadow and point changes; it changes no state and only reads what the race steps
 * have left behind.
 */
#include "framework/base/maths/geometry.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/core/app_data.h"
#include "game/data/tournaments/race_tables.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/race_parts.h"
#include "game/race/race_map.h"
#include "game/race/racer.h"
#include "game/util/lib/lib.h"

namespace game {

void Racer::RegistZSort(int ofsX, int ofsY) {
  const int depth = map_->GetDepth(x_, y_);
  const Point at{ofsX + ToInt(x_), ofsY + ToInt(y_) - ToInt(h_)};
  const Ptr<const ChipBase> chip = GetUnderChip().get();
  App().InsertGameObject(
      {.type = GOBJTYPE_RACER, .depth = depth, .x = at.x, .y = at.y, .object = this, .chip = chip});

  // Each track is joined to the next one and the last to the racer. The joints are screen
  // positions, so they hold only for the offset of this call.
  for (int index = 0; index < footprints_.Length(); index++) {
    FootPrints& track = footprints_[index];
    if (track.IsTraceInTheAir()) continue;

    const bool isLast = index + 1 == footprints_.Length();
    track.nextX_ = isLast ? at.x : ofsX + footprints_[index + 1].x_;
    track.nextY_ = isLast ? at.y : ofsY + footprints_[index + 1].y_;
    App().InsertGameObject({.type = GOBJTYPE_FOOT_PRINTS,
                            .depth = depth - 1,
                            .x = ofsX + track.x_,
                            .y = ofsY + track.y_,
                            .object = &track,
                            .chip = chip});
  }
}

void Racer::Draw(Graphics& g, int x, int y) const {
  DrawGlow(g, x, y + 10);
  DrawPose(g, x, y);
  for (const Effect& effect : effect_) App().DrawEffect(g, x, y, effect.seb, effect.frame);

  if (IsPlayer() && !goal_ && showRankTime_ > 0) {
    App().resRaceParts_->DrawSeb(g, x, y - 40, RESRACEPARTS_SEB_PLACE_BADGE, rank_);
  }
  if (IsAirborne()) DrawShadow(g, x, y);
  if (IsPlayer()) DrawPointChanges(g, x, y);
}

void Racer::DrawFigure(Graphics& g, int x, int y, int seb, int frame, int angle) const {
  const WearLook look{.equip = equip_, .angle = angle};
  if (IsPlayer()) {
    customer_->DrawWear(g, x, y, seb, frame, look);
  } else {
    Customer::DrawWearBody(g, x, y, seb, frame, wearer_, look);
  }
}

// The glow has a layer for the dash, one for each strength of boost item, and the aura's last.
void Racer::DrawGlow(Graphics& g, int x, int y) const {
  if (!IsBoost() && !IsAura()) return;

  const Seb& glow = *App().resRaceParts_->seb[RESRACEPARTS_SEB_GLOW];
  // BOOST_TYPE_NONE is -1, so the racer's own dash takes layer 0 and item value 2 takes layer 3. A
  // boost hides the aura.
  glow.DrawFrame(g, x, y, glow.GetCurFrame(), IsBoost() ? boostType_ + 1 : glow.GetLayersNum() - 1);
}

void Racer::DrawPose(Graphics& g, int x, int y) const {
  // The order is the priority. jumpSeb_ stays set during a trick, so the trick has to be asked for
  // first; a recovering racer is drawn in its ordinary poses again.
  if (aerialID_ != NONE) {
    DrawFigure(g, x, y, App().rallyTrick_[aerialID_]->seb_, jumpFrame_, 360 - jumpAngle_);
  } else if (IsFallen() && !recovering_) {
    DrawFigure(g, x, y, fallSeb_, fallFrame_);
  } else if (jumpSeb_ != NONE) {
    DrawFigure(g, x, y, jumpSeb_, jumpFrame_);
  } else if (overwriteSeb_ != NONE) {
    DrawFigure(g, x, y, overwriteSeb_, overwriteFrame_);
  } else if (IsBoost()) {
    DrawFigure(g, x, y, GetPoses().dash, CountFrames(GetPoses().dash) - 1);
  } else {
    DrawFigure(g, x, y, seb_, frame_);
  }
}

void Racer::DrawShadow(Graphics& g, int x, int y) const {
  // On the ground the shadow is 20 wide; at a height of 7.5 it is down to 10 and shrinks no
  // further.
  const int width = std::max(ToInt((h_ / -15 + 1) * 20), 10);
  const FixedArray<int, 3> color = AppData::GetSeasonShadowColor();
  g.SetColor(color[0], color[1], color[2], 160);
  const int left = x - width / 2, depth = width / 2;
  // RegistZSort lifts the racer by h_, and adding h_ here brings the shadow back to the ground.
  g.FillArc(left, y + h_, width, depth, 0, 360);
}

void Racer::DrawPointChanges(Graphics& g, int x, int y) const {
  for (const PointChange& change : trickPointEffect_) {
    const int rise = Graph::Easing(0, -20, 20, change.age, 80);
    const Lib::Extent digits =
        Lib::DrawCommaNum(g, change.amount, x, y - 28 + rise, ANCHOR_CENTER, Lib::NO, Lib::NO);
    App().resCom_->DrawSeb(g, digits.right, y - 26 + rise, RESCOM_SEB_POINT_LABEL);
  }
}

}  // namespace game
