// What a facility sells, lends or yields.

#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/food.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/ski.h"
#include "game/ids/interface/com.h"
#include "game/map/buildings/building.h"
#include "game/menus/facilities/facility_pages.h"
#include "game/menus/goods/goods_drawing.h"
#include "game/util/lib/lib.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

Size DrawGoodsRow(Graphics& g, int x, int y, const Food& food, const FacilityPage& page) {
  // Food that this model has not found yet gets an unknown entry, without level, name or price.
  // The board below makes the same test, so row and board agree.
  if (!page.model.CheckFoodFind(food)) {
    DrawUnknownGoods(g, food, x, y - 1, y + 3);
    return EndPageRow(g, x, y);
  }

  food.DrawIcon(g, x + 7, y - 1);
  DrawGoodsLevel(g, food, x, y);
  DrawCaption(g, food.name_, x + 25, y + 3, {.room = 110});
  // Stock is counted per building and indexed by the food's id. Below 1, the sold-out note takes
  // the place of the price.
  if (page.building.foodStock_[food.id_] < 1) {
    DrawCaption(g, "售完！！", x + 191, y + 4, {54, ANCHOR_RIGHT, COLOR_COLUMN_HEAD});
  } else {
    DrawPrice(g, food.GetPrice(), x + 191, y + 4);
  }
  return EndPageRow(g, x, y);
}

void DrawSalesFigures(Graphics& g, const Rect& board, const Food& food, const Building& building) {
  constexpr int LINE = 12;
  int labelY = board.y + 4;
  // The order has to match the three figures drawn below, which use the same LINE step and start
  // one unit lower.
  for (const char* label : {"营业额", "材料费", "库存数"}) {
    DrawCaption(g, label, board.x + 20, labelY, {.room = 80, .color = COLOR_FONT_WHITE});
    labelY += LINE;
  }

  const int right = board.Right();
  const int y = board.y + 5;
  Lib::DrawCommaNum(g, building.foodProfit_[food.id_], right - 20, y, ANCHOR_RIGHT, Lib::NO,
                    Lib::YES, Lib::NO);
  // The cost is stored as an amount and negated here, so that it reads as money spent beside the
  // sales.
  DrawPrice(g, -building.foodCost_[food.id_], right - 20, y + LINE);
  // Drawn as stock, slash, capacity, for example 3/10. The slash keeps a fixed place, and the
  // capacity is anchored left after it, so it can grow to the right.
  DrawFigure(g, RESCOM_SEB_NUM_BLUE, building.foodStock_[food.id_], right - 49, y + 2 * LINE);
  App().resCom_->DrawSeb(g, right - 46, y + 2 * LINE, RESCOM_SEB_NUM_BLUE, GLYPH_SLASH);
  App().DrawNumImage(g, RESCOM_SEB_NUM_BLUE, food.GetStock(), right - 36, y + 2 * LINE, 0,
                     ANCHOR_LEFT);
}

// Found food shows its sales in this building. Food not found yet shows its ingredients instead,
// as it has nothing sold to report.
void DrawFindFoodBoard(Graphics& g, const FacilityPage& page, const Food& food) {
  const Rect board = DrawPageBoard(g, 122);
  if (page.model.CheckFoodFind(food)) return DrawSalesFigures(g, board, food, page.building);

  DrawIngredients(g, page.model, food,
                  {.nameX = 22, .countX = 128, .y = board.y + 7, .step = 18, .iconRise = 4});
}

// The selection is ignored, so rows of equipment are drawn without a highlight.
Size DrawEquipmentRow(Graphics& g, int x, int y, const ListItem& item, bool /*selected*/) {
  const Ski& ski = *item.As<Ski>();
  ski.DrawIcon(g, x + 14, y);
  DrawCaption(g, ski.name_, x + 34, y + 3, {.room = 106});
  DrawPrice(g, ski.GetRentalPrice(), x + 191, y + 4);
  return EndPageRow(g, x, y);
}

Size DrawHarvestRow(Graphics& g, int x, int y, const ListItem& item, bool selected) {
  // The highlight starts one unit lower than the default, in step with the icon, which is also one
  // unit lower than in the equipment rows.
  if (selected) DrawPageRowHighlight(g, x, y, 3);

  const Harvest& harvest = *item.As<Harvest>();
  harvest.DrawIcon(g, x + 14, y + 1, 1, false);
  DrawCaption(g, harvest.name_, x + 34, y + 3, {.room = 76});
  DrawSeasons(g, harvest.harvestSeason_, x + 193, y + 3);
  return EndPageRow(g, x, y);
}

}  // namespace

void DrawGoodsPage(Graphics& g, const FacilityPage& page) {
  const Rect& box = page.box;
  DrawBoxHeader(g, box, GoodsHeading(page.model, page.list->list_));
  DrawPageScrollBar(g, page);
  // The rows need the page as well as the item, to look up what is found and in stock, so a lambda
  // passes it on. The list must hold nothing but Food, because the cast is used unchecked.
  DrawRows(g, *page.list, {box.x + 2, box.y + 17}, {box.x - 20, box.y + 17, box.width + 14, 67},
           RowTouch::SelectOnly, [&](int x, int y, const ListItem& item, bool selected) {
             if (selected) DrawPageRowHighlight(g, x, y);
             return DrawGoodsRow(g, x, y, *item.As<Food>(), page);
           });

  const Ptr<Food> food = page.list->GetSelectItem<Food>();
  // Without a selected food the page ends after the list, with no experience line and no board.
  if (!food) return;

  // Placed 4 units below the last visible row. With 4 rows of 16 the list runs from 17 to 81 below
  // the box's top, and this line comes at 85.
  DrawFoodExpInfo(g, box.y + page.list->showMax_ * PAGE_ROW.height + 21, page.model, *food,
                  Backdrop::Light);
  DrawFindFoodBoard(g, page, *food);
}

void DrawEquipmentPage(Graphics& g, const FacilityPage& page) {
  const Rect& box = page.box;
  DrawBoxHeader(g, box, "租借中的装备一览");
  DrawPageScrollBar(g, page);
  // bind_front stores copies of its arguments, so std::ref is needed to keep drawing on the
  // caller's Graphics.
  DrawRows(g, *page.list, {box.x, box.y + 17},
           {box.x - 20, box.y + 17, box.width + 20, box.height - 18}, RowTouch::SelectOnly,
           std::bind_front(DrawEquipmentRow, std::ref(g)));

  // Looked up by its fixed id, so the hint uses whatever name the model carries.
  const ChipModel& tuneShop = *App().chipModelList_[ChipModel::TUNE_SHOP_ID];
  DrawCenteredCaption(g, LT("<co=20,20,255><0></co>可以强化装备", tuneShop.name_), 158);
}

void DrawHarvestPage(Graphics& g, const FacilityPage& page) {
  const Rect& box = page.box;
  // The header is drawn without a title, because the two captions below serve as column heads for
  // the name and the seasons.
  DrawBoxHeader(g, box);
  DrawCaption(g, "可获得的资源", box.x + 10, box.y + 3, {.room = 100});
  DrawCaption(g, "获得时期", box.Right() - 10, box.y + 3, {76, ANCHOR_RIGHT});
  DrawPageScrollBar(g, page);
  DrawRows(g, *page.list, {box.x, box.y + 17},
           {box.x - 20, box.y + 17, box.width + 40, box.height - 18}, RowTouch::SelectOnly,
           std::bind_front(DrawHarvestRow, std::ref(g)));
}

}  // namespace game
