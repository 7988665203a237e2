// The facilities that sell goods, each leading to its goods list.

#include "framework/locale/translate.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/food.h"
#include "game/menus/goods/goods_drawing.h"
#include "game/menus/goods/goods_kinds.h"
#include "game/menus/goods/goods_menus.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/kit/page_layout.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

// The goods are listed once, when the row is made, and the row's counts and new mark are read from
// that list while drawing.
struct ShopRow : MenuRow {
  explicit ShopRow(ChipModel& shop) : model(&shop), goods(ListGoods(shop)) {}

  Ptr<ChipModel> model;
  ItemList goods;
};

void InitCreateFood(SubForm& menu) {
  ItemList rows;
  for (const Shared<ChipModel>& model : App().chipModelList_) {
    // The pointer is tested first because an empty entry has no model to ask.
    if (model && model->IsFound() && model->IsRestaurant() && !model->foodList_.empty()) {
      rows.push_back(std::make_shared<ShopRow>(*model));
    }
  }
  menu.SetScrollList(sheet::MakeRowList(std::move(rows)));
}

bool ProCreateFood(SubForm& menu) {
  ScrollList& list = *menu.scrollList_;
  if (const Shared<SubForm> closed = std::exchange(menu.dialog_, nullptr)) {
    // The closed goods list reports in page_ which shop it was left on. That number fits the
    // selection because the models were passed on in row order.
    list.select_ = closed->page_;
    list.ResetCamera();
    return true;
  }

  list.Update();
  // An empty list still has to react to the back key, so it shares this path with frames in which
  // nothing is selected.
  if (!SelectPressed() || list.list_.empty()) return BackPressed() ? menu.Pop() : true;

  Array<Ptr<ChipModel>> models;
  for (const ListItem& row : list.list_) models.push_back(row.As<ShopRow>()->model);
  // Holding the list in dialog_ keeps it alive after it closes, so its page_ can be read when this
  // menu runs again.
  menu.dialog_ = CreateGoodsList(models, list.select_);
  return menu.Push(menu.dialog_);
}

Size DrawShopRow(SubForm& menu, Graphics& g, int x, int y, const ListItem& item, bool selected) {
  const ShopRow& row = *item.As<ShopRow>();
  if (selected) DrawChoiceHighlight(g, x, y);
  row.model->DrawBoxIcon(g, x + 5, y + 1);
  if (row.model->CheckCreateFood()) {
    DrawRowCreateMark(g, x, y, selected && menu.scrollList_->IsSelectMarked());
  }

  DrawCaption(g, row.model->name_, x + 44, y + 9, {.room = 98});
  DrawCaption(g, LT("<0>/<1>种", CountKnownGoods(row.goods), row.goods.Length()), 179, y + 9,
              {46, ANCHOR_CENTER});
  // One item with a new mark is enough to mark the shop.
  if (std::ranges::any_of(row.goods,
                          [](const ListItem& food) { return food.As<Food>()->HasNewMark(); })) {
    menu.DrawNewMark(g, x + 36, y + 1, true);
  }
  DrawRowSeparator(g, x, y);
  return LIST_ROW;
}

void DrawCreateFood(SubForm& menu, Graphics& g) {
  DrawPageWindow(menu, g, "商品开发");
  DrawHeadlinedList(g, *menu.scrollList_, "◆利用资源开发新商品◆",
                    std::bind_front(DrawShopRow, std::ref(menu), std::ref(g)));
}

}  // namespace

SubForm::Process GoodsCreationWindow() {
  return {InitCreateFood, ProCreateFood, DrawCreateFood};
}

}  // namespace game
