// Materials drop into a facility one after another and raise its fee and its popularity.

#include <ranges>

#include "framework/base/maths/geometry.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/food.h"
#include "game/data/goods/harvest.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/effect.h"
#include "game/ids/interface/game.h"
#include "game/ids/sound_ids.h"
#include "game/menus/facilities/facility_kinds.h"
#include "game/menus/facilities/facility_menus.h"
#include "game/menus/facilities/level_gains.h"
#include "game/menus/goods/goods_menus.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/kit/page_layout.h"
#include "game/state/get.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

enum Step { STEP_PLAYING, STEP_FINISHED };

// Frames between two materials, and those that one takes to drop in.
constexpr int CHIP_UPDATE_EVENT_WAIT = 20;
constexpr Rect PICTURE{66, 47, 90, 63};
constexpr int LINE = 13;

struct Reaction {
  int effect;
  int sound;
};

// Passes through three phases: waiting while delay is above 0, falling, then playing its reaction.
// frame counts the fall first and starts again for the reaction's effect.
struct Drop {
  MaterialUse material;
  int delay;
  int frame = 0;
  std::optional<Reaction> reaction = {};  // once it has landed
  bool done = false;
};

struct Work {
  Array<Drop> drops;
  LevelGains fee;
  LevelGains popularity;
};

void InitChipUpdateEvent2(SubForm& menu) {
  Array<Drop>& drops = menu.State<Work>().drops;
  for (const MaterialUse& material : menu.materials_) {
    // The number of drops queued so far sets the delay, so three materials get 0, 20 and 40, and
    // one with no amount leaves no gap.
    if (material.amount > 0) drops.push_back({material, drops.Length() * CHIP_UPDATE_EVENT_WAIT});
  }
}

// Good doubles and bad halves. The integer division drops the rest, so 5 becomes 2 and 1 becomes
// 0, which WorkIn may then treat as no effect.
int WithCompatibility(int exp, ChipModel::Compati compatibility) {
  if (compatibility == ChipModel::COMPATI_GOOD) return exp * 2;
  return compatibility == ChipModel::COMPATI_BAD ? exp / 2 : exp;
}

// Runs once for a drop, at landing: it enters the material in the model's record, turns it into
// experience and picks the effect and sound. Two units with a buildFee_ of 3 and good
// compatibility give 2 * 3 * 2 = 12 for the fee.
Reaction WorkIn(ChipModel& model, Work& work, const MaterialUse& material) {
  // The id serves as an index into the list, so an entry of research points must not come here;
  // the choosing window offers those for equipment alone.
  const Harvest& harvest = *App().harvestList_[material.harvestID];
  ChipModel::AddHarvest(model.harvest_, harvest, material.amount);

  const ChipModel::Compati compatibility = model.GetUseHarvestCompati(harvest);
  const bool good = compatibility == ChipModel::COMPATI_GOOD;
  const int feeExp = WithCompatibility(material.amount * harvest.buildFee_, compatibility);
  const int popularityExp =
      WithCompatibility(material.amount * harvest.buildPopular_, compatibility);
  if (feeExp > 0) work.fee.Add(feeExp, good);
  if (popularityExp > 0) work.popularity.Add(popularityExp, good);

  if (feeExp < 1 && popularityExp < 1) return {RESEFFECT_SEB_DOWN_SMOKE, SE_FAIL};
  return good ? Reaction{RESEFFECT_SEB_GRATE_SUCCESS, SE_FANFARE}
              : Reaction{RESEFFECT_SEB_GET_EFFECT, SE_LEVEL_UP};
}

void Advance(Drop& drop, ChipModel& model, Work& work) {
  // A delay of 20 holds the drop back for 19 calls and the 20th lets it start; from then on the
  // value stays at or below 0, which DrawDrops reads as under way.
  if (--drop.delay > 0) return;

  if (drop.reaction) {
    if (drop.frame == 0) App().PlaySe(drop.reaction->sound);
    drop.done = ++drop.frame >= App().GetEffectMaxFrame(drop.reaction->effect);
  } else if (++drop.frame > CHIP_UPDATE_EVENT_WAIT) {
    // frame is cleared so that the next call finds 0, plays the sound once and begins the effect
    // from its start.
    drop.frame = 0;
    drop.reaction = WorkIn(model, work, drop.material);
  }
}

// Windows pushed after closing go on top, so the first of the table is announced first.
void AnnounceNewGoods(SubForm& menu) {
  for (const Shared<Food>& food : App().foodList_ | std::views::reverse) {
    if (!food->CheckFind(*menu.chipModel_)) continue;

    for (const int modelID : food->modelIDs_) {
      Array<int>& onSale = App().chipModelList_[modelID]->foodList_;
      // Goods may be on sale at one of these places already, and the check keeps an id from being
      // listed twice.
      if (!onSale.Contains(food->id_)) onSale.push_back(food->id_);
    }
    menu.Push(CreateNewMenu(*menu.chipModel_, *food));
  }
}

bool ProChipUpdateEvent2(SubForm& menu) {
  ChipModel& model = *menu.chipModel_;
  Work& work = menu.State<Work>();
  work.fee.Update(model.bonusFeeLv_);
  work.popularity.Update(model.bonusPopularLv_);

  if (menu.processStep_ == STEP_PLAYING) {
    menu.frame_ = (menu.frame_ + 1) % App().resGame_->seb[RESGAME_SEB_WORKER_02]->GetMaxFrame();
    // The worker's animation loops, and the end is accepted only where it wraps to 0, so it
    // finishes its cycle. By then the drops must be gone and both gains idle.
    if (menu.frame_ == 0 && work.drops.empty() && work.fee.IsIdle() && work.popularity.IsIdle()) {
      menu.processStep_ = STEP_FINISHED;
    }
    for (Drop& drop : work.drops | std::views::reverse) Advance(drop, model, work);
    // Finished drops are marked in the loop and removed after it, since erasing during the walk
    // would disturb the iteration.
    std::erase_if(work.drops, [](const Drop& drop) { return drop.done; });
  } else if (SelectPressed()) {
    // This window goes first, so the announcements land on what lies beneath it and Pop does not
    // close one of them.
    menu.Pop();
    AnnounceNewGoods(menu);
  }
  return true;
}

void DrawDrops(Graphics& g, const Array<Drop>& drops) {
  const int x = PICTURE.Center().x;
  // The clip hides a drop until it enters the picture: its path starts at -40 + 31 = -9, above the
  // top edge at 47, and ends at 64.
  ClipScope picture(g, PICTURE.x, PICTURE.y, PICTURE.width, PICTURE.height);
  for (const Drop& drop : drops | std::views::reverse) {
    if (drop.delay > 0) continue;

    if (drop.reaction) {
      App().DrawEffect(g, x, 77, drop.reaction->effect, drop.frame);
    } else {
      Get::Draw(g, x, Graph::Easing(-40, 33, 15, drop.frame, 80) + 31, ANCHOR_CENTER,
                Get::Harvest(drop.material.harvestID, drop.material.amount));
    }
  }
}

// The frame leaves 34 pixels of the width for the level tag. With a width of 86 the filling has 50
// at most: a ratio of 40 gives 20, and a ratio of 1 rounds down to 0 and draws nothing.
void DrawExpBar(Graphics& g, int x, int y, int width, const LvupObject& level) {
  FillArea(g, COLOR_FONT_BLACK, {x, y, width - 34, 6});
  const int filled = level.GetNextExpRatio() * (width - 36) / 100;
  if (filled > 0) FillArea(g, Graphics::LIME, {x + 1, y + 1, filled, 4});
  DrawLevelTag(g, level, x + width, y);
}

void DrawFigureLine(Graphics& g, const Rect& board, int line, const char* label,
                    const std::string& value) {
  const int y = board.y + LINE * line + 4;
  DrawCaption(g, label, 62, y, {line < 2 ? 26 : 44, ANCHOR_RIGHT, COLOR_FONT_WHITE, 11});
  DrawCaption(g, value, board.Right() - 20, y,
              {line < 2 ? 36 : 80, ANCHOR_RIGHT, COLOR_FONT_WHITE, 11});
}

void DrawFigures(Graphics& g, const Rect& board, const ChipModel& model) {
  App().resCom_->DrawSeb(g, board.x + 8, board.y + 4, RESCOM_SEB_MONEY_ICON);
  DrawFigureLine(g, board, 0, "费用", Lib::CommaMoney(model.GetDefFee()));
  DrawExpBar(g, 68, board.y + 5, 86, model.bonusFeeLv_);

  App().DrawManageIcon(g, board.x + 8, board.y + LINE + 2, MANAGE_ICON_POPULAR);
  DrawFigureLine(g, board, 1, "人气", std::to_string(model.GetPopular(false)));
  DrawExpBar(g, 68, board.y + LINE + 5, 86, model.bonusPopularLv_);

  DrawFigureLine(g, board, 2, "维护费", Lib::CommaMoney(model.GetRunningCost()));
}

void DrawChipUpdateEvent2(SubForm& menu, Graphics& g) {
  const Work& work = menu.State<Work>();
  DrawPageWindow(menu, g, "设施强化");
  AppData::DrawBox(g, 10, 36, 203, 131);
  menu.chipModel_->DrawThumbnail(g, PICTURE.x, PICTURE.y, 0, 0, 0);
  App().resGame_->DrawSeb(g, 76, 106, RESGAME_SEB_WORKER_02, menu.frame_);
  DrawDrops(g, work.drops);

  const Rect board = DrawPageBoard(g, 120);
  DrawFigures(g, board, *menu.chipModel_);
  int y = board.y + 4;
  for (const LevelGains* gains : {&work.fee, &work.popularity}) {
    gains->Draw(g, {94, y}, 10, {124, y});
    y += LINE;
  }
  if (menu.processStep_ != STEP_FINISHED) return;

  App().resCom_->DrawSeb(g, board.Right() - 10, board.Bottom() - 10, RESCOM_SEB_PUSH_BLINK);
  AddTapAnywhere();
}

}  // namespace

SubForm::Process StrengtheningResultWindow() {
  return {InitChipUpdateEvent2, ProChipUpdateEvent2, DrawChipUpdateEvent2};
}

// The menu takes over the list of materials but only refers to the model, because the window
// changes the caller's own.
Shared<SubForm> CreateChipUpdateEvent2(ChipModel& model, MaterialUses materials) {
  auto menu = MakeShared<SubForm>(SubForm::TYPE_CHIP_UPDATE_EVENT_2);
  menu->chipModel_ = &model;
  menu->materials_ = std::move(materials);
  return menu;
}

}  // namespace game
