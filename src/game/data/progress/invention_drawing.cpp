/*
 * Draws a research project for lists and dialogs. The first entry of get_ decides the picture, so
 * get_ needs at least one entry holding a kind and an index. DrawBox puts the frame and state
 * marks around DrawIcon, while DrawThumbnail lays a background, sets an image clip and lets
 * DrawReward enlarge the reward inside it. DrawClient is separate and picks the person to show
 * from clientType_ and clientID_. Nothing here changes the project; the drawing works through the
 * Graphics state, so clips, fonts and blend modes matter.
 */
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/people/figures.h"
#include "game/data/progress/advert.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/sponsor.h"
#include "game/data/sprite_layers.h"
#include "game/data/story/event_char.h"
#include "game/data/story/hisyo.h"
#include "game/data/tournaments/race_tables.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/ids/people/body.h"
#include "game/ids/people/clerk.h"
#include "game/ids/people/ski.h"
#include "game/map/lifts/lift_model.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr Size ITEM_ICON{16, 16};
constexpr Size ADVERT_ICON{20, 20};
constexpr Size PROJECT_ICON{28, 28};
constexpr int DIGIT_WIDTH = 8;

// The amount is optional in a reward: {GET_CHIP, 12} counts as 1 and {GET_CHIP, 12, 3} as 3.
int CountOf(const Array<int>& reward) {
  return reward.HasIndex(2) ? reward[2] : 1;
}

void FillIconBox(Graphics& g, int x, int y) {
  const SpriteRecord frame = FirstSprite(*App().resWindow_, RESWINDOW_SEB_ICON_FRAME);
  g.SetColor(254, 255, 247);
  g.FillRect(x, y, frame.w, frame.h);
}

void DrawThumbnailBack(Graphics& g, int x, int y, int rewardKind) {
  // The optional outlives the if blocks below, so the blend mode still holds when the background
  // is drawn and ends with the function. Other reward kinds leave it empty and get the plain
  // picture.
  std::optional<BlendModeScope> tint;
  if (rewardKind == Invention::GET_HARVEST)
    tint.emplace(g, Graphics::BLEND_LIGHT, OpaqueColor(145, 227, 248));
  if (rewardKind == Invention::GET_ITEM)
    tint.emplace(g, Graphics::BLEND_LIGHT, OpaqueColor(125, 236, 151));
  App().resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_THUMBNAIL_BACK);
}

// "x3" in the lower right corner, for more than one piece.
void DrawCount(Graphics& g, const Rect& box, int count) {
  if (count <= 1) return;

  // Lays the label out from the right edge. For a count of 12 the sign starts 16 + 17 = 33 pixels
  // left of the edge and the number 13 further on, so two digits of 8 pixels end 4 pixels before
  // it.
  const int signX = box.Right() - DIGIT_WIDTH * Lib::GetNumFigures(count) - 17;
  App().resCom_->DrawSeb(g, signX, box.Bottom() - 14, RESCOM_SEB_NUM_YELLOW_2, GLYPH_TIMES);
  App().DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, count, signX + 13, box.Bottom() - 15);
}

void DrawRaceItemLabel(Graphics& g, const Rect& box) {
  const FontScope font(g, 10);
  g.SetColor(0, 127, 0);
  g.DrawStringBold("大赛用", box.x + 4, box.Bottom() - 14, Graphics::WHITE);
}

void DrawReward(Graphics& g, const Invention& project, const Rect& box) {
  const AppData& app = App();
  const Array<int>& reward = project.get_[0];
  // Centres a scaled icon in the box; draw receives the position to use. A 16 pixel icon at factor
  // 3 covers 48 pixels.
  const auto enlarge = [&](Size icon, float factor, const Lib::DrawScaleCenterRender& draw) {
    Lib::DrawScaleCenter(g, box.x, box.y, box.width, box.height, icon.width, icon.height, factor,
                         draw);
  };

  switch (reward[0]) {
    case Invention::GET_CHIP:
      app.chipModelList_[reward[1]]->DrawCenter(g, box.x, box.y, box.width, box.height);
      DrawCount(g, box, CountOf(reward));
      break;
    case Invention::GET_HARVEST:
      enlarge(ITEM_ICON, 3,
              [&](float x, float y) { app.harvestList_[reward[1]]->DrawIcon(g, x, y, 1, false); });
      DrawCount(g, box, CountOf(reward));
      break;
    case Invention::GET_ITEM:
      enlarge(ITEM_ICON, 3,
              [&](float x, float y) { app.rallyItemList_[reward[1]]->DrawIcon(g, x, y); });
      DrawCount(g, box, CountOf(reward));
      DrawRaceItemLabel(g, box);
      break;
    case Invention::GET_LIFT: app.liftModelList_[reward[1]]->Draw(g, box.x + 2, box.y + 2); break;
    case Invention::GET_SKI: {
      const Ski& item = *app.skiList_[reward[1]];
      // Ski cells have no fixed size here, so it is read from layer 1 of the frame for this type.
      // That layer must have a record, because the result is dereferenced.
      const SpriteRecord cell = *app.resSki_->seb[RESSKI_SEB_ICON]->GetSprite(item.type_, 1);
      enlarge({cell.w, cell.h}, 2, [&](float x, float y) { item.DrawIcon(g, x, y); });
      break;
    }
    case Invention::GET_AD:
      enlarge(ADVERT_ICON, 2, [&](float x, float y) { app.advertList_[reward[1]]->Draw(g, x, y); });
      break;
    case Invention::GET_HOTEL_EXTENSION:
      // This figure stands on the lower edge at double size, so the clip set by DrawThumbnail is
      // lifted to let it reach beyond the box.
      g.ClearImageClip();
      Lib::DrawScaleSeb(g, *app.resWindow_, box.Center().x, box.Bottom() - 4, RESWINDOW_SEB_MUBBO,
                        0, 2);
      break;
    case Invention::GET_CHAIN_SAW:
    case Invention::GET_ROCK_DRILL:
    case Invention::GET_DEVELOPER_ADD:
      // These kinds take no picture from a reward table; the project's own icon stands in, at
      // twice its size.
      enlarge(PROJECT_ICON, 2, [&](float x, float y) {
        Lib::DrawSebUV(g, *app.resWindow_, RESWINDOW_SEB_INVENTION_ICON, x, y, project.iconU_,
                       project.iconV_);
      });
      break;
    // Kinds without a case, such as GET_CREATE_HARVEST, leave just the background.
    default: break;
  }
}

}  // namespace

void Invention::DrawIcon(Graphics& g, int x, int y) const {
  const AppData& app = App();
  // A facility is drawn from its own model and needs the box filled behind it; other kinds use the
  // project's cell of the icon sheet.
  if (get_[0][0] == GET_CHIP) {
    FillIconBox(g, x, y);
    app.chipModelList_[get_[0][1]]->DrawBoxIcon(g, x, y);
  } else {
    Lib::DrawSebUV(g, *app.resWindow_, RESWINDOW_SEB_INVENTION_ICON, x, y, iconU_, iconV_);
  }
}

void Invention::DrawBox(Graphics& g, int x, int y) const {
  const AppData& app = App();
  FillIconBox(g, x, y);
  DrawIcon(g, x, y);
  // The marks below start up to 6 pixels left of the box, so a clip would cut them. A clip set by
  // the caller is not restored.
  g.ClearImageClip();
  app.resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_ICON_FRAME);

  // CheckExe ignores whether the project is running, so IsExe has to be asked first; otherwise a
  // running project could show the mark for one that can be started.
  if (IsExe()) {
    DrawCreateMark(g, x - 5, y + 6);
  } else if (CheckExe()) {
    app.resWindow_->DrawSeb(g, x - 6, y - 2, RESWINDOW_SEB_CREATE_MARK);
  }
  if (IsRepeatable()) app.resCom_->DrawSeb(g, x + 16, y + 22, RESCOM_SEB_REPEAT_MARK);
}

void Invention::DrawCreateMark(Graphics& g, int x, int y) {
  App().resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_INV_SUBHEAD, 0);

  const FontScope font(g, 10);
  g.SetColor(Graphics::WHITE);
  g.DrawString("进行中", x + 19, y + 7, ANCHOR_CENTER | ANCHOR_MIDDLE);
}

void Invention::DrawThumbnail(Graphics& g, int x, int y) const {
  const SpriteRecord back = FirstSprite(*App().resWindow_, RESWINDOW_SEB_THUMBNAIL_BACK);
  DrawThumbnailBack(g, x, y, get_[0][0]);

  // The clip leaves a border of one pixel around the picture free. The scope exit removes it after
  // DrawReward, whichever case ran.
  g.SetImageClip(x + 1, y + 1, back.w - 2, back.h - 2);
  const ScopeExit unclip([&g] { g.ClearImageClip(); });
  DrawReward(g, *this, {x, y, back.w, back.h});
}

void Invention::DrawClient(Graphics& g, float x, float y, bool left, bool stop) const {
  const AppData& app = App();
  // clientType_ selects the table that clientID_ indexes. The stop flag reaches customers, clerks
  // and Hisyo; the other kinds are drawn without it.
  switch (clientType_) {
    case CLIENT_TYPE_SPONSOR: app.sponsorList_[clientID_]->Draw(g, x, y, left); break;
    case CLIENT_TYPE_CUSTOMER: {
      const int pose = left ? RESBODY_SEB_TALK : RESBODY_SEB_PORTRAIT;
      // A moving customer takes the current frame of the shared body animation, so customers in
      // the same pose move in step. Stopping pins frame 0.
      app.customerList_[clientID_]->DrawBody(g, x, y, pose,
                                             stop ? 0 : app.resBody_->seb[pose]->GetCurFrame());
      break;
    }
    case CLIENT_TYPE_EVENT_CHAR: app.eventCharList_[clientID_]->Draw(g, x, y, left); break;
    case CLIENT_TYPE_CLERK:
      app.clerkList_[clientID_]->Draw(g, x, y, left ? RESCLERK_SEB_IDLE_U : RESCLERK_SEB_IDLE,
                                      stop ? 0 : -1);
      break;
    case CLIENT_TYPE_HISYO: Hisyo::DrawTalk(g, x, y, clientID_, left, stop); break;
    case CLIENT_TYPE_MUBBO: app.resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_MUBBO); break;
    default: break;
  }
}

}  // namespace game
