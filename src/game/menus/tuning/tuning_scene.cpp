// The technician works materials into a piece of equipment. One that suits it gives a lasting bonus
// the first time.

#include <ranges>

#include "framework/base/maths/geometry.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/people/figures.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/ids/people/clerk.h"
#include "game/ids/row_ids.h"
#include "game/menus/facilities/facility_menus.h"
#include "game/menus/facilities/level_gains.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/kit/page_layout.h"
#include "game/menus/tuning/tuning_kinds.h"
#include "game/menus/tuning/tuning_menus.h"
#include "game/state/get.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Used as an index into CLERK_POSES, so both must keep the same order. The first three steps each
// play their animation to its end, and STEP_DONE waits for the player.
enum Step { STEP_OPENING, STEP_WORKING, STEP_CLOSING, STEP_DONE };
constexpr FixedArray CLERK_POSES{RESCLERK_SEB_TUNE_START, RESCLERK_SEB_TUNE_WORK,
                                 RESCLERK_SEB_TUNE_END, RESCLERK_SEB_TUNE_START};

// What the image indexes of the technician's animations stand for.
enum DeskLayer { LAYER_CLERK = 0, LAYER_BENCH = 5, LAYER_FIRST_ITEM = 6, LAYER_SPARKS = 13 };
// A type's position here, added to LAYER_FIRST_ITEM, is its layer in the animation: Ski::TYPE_HAT
// is at 4 and so has layer 10. The seven types fill layers 6 to 12, just below LAYER_SPARKS.
constexpr FixedArray ITEM_LAYERS{Ski::TYPE_SKI, Ski::TYPE_BORD,  Ski::TYPE_SLED,   Ski::TYPE_WEAR,
                                 Ski::TYPE_HAT, Ski::TYPE_GLASS, Ski::TYPE_EARMUFF};
// Layers of the shop's own animation.
enum ShopLayer { SHOP_FLOOR = 0, SHOP_DESK = 2 };

constexpr int EQUIP_UPDATE_EVENT_WAIT = 20;  // frames that a material takes to drop in
constexpr int DROP_INTERVAL = 10;
constexpr int EXP_PER_POINT = 10;
constexpr Rect PICTURE{66, 47, 90, 63};

// A material on its way into the equipment. The delay runs out first; only then does frame count
// the fall.
struct Drop {
  MaterialUse material;
  int delay;
  int frame = 0;
};

struct BonusFlash {
  int type;  // a Ski::Bonus
  int frame = 0;
};

// What the scene keeps in the window's state. A material leaves drops for gains when it lands, and
// may add flashes on the way.
struct Tuning {
  Array<Drop> drops;
  LevelGains gains;
  Array<BonusFlash> flashes;
};

void InitTuneEvent(SubForm& menu) {
  Array<Drop>& drops = menu.State<Tuning>().drops;
  for (const MaterialUse& material : menu.materials_) {
    // The delay counts the drops already queued, not the materials, so an amount of zero leaves no
    // pause: amounts of 2, 0 and 1 give two drops with delays of 0 and 10.
    if (material.amount > 0) drops.push_back({material, drops.Length() * DROP_INTERVAL});
  }
}

void GrantBonus(Ski& ski, Tuning& tuning, const Harvest& harvest) {
  // The order must be that of Ski::Bonus, because the position serves as the index into bonus_ and
  // as the type of the flash.
  const FixedArray<int, Ski::BONUS_END> bonus{harvest.equipRentalPrice_, harvest.equipBoost_,
                                              harvest.equipParam_[0], harvest.equipParam_[1],
                                              harvest.equipParam_[2]};
  for (int type = 0; type < Ski::BONUS_END; type++) {
    ski.bonus_[type] += bonus[type];
    // Only a gain flashes, though the line above adds a negative value as well.
    if (bonus[type] > 0) tuning.flashes.push_back({type});
  }
}

void WorkIn(Ski& ski, Tuning& tuning, const MaterialUse& material) {
  // Research points are not an entry of harvestList_, so they must leave before the lookup below.
  // Three points give 30 experience.
  if (material.harvestID == RESEARCH_POINTS)
    return tuning.gains.Add(material.amount * EXP_PER_POINT, false);

  const Harvest& harvest = *App().harvestList_[material.harvestID];
  const bool suits = ski.GetUseHarvestCompati(harvest);
  // Kept out of the condition below, where && would skip it for a material that does not suit, and
  // its amount would not be added.
  const bool firstTime = ChipModel::AddHarvest(ski.harvest_, harvest, material.amount);
  if (suits && firstTime) GrantBonus(ski, tuning, harvest);
  // Two of a material with an equipExp_ of 15 give 30, or 60 when it suits. The doubling applies
  // every time, unlike the bonus.
  tuning.gains.Add(material.amount * harvest.equipExp_ * (suits ? 2 : 1), suits);
}

void AdvanceDrops(Ski& ski, Tuning& tuning) {
  for (Drop& drop : tuning.drops | std::views::reverse) {
    // The && leaves frame alone until the delay has run out. A delay of 0 lands on the 21st
    // update; a delay of 10 starts to fall on the 10th and lands on the 30th.
    if (--drop.delay <= 0 && ++drop.frame > EQUIP_UPDATE_EVENT_WAIT)
      WorkIn(ski, tuning, drop.material);
  }
  // The same test as in the loop, so a drop that has landed goes in the same update; if it stayed,
  // it would be worked in again.
  std::erase_if(tuning.drops,
                [](const Drop& drop) { return drop.frame > EQUIP_UPDATE_EVENT_WAIT; });
}

const Seb& ClerkPose(const SubForm& menu) {
  return *App().resClerk_->seb[CLERK_POSES[menu.processStep_]];
}

bool ProTuneEvent(SubForm& menu) {
  Tuning& tuning = menu.State<Tuning>();
  // Gains and flashes advance before the test for STEP_DONE, so those still on show run on while
  // the scene waits for the player.
  tuning.gains.Update(menu.equip_->lvo_);
  for (BonusFlash& flash : tuning.flashes) flash.frame++;
  std::erase_if(tuning.flashes,
                [](const BonusFlash& flash) { return flash.frame > LevelGains::LIFE; });
  if (menu.processStep_ == STEP_DONE) return SelectPressed() ? menu.Pop() : true;

  // The length is that of the current step's animation. Coming back to 0 marks its end, which is
  // the only point where the step may change.
  menu.frame_ = (menu.frame_ + 1) % ClerkPose(menu).GetMaxFrame();
  const bool working = menu.processStep_ == STEP_WORKING;
  if (working) AdvanceDrops(*menu.equip_, tuning);
  // The working animation repeats until the drops are gone and then still plays to its end: with
  // 40 frames and a last landing on the 50th update, the step ends on the 80th.
  if (menu.frame_ == 0 && (!working || tuning.drops.empty())) menu.processStep_++;
  return true;
}

Shared<Image> DeskImage(int layer, const Ski& ski) {
  const ResourceManager& clerks = *App().resClerk_;
  if (layer == LAYER_CLERK) return clerks.img[App().clerkList_[CLERK_TUNEUP]->imgID_];
  if (layer == LAYER_BENCH) return clerks.img[RESCLERK_IMG_BENCH];
  if (layer == LAYER_SPARKS) return clerks.img[RESCLERK_IMG_SPARKS];

  // The animation has a layer for every type in ITEM_LAYERS, and only that of the equipment being
  // tuned gets an image. A type missing from the table gives a negative index and no image.
  const int item = ITEM_LAYERS.IndexOf(static_cast<Ski::Type>(ski.type_));
  return item >= 0 && layer == LAYER_FIRST_ITEM + item ? ski.GetResource()->img[ski.GetIconImgID()]
                                                       : nullptr;
}

void DrawTuneDesk(const SubForm& menu, Graphics& g, int x, int y) {
  const Ski& ski = *menu.equip_;
  for (const OptionalSprite sprite : ClerkPose(menu).GetSprites(menu.frame_)) {
    const Shared<Image> image = sprite ? DeskImage(sprite->texId, ski) : nullptr;
    if (!image) continue;

    // A coat is laid on its side.
    if (sprite->texId == LAYER_FIRST_ITEM + ITEM_LAYERS.IndexOf(Ski::TYPE_WEAR)) {
      // Drawn from the sprite's separate fields, since DrawSprite takes no angle.
      Lib::DrawRotateImage(g, image, x + sprite->transX, y + sprite->transY, sprite->u, sprite->v,
                           sprite->w, sprite->h, Lib::FLIP_ROTATE, 270);
    } else {
      Lib::DrawSprite(g, image, *sprite, x, y);
    }
  }
}

void DrawShop(const SubForm& menu, Graphics& g) {
  const ChipModel& shop = *App().chipModelList_[ChipModel::TUNE_SHOP_ID];
  const Seb& look = *shop.GetSeb(Lib::DIR_RIGHT);
  const Rect bounds = look.GetBoundingRect();
  // Centres the shop's bounds in the picture; bounds.x is taken off because drawing starts from
  // the animation's origin. A width of 60 and a bounds.x of -10 give 66 + 15 + 10 = 91.
  const int x = PICTURE.x + (PICTURE.width - bounds.width) / 2 - bounds.x;
  const int y = PICTURE.y + (PICTURE.height - bounds.height) / 2 - bounds.y;
  Lib::DrawSprite(g, *shop.GetResource(), *look.GetSprite(0, SHOP_FLOOR), x, y);

  // Only the position of this sprite is used: the technician's animation is drawn there in its
  // place.
  const SpriteRecord desk = *look.GetSprite(0, SHOP_DESK);
  DrawTuneDesk(menu, g, x + desk.transX, y + desk.transY);
}

void DrawDrops(Graphics& g, const Array<Drop>& drops) {
  for (const auto& [material, delay, frame] : drops) {
    if (delay > 0) continue;

    const bool points = material.harvestID == RESEARCH_POINTS;
    Get::Draw(
        g, 115, Graph::Easing(-40, 43, EQUIP_UPDATE_EVENT_WAIT, frame, 80) + 31, ANCHOR_CENTER,
        points ? Get::Point(material.amount) : Get::Harvest(material.harvestID, material.amount));
  }
}

void DrawLevel(Graphics& g, const LvupObject& level) {
  constexpr Rect BAR{66, 112, 56, 6};
  FillArea(g, COLOR_FONT_BLACK, BAR);
  // The ratio is a percentage: 50 fills 28 of the 56 pixels, while 1 rounds down to 0 and draws
  // nothing.
  const int filled = level.GetNextExpRatio() * BAR.width / 100;
  if (filled > 0) FillArea(g, Graphics::LIME, {BAR.x, BAR.y, filled, BAR.height});
  DrawLevelTag(g, level, PICTURE.Right(), BAR.y);
}

void DrawLabel(Graphics& g, const char* label, int x, int y, int room) {
  DrawCaption(g, label, x, y, {.room = room, .color = COLOR_FONT_WHITE, .size = 10});
}

// From the board's corner.
void DrawFigures(Graphics& g, const Ski& ski) {
  App().DrawStateIcon(g, 2, 4, STATE_ICON_MEDAL);
  DrawLabel(g, "租借价格", 20, 6, 42);
  DrawPrice(g, ski.GetRentalPrice(), 104, 6);

  App().resWindow_->DrawSeb(g, 109, 3, RESWINDOW_SEB_BOOST_ICON);
  DrawLabel(g, "加速次数", 127, 6, 46);
  DrawFigure(g, RESCOM_SEB_NUM_GREEN, ski.GetBoostPoint(), 190, 6);

  for (int param = 0; param < Ski::PARAM_END; param++) {
    // The right edge of a column, from which the rest is measured: parameter 1 ends at 127, with
    // its icon at 64 and its label at 82.
    const int right = 64 + 63 * param;
    const int value = ski.GetParam(param);
    Customer::DrawParamIcon(g, param, right - 63, 24);
    DrawLabel(g, Ski::PARAM_LIST[param], right - 45, 26, 26);
    if (value < 0) {
      Lib::DrawCommaNum(g, value, right, 26, ANCHOR_RIGHT, Lib::NO, Lib::NO);
    } else {
      DrawFigure(g, RESCOM_SEB_NUM_BLUE, value, right, 26);
    }
  }
}

void DrawTuneBonus(Graphics& g, const BonusFlash& flash) {
  // Indexed by the flash's type and measured from the board's corner, as in DrawFigures: two
  // places for the upper row and three, 63 apart like its columns, for the lower.
  constexpr FixedArray<Point, Ski::BONUS_END> PLACES{
      {{45, -4}, {152, -4}, {31, 16}, {94, 16}, {157, 16}}};
  constexpr int FRAME_UP = 1;
  AlphaScope fade(g, LevelGains::AlphaAt(flash.frame));
  App().resCom_->DrawSeb(g, PLACES[flash.type].x, PLACES[flash.type].y, RESCOM_SEB_UP_FLASH,
                         FRAME_UP);
}

void DrawTuneEvent(SubForm& menu, Graphics& g) {
  const Tuning& tuning = menu.State<Tuning>();
  const Ski& ski = *menu.equip_;
  DrawPageWindow(menu, g, LT("调整<0>", ski.name_));
  AppData::DrawBox(g, 10, 36, 203, 131);
  App().resWindow_->DrawSeb(g, PICTURE.x, PICTURE.y, RESWINDOW_SEB_THUMBNAIL_BACK);
  DrawLevel(g, ski.lvo_);
  {
    // Keeps the shop, the falling materials and the gains inside the picture; the scope ends
    // before the board is drawn.
    ClipScope picture(g, PICTURE.x, PICTURE.y, PICTURE.width, PICTURE.height);
    DrawShop(menu, g);
    // The first drop has no delay, so without this test it would already hang in the picture
    // during the opening.
    if (menu.processStep_ == STEP_WORKING) DrawDrops(g, tuning.drops);
    tuning.gains.Draw(g, {111, 90}, 20, {126, 110});
  }

  const Rect board = DrawPageBoard(g, 120);
  // Holds to the end of the function, so the figures, the flashes and the blinking prompt are
  // placed from the board's corner.
  OriginScope onBoard(g, board.x, board.y, true);
  DrawFigures(g, ski);
  for (const BonusFlash& flash : tuning.flashes) DrawTuneBonus(g, flash);
  if (menu.processStep_ != STEP_DONE) return;

  App().resCom_->DrawSeb(g, board.width - 10, board.height - 8, RESCOM_SEB_PUSH_BLINK);
  // Added only in STEP_DONE, the one step in which ProTuneEvent closes the window on a press.
  AddTapAnywhere();
}

}  // namespace

SubForm::Process TuningSceneWindow() {
  return {InitTuneEvent, ProTuneEvent, DrawTuneEvent};
}

Shared<SubForm> CreateTuneEvent(Ski& equip, MaterialUses materials) {
  auto menu = MakeShared<SubForm>(SubForm::TYPE_TUNE_EVENT);
  // Keeps the address and not a copy, so the changes reach the caller's equipment, which must
  // outlive the window.
  menu->equip_ = &equip;
  menu->materials_ = std::move(materials);
  return menu;
}

}  // namespace game
