// What a facility sells and could sell; here the player develops an item.

#include "framework/media/resource_manager.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/food.h"
#include "game/data/goods/harvest.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/menus/facilities/facility_menus.h"
#include "game/menus/goods/goods_drawing.h"
#include "game/menus/goods/goods_kinds.h"
#include "game/menus/goods/goods_menus.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/kit/page_layout.h"
#include "game/menus/research/research_menus.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

// The height is also passed to the ScrollList as its row step, so changing it moves drawing and
// scrolling together.
constexpr Size ROW{193, 18};
constexpr int BLINK_FRAMES = 12;

// Relies on list_ holding ChipModels and page_ being a valid index into it, because the result is
// dereferenced straight away.
ChipModel& ShownModel(const SubForm& menu) {
  return *menu.list_[menu.page_].As<ChipModel>();
}

// Also runs from ProGoodsList() whenever the page changes, so each model gets a new list and the
// old selection is dropped.
void InitGoodsList(SubForm& menu) {
  menu.SetScrollList(MakeShared<ScrollList>(ListGoods(ShownModel(menu)), 5, ROW.height));
}

// Takes what the model has not been given yet.
MaterialUses TakeIngredients(const ChipModel& model, const Food& food) {
  MaterialUses taken;
  // Each ingredient pairs an index into harvestList_ with the number needed. If 5 are needed and
  // the model already has 2, 3 leave the stock and {id, 3} is recorded.
  for (const Array<int>& ingredient : food.script_) {
    Harvest& harvest = *App().harvestList_[ingredient[0]];
    const int missing = ingredient[1] - model.GetUseHarvestNum(harvest);
    // An ingredient that the model already has in full leaves no entry in the result.
    if (missing <= 0) continue;

    harvest.Add(-missing);
    taken.push_back({harvest.id_, missing});
  }
  return taken;
}

// Does nothing for an item that is already developed or that CheckCreate() turns down.
// CheckCreate() also fills in the cost, so it has to run before the payment.
void Develop(SubForm& menu, const Food& food) {
  ChipModel& model = ShownModel(menu);
  int cost = 0;
  if (model.CheckFoodFind(food) || food.CheckCreate(model, cost) != Food::CREATE_OK) return;

  Resort().AddMoney(Player::MONEY_TYPE_OTHER, -cost);
  // The ingredients leave the stock while the event's arguments are built, so money and materials
  // are both spent before the pushed menu runs.
  menu.Push(CreateChipUpdateEvent2(model, TakeIngredients(model, food)));
}

// Handles one request per frame in a fixed order: processing comes first and ends the frame's
// work, then paging and scrolling, then select or back.
bool ProGoodsList(SubForm& menu) {
  const bool wantsProcessing = ProcessingPressed(menu);
  // An empty list selects no food, so the press falls through to the ordinary handling.
  if (const Ptr<Food> food = menu.scrollList_->GetSelectItem<Food>(); wantsProcessing && food) {
    return menu.Push(CreateHarvestProcess(food->script_));
  }

  const int page = StepLeftRight(menu.page_, menu.list_.Length());
  // The exchange stores the new page before InitGoodsList() runs, which matters because that
  // function finds its model through page_. If the page stays the same, the list and its selection
  // are kept.
  if (std::exchange(menu.page_, page) != page) InitGoodsList(menu);
  menu.scrollList_->Update();

  if (SelectPressed()) {
    if (const Ptr<Food> food = menu.scrollList_->GetSelectItem<Food>()) Develop(menu, *food);
  } else if (BackPressed()) {
    // Happens on the way out, so paging and developing leave the marks alone.
    ClearSeenMarks(App().foodList_);
    menu.Pop();
  }
  return true;
}

// A new item that can be made shows its two marks in turn.
void DrawUndevelopedMark(SubForm& menu, Graphics& g, const Food& food, int x, int y) {
  int cost = 0;
  // Counts 0 to 11 show the new mark and 12 to 23 the OK mark. Without a new mark the OK mark
  // stays on steadily; if the item can't be made, the new mark blinks alone.
  if (food.HasNewMark() && menu.loopCounter_ / BLINK_FRAMES % 2 == 0) {
    menu.DrawNewMark(g, x, y, true);
  } else if (food.CheckCreate(ShownModel(menu), cost) == Food::CREATE_OK) {
    App().resCom_->DrawSeb(g, x, y, RESCOM_SEB_OK);
  }
}

Size DrawGoodsListBox(SubForm& menu, Graphics& g, int x, int y, const ListItem& item,
                      bool selected) {
  if (selected) {
    FillArea(g, COLOR_COMMAND_BG, {x, y + 2, ROW.width, ROW.height - 2});
    DrawRowFinger(g, x, y + 10);
  }

  // The list comes from ListGoods(), so every item is a Food.
  Food& food = *item.As<Food>();
  if (ShownModel(menu).CheckFoodFind(food)) {
    food.DrawIcon(g, x + 7, y + 1);
    DrawGoodsLevel(g, food, x, y);
    DrawCaption(g, food.name_, x + 25, y + 5, {.room = 116});
    DrawPrice(g, food.GetPrice(), x + 191, y + 4);
  } else {
    food.SetListed();
    DrawUnknownGoods(g, food, x, y + 1, y + 5);
    DrawUndevelopedMark(menu, g, food, x + 166, y + 6);
  }
  DrawRowSeparator(g, x, y, ROW);
  return ROW;
}

void DrawDetail(SubForm& menu, Graphics& g, const Food& food, int top) {
  const ChipModel& model = ShownModel(menu);
  if (model.CheckFoodFind(food)) {
    FontScope font(g, 10);
    DrawCaption(g, food.explain_, PAGE_MIDDLE, top + 5,
                {.anchor = ANCHOR_CENTER, .color = COLOR_FONT_WHITE});
    DrawFoodExpInfo(g, top + 19, model, food, Backdrop::Dark);
    return DrawPageButton(menu, g, "已开发", false);
  }

  DrawIngredients(g, model, food,
                  {.nameX = 28, .countX = 128, .y = top + 4, .step = 15, .iconRise = 3});
  int cost = 0;
  // A result other than CREATE_ITEM_NG puts the cost on the button, even when the item can't be
  // made; CREATE_OK alone passes true.
  const Food::CreateResult result = food.CheckCreate(model, cost);
  DrawPageButton(menu, g, result == Food::CREATE_ITEM_NG ? "资源不足" : Lib::CommaMoney(cost),
                 result == Food::CREATE_OK);
}

void DrawGoodsList(SubForm& menu, Graphics& g) {
  constexpr int BOARD_Y = 132;
  ScrollList& list = *menu.scrollList_;
  const bool restaurant =
      ShownModel(menu).buildHotelType_ == ChipModel::HOTEL_BUILD_TYPE_RESTAURANT;
  DrawPageWindow(menu, g, restaurant ? "菜单情报" : "商品情报", menu.page_, menu.list_.Length());

  const Rect box = AppData::DrawBox(g, 10, 24, 203, 145);
  DrawBoxHeader(g, box, GoodsHeading(ShownModel(menu), list.list_));
  list.DrawScrollBar(g, box.Right() + 2, box.y + 18, box.height - 18, true, true);
  // The area stops short of the board: with the box at y 24 and 145 high, it runs from 41 to 130,
  // and the board starts at 132. std::ref keeps the bound function working on this menu and
  // Graphics rather than on copies.
  DrawRows(g, list, {box.x + 2, box.y + 17},
           {box.x - 20, box.y + 17, box.width + 14, box.height - 56}, RowTouch::SelectOnly,
           std::bind_front(DrawGoodsListBox, std::ref(menu), std::ref(g)));

  Lib::DrawWide(g, *App().resWindow_, RESWINDOW_SEB_MINI_BOARD, 12, BOARD_Y, 199);
  // With nothing selected, the board stays blank.
  if (const Ptr<Food> food = list.GetSelectItem<Food>()) DrawDetail(menu, g, *food, BOARD_Y);
}

}  // namespace

SubForm::Process GoodsListWindow() {
  return {InitGoodsList, ProGoodsList, DrawGoodsList};
}

// InitGoodsList() reads list_ and page_, so both are filled in here. The models must not be empty,
// and select must be a valid index into them.
Shared<SubForm> CreateGoodsList(const Array<Ptr<ChipModel>>& models, int select) {
  auto menu = MakeShared<SubForm>(SubForm::TYPE_GOODS_LIST);
  menu->list_ = ToItemList(models);
  menu->page_ = select;
  return menu;
}

}  // namespace game
