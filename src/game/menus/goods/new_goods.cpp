// The announcement that an item goes on sale.

#include "framework/graphics/matrix.h"
#include "framework/locale/translate.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/food.h"
#include "game/data/goods/harvest.h"
#include "game/data/story/hisyo.h"
#include "game/ids/people/clerk.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/menus/goods/goods_drawing.h"
#include "game/menus/goods/goods_kinds.h"
#include "game/menus/goods/goods_menus.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/kit/page_layout.h"
#include "game/menus/research/research_menus.h"
#include "game/state/player.h"

namespace game {
namespace {

// The item counts as found as soon as the menu opens; stocking waits until the player has read the
// announcement.
void InitNewMenu(SubForm& menu) {
  menu.food_->buildFind_ = true;
  menu.eventText_ = LT("新项目<br><0> 开始发售！", menu.food_->name_);
}

// Returns early each frame until the announcement is read, then stocks the item, starts its events
// and closes the menu.
bool ProNewMenu(SubForm& menu) {
  if (!IsAnnouncementRead(menu)) return true;

  const Food& food = *menu.food_;
  for (const Shared<Building>& building : Resort().map_->buildAll_) {
    // Buildings whose stock is empty are passed over. In the others the food's entry is added, or
    // overwritten if there was one.
    if (!building->foodStock_.empty()) building->foodStock_[food.id_] = food.GetStock();
  }
  // An event_ that isn't an index of eventList_ means that no event runs.
  if (App().eventList_.HasIndex(food.event_)) SubForm::ExeEvent(food.event_);
  Harvest::AddProcessMaterialEvent(menu);
  return menu.Pop();
}

// Draws the icon nine times in white, shifted by up to one unit each way, and then once normally
// on top, which leaves a white rim. The inner scope must end first, or the top icon would be white
// too.
void DrawOutlinedIcon(Graphics& g, const Food& food, int x, int y) {
  MatrixScope enlarged(g, Matrix::Scale(3));
  {
    BlendModeScope white(g, Graphics::BLEND_COLOR, Graphics::WHITE);
    for (const int down : {-1, 0, 1}) {
      for (const int across : {-1, 0, 1}) food.DrawIcon(g, x + across, y + down);
    }
  }
  food.DrawIcon(g, x, y);
}

void DrawNewMenu(SubForm& menu, Graphics& g) {
  DrawPageWindow(menu, g, "设施强化");
  AppData::DrawBox(g, 10, 36, 203, 131);
  menu.chipModel_->DrawThumbnail(g, 66, 47, -Map::STEP_X, Map::STEP_Y, 128);
  DrawOutlinedIcon(g, *menu.food_, 87, 54);
  Hisyo::DrawJump(g, 185, 105);
  menu.chipModel_->DrawClerk(g, 39, 105, RESCLERK_SEB_IDLE);

  DrawPageBoard(g, 120);
  DrawUnrollingText(g, menu.eventText_, 119, menu.frame_);
  AddTapAnywhere();
}

}  // namespace

SubForm::Process NewGoodsWindow() {
  return {InitNewMenu, ProNewMenu, DrawNewMenu};
}

// The menu keeps the addresses of both arguments, so they must outlive it.
Shared<SubForm> CreateNewMenu(ChipModel& model, Food& food) {
  auto menu = MakeShared<SubForm>(SubForm::TYPE_NEW_MENU);
  menu->chipModel_ = &model;
  menu->food_ = &food;
  return menu;
}

}  // namespace game
