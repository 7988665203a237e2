/*
 * Animates the small balloon over a guest that shows its experience multiplier changing. Update
 * advances the frame and tells the owner when to drop the popup, while Draw derives position and
 * number from that frame alone. A gain counts from the old value to the new one; a loss counts
 * down to the base rate amid smoke.
 */
#include "framework/base/maths/geometry.h"
#include "game/actors/actor_tools.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/effect.h"
#include "game/ids/interface/game.h"

namespace game {
namespace {

constexpr int LAST_FRAME = 20;
constexpr int DIGIT_WIDTH = 5;
constexpr FixedArray NUM_ANIME_TABLE{0, -1, -2, -1, 0, 0};

}  // namespace

// Returns false once frame 20 has passed, upon which AgeEffects removes the popup.
bool ExpMulObj::Update() {
  return ++frame_ <= LAST_FRAME;
}

void ExpMulObj::Draw(Graphics& g, float x, float y) const {
  float baseY = y;
  if (lost_) {
    // Spreads the curve over the length of the smoke effect, so that the balloon's movement and
    // the smoke end together.
    const int progress = frame_ * Div(4096, App().GetEffectMaxFrame(RESEFFECT_SEB_DOWN_SMOKE));
    baseY += Lib::Bezier(0, -20, 0, progress);
  }
  App().resCom_->DrawSeb(g, x, baseY, RESCOM_SEB_EXP_MUL_BALLOON, 0);
  App().resGame_->DrawSeb(g, x - 8, baseY - 23, RESGAME_SEB_EXP_LABEL, 0);

  const int shown = lost_ ? Graph::Easing(value_, DIV_RATE, 15, frame_, 0)
                          : Graph::Easing(oldValue_, value_, 10, frame_, 0);
  const int hop = frame_ < NUM_ANIME_TABLE.Length() ? NUM_ANIME_TABLE[frame_] : 0;
  DrawCommaNum(g, shown, x, baseY - 14 + hop, ANCHOR_CENTER,
               lost_ ? RESCOM_SEB_NUM_MINI_RED : RESCOM_SEB_NUM_SMALL);

  if (lost_) App().DrawEffect(g, x, y, RESEFFECT_SEB_DOWN_SMOKE, frame_);
}

void ExpMulObj::DrawCommaNum(Graphics& g, int val, float sx, float sy, int anchor, int seb) {
  // Only the whole part varies in width: one digit gives 5 + 15 + 4 = 24 pixels, two give 29.
  const int wholeWidth = Lib::GetNumWidth(val / DIV_RATE) * DIGIT_WIDTH;
  const int width = wholeWidth + 3 * DIGIT_WIDTH + 4;
  const int halfWidth = width / 2;  // whole pixels
  if ((anchor & ANCHOR_CENTER) != 0) sx -= halfWidth;
  if ((anchor & ANCHOR_RIGHT) != 0) sx -= width;

  const float pointX = sx + 6 + wholeWidth;
  App().resCom_->DrawSeb(g, sx, sy, seb, SMALL_GLYPH_TIMES);
  App().DrawNumImage(g, seb, val / DIV_RATE, sx + 6, sy);
  App().resCom_->DrawSeb(g, pointX, sy + 4, seb, SMALL_GLYPH_POINT);
  App().DrawNumImage(g, seb, fmt::format("{:02}", val % DIV_RATE), pointX + 3, sy);
}

}  // namespace game
