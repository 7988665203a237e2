/*
 * Flattens a model's menu entries into a list of their foods, keeping the entries' order.
 */
#include "game/menus/goods/goods_menus.h"

#include "game/data/facilities/chip_model.h"
#include "game/data/goods/food.h"

namespace game {

ItemList ListGoods(ChipModel& model) {
  ItemList goods;
  for (const ChipModel::MenuEntry& entry : model.GetFoodList(nullptr)) goods.push_back(entry.food);
  return goods;
}

}  // namespace game
