// The dash and item buttons along the bottom of the race screen.

#include "framework/base/maths/geometry.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/core/app_data.h"
#include "game/data/tournaments/race_tables.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/effect.h"
#include "game/ids/interface/race_parts.h"
#include "game/ids/interface/window.h"
#include "game/race/race_form.h"
#include "game/race/race_map.h"
#include "game/race/racer.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// The other buttons are known by their item slot.
constexpr int DASH_BUTTON = -1;

// Used only to centre the row: a box 240 wide puts its left end at (240 - 216) / 2 = 12.
constexpr int ROW_WIDTH = 216;
constexpr int ITEM_PITCH = 48;
// Up to this many dashes are shown one by one; beyond it a single pip with a number stands for
// them.
constexpr int MOST_PIPS = 3;
constexpr int JUMP_HINT_PICTURES = 2;  // its further layers say where the count of tricks goes

void DrawWhiteBand(Graphics& g, int width) {
  // Strips two pixels high are laid from the bottom up without overlapping, as an overlap would
  // add up their opacity. The opacity falls from 255 at the bottom towards 32 at the top.
  for (int rise = 0; rise < RaceForm::ACTION_BOX_H; rise += 2) {
    g.SetColor(255, 255, 255, Graph::Easing(255, 32, RaceForm::ACTION_BOX_H, rise, 80));
    g.FillRect(0, RaceForm::ACTION_BOX_H - rise, width, 2);
  }
}

void DrawRefill(Graphics& g, const RaceForm::DashRefill& refill, Point from, Point to) {
  Point at = to;
  // Once credited, the amount stands still at the dash button under the effect; until then it is
  // on its way there from the item slot.
  if (refill.credited) {
    App().DrawEffect(g, to.x, to.y, RESEFFECT_SEB_GET_EFFECT, refill.frame);
  } else {
    // The middle point lies halfway across and above the row, which bends the path into an arc.
    // The progress grows by 409 a frame and is capped at the end of the path: 4090 at frame 10,
    // 4096 from frame 11 on.
    at = Graph::Bezier(from, {(from.x + to.x) / 2, -67}, to, std::min(4096, refill.frame * 409));
  }
  Lib::DrawSignNum(g, refill.amount, at.x, at.y, ANCHOR_CENTER | ANCHOR_MIDDLE,
                   RESCOM_SEB_NUM_GREEN, GLYPH_PLUS);
}

void DrawDashesLeft(Graphics& g, float x, float y, int dashes) {
  const ResourceManager& parts = *App().resRaceParts_;
  if (dashes > MOST_PIPS) {
    parts.DrawSeb(g, x + 8, y, RESRACEPARTS_SEB_DASH_PIP);
    App().DrawNumImage(g, RESCOM_SEB_NUM_4_0, fmt::format(":{}", dashes), x + 19, y + 4);
    return;
  }
  for (int pip = 0; pip < dashes; pip++)
    parts.DrawSeb(g, x + pip * 10, y, RESRACEPARTS_SEB_DASH_PIP);
}

void DrawJumpHint(Graphics& g, float x, float y, int tricks) {
  const Seb& hint = *App().resRaceParts_->seb[RESRACEPARTS_SEB_JUMP_HINT];
  for (int layer = 0; layer < hint.GetLayersNum(); layer++) {
    // The first two layers are drawn as they are. Of the others only the position is used, for the
    // number, and one without a sprite in the current frame is skipped, so the number follows the
    // animation.
    if (layer < JUMP_HINT_PICTURES) {
      hint.DrawFrame(g, x, y, hint.GetCurFrame(), layer);
    } else if (const OptionalSprite place = hint.GetSprite(hint.GetCurFrame(), layer)) {
      App().DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, tricks, x + place->transX, y + place->transY);
    }
  }
}

}  // namespace

void RaceForm::CreateButton() {
  button_.SetActive([this](bool& active, bool& light, int button) {
    // The dash button has to be told apart first in each of these callbacks, since its -1 is no
    // index into items_.
    if (button == DASH_BUTTON) {
      active = light = dashNum_ > 0;
    } else if (items_[button].IsReady()) {
      // A ready item keeps the light that it was given and is active only if it can be used now. A
      // slot that is not ready loses its light, while active stays as passed in.
      active = UseItemCheck(*items_[button].item);
    } else {
      light = false;
    }
  });

  button_.SetArea([](int button) {
    return button == DASH_BUTTON
               ? App().resRaceParts_->seb[RESRACEPARTS_SEB_DASH_BUTTON]->GetBoundingRect()
               : App().resWindow_->seb[RESWINDOW_SEB_ITEM_BUTTON]->GetBoundingRect();
  });

  button_.SetRender([this](Graphics& g, float x, float y, int button) {
    if (button == DASH_BUTTON) return DrawDashButton(g, x, y);
    if (items_[button].IsReady()) return items_[button].item->DrawButton(g, x, y);
    App().resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_ITEM_BUTTON, 0);
  });
}

void RaceForm::DrawActionBox(Graphics& g, int ofsY) {
  const OriginScope origin(g, view_->GetSideSoftWidth(), ofsY);
  const int width = view_->GetBottomWidth();
  DrawWhiteBand(g, width);

  const int left = (width - ROW_WIDTH) / 2;
  button_.Draw(g, left, 4, Click(DASH_KEY, 1, 1), DASH_BUTTON);
  for (int slot = 0; slot < ITEM_KEYS.Length(); slot++) {
    // The item buttons start at 85, 133, 181 and so on from the left end of the row. Each passes
    // its slot number to the callbacks and presses the key of the same index.
    button_.Draw(g, left + 85 + ITEM_PITCH * slot, 9, Click(ITEM_KEYS[slot], 1, 1), slot);
  }

  // Drawn after the buttons, so that the amounts fly over them. In a box 240 wide, one from slot 0
  // goes from (126, 9) to (44, 18), on the dash button.
  for (const DashRefill& refill : dashHeal_) {
    DrawRefill(g, refill, {width + ITEM_PITCH * refill.slot - 114, 9}, {left + 32, 18});
  }
}

void RaceForm::DrawDashButton(Graphics& g, float x, float y) const {
  App().resRaceParts_->DrawSeb(g, x, y, RESRACEPARTS_SEB_DASH_BUTTON);
  DrawDashesLeft(g, x + 17, y + 28, dashNum_);

  const Racer& player = GetPlayer();
  // The hint belongs to the approach to a jump, so it is left out in the air and past the goal.
  if (player.goal_ || player.IsAirborne()) return;

  const int tricks = player.GetMoveAerialCount();
  // The count is tested first, which spares the search of the map when there is no trick to
  // announce.
  if (tricks > 0 && IsJumpAhead()) DrawJumpHint(g, x, y, tricks);
}

// The faster the player goes, the further this looks.
bool RaceForm::IsJumpAhead() const {
  const Ptr<RaceChip> here = GetPlayer().GetUnderChip();
  if (!here) return false;

  // From 8 columns at a standstill up to 20 at SPEED_MAX.
  const int reach = ToInt(Graph::Easing(8.f, 20.f, Racer::SPEED_MAX, GetPlayer().GetSpeed(), 0.f));
  // Starts with the chip under the player, so a reach of 8 covers the columns 0 to 7 ahead, in the
  // player's own row only. Places without a chip or a model are passed over and do not end the
  // search.
  for (int ahead = 0; ahead < reach; ahead++) {
    const Ptr<RaceChip> chip = map_->GetMapChip(here->ax_ + ahead, here->ay_);
    if (chip && chip->GetModel() && chip->GetModel()->IsJump()) return true;
  }
  return false;
}

}  // namespace game
