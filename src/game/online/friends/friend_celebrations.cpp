/*
 * Draws the approval notice, the bonus offers and the bonus receipts as short animations. They are
 * timed by frame_, which the update methods advance and the drawing just reads. An offer builds up
 * in stages: the band opens, the title slides in, the content follows and the choices come last.
 * The notice and the receipts share DrawCheer for the mascot and DrawReveal for the text.
 */
#include "framework/base/maths/geometry.h"
#include "framework/graphics/graphics.h"
#include "framework/io/property.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/ids/interface/com.h"
#include "game/ids/sound_ids.h"
#include "game/online/friends/friend_form.h"
#include "game/online/friends/friend_sprites.h"
#include "game/online/screens/panel_drawing.h"
#include "game/screens/map/map_form_base.h"
#include "game/ui/game_view.h"

namespace game {
namespace {

constexpr int COLOR_AQUA = OpaqueColor(0, 128, 255);
constexpr int JUMP_FRAME = 30;
// Inclusive, so the sparkle lasts 16 frames, from 30 to 45.
constexpr int SPARKLE_END_FRAME = 45;
constexpr int TITLE_FRAME = 8;
constexpr int CONTENT_FRAME = 16;

void DimMap(Graphics& g) {
  // The map is not dimmed at high quality, nor without a save, since the setting is read from
  // there.
  if (!App().save_ || App().save_->ints[SAVEI_QUALITY] == QUALITY_HI) return;

  const AlphaScope faint(g, 48);
  FillRect(g, {MapFormBase::VIEW_X, MapFormBase::VIEW_Y, MapFormBase::VIEW_W, MapFormBase::VIEW_H},
           Graphics::BLACK);
}

// From beyond the left edge to the middle of the view.
int SlideIn(int width, int frame) {
  // A panel 204 wide starts at x -204, just out of sight, and ends with equal margins on both
  // sides.
  return Graph::Easing(-width, (MapFormBase::VIEW_W - width) / 2, 8, frame, 80);
}

void DrawOpeningBand(Graphics& g, int middle, int frame) {
  const int viewWidth = MapFormBase::VIEW_W;
  // Full height comes at frame 6: 13 * 5 is 65, and 13 * 6 is capped to 66. The width divides
  // before it multiplies: a view 240 wide would gain 45 a frame, reach 225 at frame 5 and be
  // capped at frame 6.
  const int height = std::min(13 * frame, 66),
            width = std::min((viewWidth - 60) / 4 * frame, viewWidth);
  const AlphaScope translucent(g, 192);
  // Starting half the current height above the middle makes the band open evenly up and down while
  // it grows from the left edge.
  DrawBonusObi(g, {0, middle - height / 2, width, height}, OpaqueColor(241, 178, 50),
               OpaqueColor(234, 215, 12), OpaqueColor(246, 222, 12));
}

// `getDrop` is how far below the ticket the "GET" stands.
void DrawTickets(Graphics& g, Point at, int count, int getDrop) {
  DrawFriendSeb(g, at, RESFRIEND_SEB_TICKET);
  DrawFriendNumber(g, count, at + Point{28, 3}, ANCHOR_CENTER);
  DrawFriendSeb(g, at + Point{39, getDrop}, RESFRIEND_SEB_GET);
}

int SentenceAnchor() {
  return MyFormBase::Jp() ? ANCHOR_LEFT : ANCHOR_CENTER;
}

}  // namespace

// The mascot on its stage, which jumps with a sparkle and a sound.
void FriendForm::DrawCheer(Graphics& g, const Edges& box, int sparkleX) const {
  const Point corner{box.left, box.top};
  DrawFriendSeb(g, corner + Point{4, 6}, RESFRIEND_SEB_FOUNDATION);
  // Held at frame 0 until the jump, then driven by frame_ itself, so it goes on from 30 and not
  // from 1.
  DrawFriendSeb(g, corner + Point{46, 70}, RESFRIEND_SEB_JUMP_ASSIST01,
                frame_ < JUMP_FRAME ? 0 : frame_);
  if (frame_ >= JUMP_FRAME && frame_ <= SPARKLE_END_FRAME) {
    // Each step lasts four frames: 30 to 33 give 0, 34 to 37 give 1, and 42 to 45 give 3.
    DrawFriendSeb(g, corner + Point{sparkleX, 23}, RESFRIEND_SEB_EFFECT00,
                  (frame_ - JUMP_FRAME) / 4);
  }
  // Compared for equality, so the later frames of the jump do not start the sound again.
  if (frame_ == JUMP_FRAME) App().PlaySe(SE_LEVEL_UP);
  DrawFriendSeb(g, corner + Point{94, 13}, RESFRIEND_SEB_EXCLAMATION_MARK00);
}

// Uncovered from the top, a unit a frame.
void FriendForm::DrawReveal(Graphics& g, const std::string& text, Rect area, int anchor) const {
  // At frame 12 the top 12 units show, and an area 30 high is clear from frame 30. The clip ends
  // at y 240 at the latest.
  const ClipScope uncovered(g, 0, area.y, 240, std::min(240 - area.y, frame_));
  TextLayout::Draw(g, text, area.x, area.y, area.width, area.height, Graphics::BLACK, 4, anchor);
}

void FriendForm::DrawApproved(Graphics& g) {
  const auto [window, box] = DrawWindow(g, 212, 132, "同意好友", 5, 6, 21, WNDFLAG_BOX);
  DrawCheer(g, box, 46);
  g.SetColor(COLOR_AQUA);
  g.DrawString("增加好友", box.left + 124, box.top + 19);
  DrawReveal(g, LT("同意了<co=0070FF><0></co><br>的申请。", Deref(friend_).name_),
             {box.left + 102, box.top + 41, 100, 30}, SentenceAnchor());

  if (frame_ >= PLAY_BONUS_END_FRAME) {
    App().resCom_->DrawSeb(g, window.right - 8, window.bottom - 8, RESCOM_SEB_CONTINUE_MARK);
  }
  g.SetColor(Graphics::BLACK);
  g.DrawString("进行游戏可能会得到奖励", 106, GetBoxFooterY(box.bottom), ANCHOR_CENTER);
  GameView::AddTouch(GameView::ID_DLGCMD);
}

void FriendForm::DrawBonusOffer(Graphics& g) {
  // The band crosses the middle of the view, which an upright view makes taller than 240.
  const int middle = view_->GetGameHeight() / 2;
  DimMap(g);
  DrawOpeningBand(g, middle, frame_);
  if (frame_ >= TITLE_FRAME) DrawOfferTitle(g, middle);
  if (frame_ < CONTENT_FRAME) return;

  // The panel, the choices and the footnote are all placed from this point, so they keep together.
  const Point at{SlideIn(204, frame_ - CONTENT_FRAME), middle};
  DrawOfferContent(g, at);
  // The choices appear at the same frame from which UpdateBonusOffer accepts one.
  if (frame_ < PLAY_BONUS_END_FRAME) return;

  g.SetColor(Graphics::WHITE);
  DrawChoice(g, "获取", at + Point{67, 21}, SELECT_YES, {20, 10, 15, 15});
  DrawChoice(g, "下次", at + Point{139, 21}, SELECT_NO, {10, 20, 15, 15});
  if (type_ != TYPE_NEW_FRIEND_BONUS1) return;

  DrawMiniBox(g, at.x - 5, at.y + 43, 214);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString("最多只能得到10个人的好友奖励", at.x + 7, at.y + 47);
}

void FriendForm::DrawOfferTitle(Graphics& g, int middle) const {
  const int x = SlideIn(153, frame_ - TITLE_FRAME);
  FillRect3(g, {x, middle - 39, 153, 19}, OpaqueColor(255, 210, 25), OpaqueColor(255, 224, 72),
            OpaqueColor(255, 250, 226));

  g.SetColor(Graphics::BLACK);
  if (type_ == TYPE_PLAY_BONUS1) {
    g.DrawString(LF("10,,+1"), LT("好友奖励(每<0>分钟)", friendData_.PLAY_BONUS_INTERVAL_MINUTE),
                 x + 76, middle - 36, ANCHOR_CENTER);
  } else {
    g.DrawString("好友奖励", x + 76, middle - 36, ANCHOR_CENTER);
  }
}

void FriendForm::DrawOfferContent(Graphics& g, Point at) {
  const Rect inner{at.x + 2, at.y - 14, 200, 50};
  FillRect2(g, {at.x, at.y - 16, 204, 54}, OpaqueColor(7, 56, 158), OpaqueColor(206, 217, 152));
  DrawGradation(g, inner, OpaqueColor(114, 142, 176), OpaqueColor(80, 86, 155));
  {
    // The figures are placed at y + 41 but the panel ends at y + 36, so the clip cuts them off at
    // its lower edge. The scope closes before the tickets and the text, which this clip must not
    // affect.
    const ClipScope inside(g, inner.x, inner.y, inner.width, inner.height);
    const bool claps = frame_ >= PLAY_BONUS_END_FRAME;
    // Clapping starts from its own frame 0 when the choices appear.
    const int frame = claps ? frame_ - PLAY_BONUS_END_FRAME : frame_;
    DrawFriendSeb(g, at + Point{16, 41},
                  claps ? RESFRIEND_SEB_CLAP_ASSIST01R : RESFRIEND_SEB_TALK_ASSIST01R, frame);
    DrawFriendSeb(g, at + Point{190, 41},
                  claps ? RESFRIEND_SEB_CLAP_ASSIST00D : RESFRIEND_SEB_TALK_ASSIST00D, frame);
  }
  DrawTickets(g, at + Point{59, 2}, BonusAmount(), 2);

  g.SetColor(Graphics::WHITE);
  if (type_ == TYPE_NEW_FRIEND_BONUS1) {
    return g.DrawString2(
        LT("好友增加了<co=254,233,1><0>人</co>！", friendData_.newFriendList_.Length()), at.x + 102,
        at.y - 11, ANCHOR_CENTER);
  }

  // 135 minutes are shown as 2 hours and 15 minutes.
  const int minutes = friendData_.friSave_.ints[FriendData::FRISAVEI_MINUTE_DIFF];
  g.DrawString2(LF("10,,+1"),
                LT("从好友处获得<co=254,233,1><0></co>小时<co=254,233,1><1></co>分", minutes / 60,
                   minutes % 60),
                at.x + 102, at.y - 11, ANCHOR_CENTER);
  // GetPlayBonus caps the amount, so this marks the cap: with 40 minutes a unit and a maximum of
  // 20, it shows from 800 minutes on.
  if (BonusAmount() >= friendData_.PLAY_BONUS_MAX)
    g.DrawString(LF("10,,+1"), "(最大)", at.x + 133, at.y + 5);
}

void FriendForm::DrawBonusReceipt(Graphics& g) {
  DimMap(g);
  const auto [window, box] = DrawWindow(g, 214, 118, "报告", 6, 4, 7, WNDFLAG_BOX);
  DrawCheer(g, box, 22);
  DrawTickets(g, {box.left + 14, box.top + 15}, BonusAmount(), 3);
  g.SetColor(COLOR_AQUA);
  g.DrawString(LF("10,,+1"), "好友奖励GET", box.left + 120, box.top + 19);

  const Rect area{box.left + 88, box.top + 41, 120, 30};
  // The receipt for play time is created without a friend, so friend_ may be read in the other
  // branch alone.
  if (type_ == TYPE_PLAY_BONUS2) {
    DrawReveal(g, LT("获得<br><co=0070FF>票券<0>张</co>。", BonusAmount()), area, ANCHOR_CENTER);
  } else {
    DrawReveal(g, LT("<co=0,128,255><0></co><br>成为了好友！", Deref(friend_).name_), area,
               SentenceAnchor());
  }

  // The mark appears at the frame from which UpdateBonusReceipt takes a press as confirmation
  // instead of a skip.
  if (frame_ >= PLAY_BONUS2_END_FRAME) {
    App().resCom_->DrawSeb(g, window.right - 17, window.bottom - 14, RESCOM_SEB_CONTINUE_MARK);
  }
  GameView::AddTouch(GameView::ID_DLGCMD);
}

}  // namespace game
