// A present is unwrapped. The player has it once the window closes.
#include "framework/graphics/matrix.h"
#include "framework/locale/translate.h"
#include "framework/media/text_layout.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/spot.h"
#include "game/data/facilities/wall_door.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/ski.h"
#include "game/data/progress/advert.h"
#include "game/data/progress/invention.h"
#include "game/data/sprite_layers.h"
#include "game/data/story/story_texts.h"
#include "game/data/tournaments/race_tables.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/effect.h"
#include "game/ids/interface/event_scene.h"
#include "game/ids/people/ski.h"
#include "game/ids/sound_ids.h"
#include "game/map/lifts/lift_model.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/rewards/reward_kinds.h"
#include "game/state/get.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int BOARD_WIDTH = 199;
constexpr int CAPTION_HEIGHT = 64;
// At 3 pixels a frame the caption shows 63 of its 64 pixels at frame 21, and the clamp in
// DrawResult completes it on the next.
constexpr int UNROLL_SPEED = 3;
constexpr int UNROLL_FRAMES = 21;
constexpr int PICTURE_LAYER = 1;
constexpr int SHADE = 170;

// Counts the frames of the scene. The window's own frame_ is left to the caption and the stamp
// effect, which start after it.
struct Unwrapping {
  int frame = 0;
};

const Seb& SceneOf(const SubForm& window) {
  // Needs resEvent_, which InitGetEvent2 loads, so nothing may ask for the scene before that.
  return *window.resEvent_->seb[RESEVENT_SEB_SCENE];
}

bool IsUnwrapped(SubForm& window) {
  return window.State<Unwrapping>().frame >= SceneOf(window).GetMaxFrame();
}

// The third number of a reward is optional; without it the reward counts as one.
int CountOf(const Reward& reward) {
  return reward.HasIndex(2) ? reward[2] : 1;
}

// The second number is an amount for money and an index into the list of its type for the others.
// Types without a case get an empty name.
std::string NameOf(const Reward& reward) {
  const AppData& app = App();
  switch (reward[0]) {
    case Get::TYPE_MONEY: return Lib::CommaMoney(reward[1]);
    case Get::TYPE_HARVEST: return LT("资源<0> ", app.harvestList_[reward[1]]->name_);
    case Get::TYPE_RALLY_ITEM: return LT("大赛道具 <0> ", app.rallyItemList_[reward[1]]->name_);
    case Get::TYPE_MAPCHIP: return app.chipModelList_[reward[1]]->name_;
    case Get::TYPE_EQUIP: return app.skiList_[reward[1]]->name_;
    case Get::TYPE_INVENTION: return app.inventionList_[reward[1]]->name_;
    case Get::TYPE_AD: return app.advertList_[reward[1]]->name_;
    case Get::TYPE_LIFT: return app.liftModelList_[reward[1]]->name_;
    case Get::TYPE_WALL_DOOR: return app.wallDoorList_[reward[1]]->name_;
    case Get::TYPE_SPOT: return app.spotList_[reward[1]]->name_;
    default: return "";
  }
}

void InitGetEvent2(SubForm& window) {
  const int count = CountOf(window.list1_);
  // The count chooses the wording and also fills it in, so the text is fixed before the first
  // draw.
  window.eventText_ = LT(count > 1 ? Get::multiple : Get::single, NameOf(window.list1_), count);
  window.resEvent_ = EvMessage::GetResource(EvMessage::TYPE_PRESENT);
}

void Unwrap(SubForm& window) {
  // The frame is raised before the lookup, so a cue on frame 0 would go unheard. Layer 0 carries
  // the cue, and a frame without that layer gives an empty result, hence the test before reading
  // it.
  const OptionalSprite cue = SceneOf(window).GetSprite(++window.State<Unwrapping>().frame, 0);
  if (cue && cue->texId == EVENT_MARKER_CUE) App().PlaySe(SE_FANFARE);
}

// Runs the scene to its end, then unrolls the caption, then waits for the press that closes the
// window. frame_ stands still during the scene unless a press moves it.
bool ProGetEvent2(SubForm& window) {
  if (IsUnwrapped(window)) {
    window.frame_++;
  } else {
    Unwrap(window);
  }

  if (window.frame_ < UNROLL_FRAMES) {
    // Jumps to frame 20, one short of the end, so the same press cannot also close the window. A
    // press during the scene does not shorten it, but the caption then appears almost fully
    // unrolled.
    if (SelectPressed()) window.frame_ = UNROLL_FRAMES - 1;
  } else if (BackPressed(Keys::KEY_SELECT)) {
    // The reward is added only here, before the window is popped, so it is given once on closing.
    Get::Add(window.list1_);
    window.Pop();
  }
  return true;
}

void DrawFacility(Graphics& g, const Reward& reward, const Rect& box) {
  AppData& app = App();
  app.chipModelList_[reward[1]]->DrawBoxIcon(g, box.x, box.y, box.width, box.height, 1, false);
  if (CountOf(reward) <= 1) return;

  const int right = box.Right() - 4;
  // The number is aligned to the right and its drawn width is returned, which lets the times sign
  // sit 10 pixels to its left however many digits there are.
  const int width = app.DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, std::to_string(CountOf(reward)),
                                     right, box.Bottom() - 15, 0, ANCHOR_RIGHT);
  app.resCom_->DrawSeb(g, right - width - 10, box.Bottom() - 14, RESCOM_SEB_NUM_YELLOW_2,
                       GLYPH_TIMES);
}

void DrawGetBox(Graphics& g, const Reward& reward, const Rect& box) {
  const AppData& app = App();
  const Point center = box.Center();
  // Fits a picture into the box through DrawScaleCenter, moved up by raise pixels; the size passed
  // in is the unscaled one.
  const auto enlarge = [&](Size picture, int raise, const Lib::DrawScaleCenterRender& draw) {
    Lib::DrawScaleCenter(g, box.x, box.y - raise, box.width, box.height, picture.width,
                         picture.height, 2, draw);
  };

  switch (reward[0]) {
    case Get::TYPE_MONEY: Get::Draw(g, center.x, center.y, ANCHOR_MIDPOINT, reward); break;
    case Get::TYPE_HARVEST:
    case Get::TYPE_RALLY_ITEM: {
      const MatrixScope twice(g, Matrix::Scale(2));
      Get::Draw(g, center.x, center.y, ANCHOR_MIDPOINT, reward, 2);
      break;
    }
    case Get::TYPE_MAPCHIP: DrawFacility(g, reward, box); break;
    case Get::TYPE_EQUIP: {
      const Ski& item = *app.skiList_[reward[1]];
      // Only the size of this cell is used, for the scaling; DrawIcon does the drawing. The icon
      // sheet must have layer 1 for each item type, as the result is dereferenced unchecked.
      const SpriteRecord cell = *app.resSki_->seb[RESSKI_SEB_ICON]->GetSprite(item.type_, 1);
      enlarge({cell.w, cell.h}, 10, [&](float x, float y) { item.DrawIcon(g, x, y); });
      break;
    }
    case Get::TYPE_LIFT: app.liftModelList_[reward[1]]->Draw(g, box.x + 2, box.y + 2); break;
    // Inventions, adverts, wall doors and spots come here and are shown by their icon.
    default: Get::DrawIcon(g, center.x - 14, center.y - 14, reward, true); break;
  }
}

void DrawScene(SubForm& window, Graphics& g, const Rect& box) {
  // The marker sprite stands for the reward, which is drawn at that point in the order of the
  // layers, so layers that follow it can cover it.
  ForEachSprite(SceneOf(window), window.State<Unwrapping>().frame, [&](const SpriteRecord& sprite) {
    if (sprite.texId >= 0) Lib::DrawSprite(g, *window.resEvent_, sprite, 0, 0);
    if (sprite.texId == EVENT_MARKER_REWARD) DrawGetBox(g, window.list1_, box);
  });
}

void DrawResult(SubForm& window, Graphics& g, const Rect& box) {
  AppData& app = App();
  DrawGetBox(g, window.list1_, box);
  {
    const MatrixScope twice(g, Matrix::Scale(2));
    // Under the doubled scale, half the stamp's width equals its plain width: a stamp 30 wide is
    // drawn 60 wide and is moved left by 30 to be centred.
    const int stampWidth = FirstSprite(*app.resCom_, RESCOM_SEB_GET).w;
    app.DrawEffect(g, box.Center().x, box.y - 30, RESEFFECT_SEB_GET_EFFECT, window.frame_);
    app.resCom_->DrawSeb(g, box.Center().x - stampWidth, box.y - 30, RESCOM_SEB_GET);
  }

  const Rect board =
      DrawBoard(g, box.Center().x - BOARD_WIDTH / 2, box.Bottom() + 6, 0, BOARD_WIDTH);
  // The text is laid out on the full board and only uncovered from the top, so it does not shift
  // while unrolling. The blinking prompt below is clipped too and appears last.
  const ClipScope unrolled(g, board.x, board.y, board.width,
                           std::min(UNROLL_SPEED * window.frame_, CAPTION_HEIGHT));
  TextLayout::Draw(g, window.eventText_, board.x, board.y, board.width, board.height,
                   Graphics::WHITE, 5, ANCHOR_MIDPOINT);
  app.resCom_->DrawSeb(g, board.Right() - 12, board.Bottom() - 10, RESCOM_SEB_PUSH_BLINK);
}

void DrawGetEvent2(SubForm& window, Graphics& g) {
  // There is no frame around the present, so it would be lost against the map.
  const GameView& view = *SubForm::view_;
  // Has to come before the origin is moved, since it covers the view from its corner.
  Lib::FillAlphaForced(g, Graphics::BLACK, 0, 0, view.GetGameWidth(), view.GetGameHeight(), SHADE);

  // The picture layer of the first frame gives the box for the whole window, so scene and result
  // share one place. The scene must have that layer.
  const SpriteRecord place = *SceneOf(window).GetSprite(0, PICTURE_LAYER);
  const Rect box{place.transX, place.transY, place.w, place.h};
  Lib::SetCenterOrigin(g, box.width, box.height);
  // Takes the picture's own offset back out of the centred origin. A picture at (40, 30) moves the
  // origin by (-40, -30), which puts the picture itself in the centre and not the scene's corner.
  g.SetOrigin(g.GetOriginX() - box.x, g.GetOriginY() - box.y);

  // DrawScene is used for frames below the scene's length; on reaching it DrawResult takes over.
  IsUnwrapped(window) ? DrawResult(window, g, box) : DrawScene(window, g, box);
  AddTapAnywhere();
}

}  // namespace

SubForm::Process RewardWindow() {
  return {InitGetEvent2, ProGetEvent2, DrawGetEvent2};
}

// Expects type, then index or amount, then an optional count.
Shared<SubForm> SubForm::CreateGetEvent(Array<int> reward) {
  auto window = MakeShared<SubForm>(TYPE_GET_EVENT_2);
  window->list1_ = std::move(reward);
  return window;
}

}  // namespace game
