/*
 * Pays gained experience into a level bit by bit and draws the rising numbers and the level-up
 * tag. Update advances the frame counters once per call, and Draw only reads them, so Update has
 * to run once a frame. A gain is dropped when its life is over, and a new level restarts the tag.
 */
#include "game/menus/facilities/level_gains.h"

#include "framework/base/maths/geometry.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/ids/interface/com.h"
#include "game/menus/kit/page_layout.h"
#include "game/util/lib/lib.h"
#include "game/util/lvup_object.h"

namespace game {
namespace {

constexpr int HALF_LIFE = LevelGains::LIFE / 2;
constexpr int EDGING = 80;

}  // namespace

void LevelGains::Update(LvupObject& level) {
  if (levelUpFrame_ && ++*levelUpFrame_ > LIFE) levelUpFrame_.reset();

  for (Gain& gain : gains_) {
    const int before = Graph::Easing(0, gain.exp, HALF_LIFE, gain.frame++, 0);
    // The share is the difference of two running totals, so rounding loses nothing: the shares add
    // up to the total reached.
    const int share = Graph::Easing(0, gain.exp, HALF_LIFE, gain.frame, 0) - before;
    if (share > 0 && level.AddExp(share) > 0) levelUpFrame_ = 0;
  }
  std::erase_if(gains_, [](const Gain& gain) { return gain.frame > LIFE; });
}

int LevelGains::AlphaAt(int frame) {
  return frame <= HALF_LIFE ? 255 : Graph::Easing(255, 0, HALF_LIFE, frame - HALF_LIFE, EDGING);
}

void LevelGains::Draw(Graphics& g, Point start, int rise, Point tag) const {
  for (const Gain& gain : gains_) {
    AlphaScope fade(g, AlphaAt(gain.frame));
    Lib::DrawSignNum(g, gain.exp, start.x,
                     start.y - Graph::Easing(0, rise, LIFE, gain.frame, EDGING), ANCHOR_CENTER,
                     gain.boosted ? RESCOM_SEB_NUM_GREEN : RESCOM_SEB_NUM_BLUE, GLYPH_PLUS);
  }
  if (!levelUpFrame_) return;

  ClipScope slot(g, tag.x, tag.y, 50, 26);
  // Starts 34 left of the slot, whose clip hides the part that has not slid in yet.
  App().resCom_->DrawSeb(g, tag.x + Graph::Easing(-34, 0, HALF_LIFE, *levelUpFrame_, EDGING), tag.y,
                         RESCOM_SEB_LV_UP);
}

void DrawLevelTag(Graphics& g, const LvupObject& level, int right, int y) {
  App().resCom_->DrawSeb(g, right - 30, y - 1, RESCOM_SEB_LV);
  if (level.IsLvMax()) return App().resCom_->DrawSeb(g, right - 16, y, RESCOM_SEB_LV_MAX);

  DrawFigure(g, RESCOM_SEB_NUM_SMALL, level.lv_, right, y);
}

}  // namespace game
