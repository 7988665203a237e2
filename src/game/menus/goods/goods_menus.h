// The menus about the food and souvenirs that facilities sell.
#pragma once

#include "game/menus/sub_form.h"

namespace game {

// What the model sells, then what it could.
ItemList ListGoods(ChipModel& model);

// One page for each model, starting at `select`. It leaves the last one shown in page_.
Shared<SubForm> CreateGoodsList(const Array<Ptr<ChipModel>>& models, int select);
// Announces that the item is on sale, and stocks it.
Shared<SubForm> CreateNewMenu(ChipModel& model, Food& food);
// Gives the experience to every item on the model's menu.
Shared<SubForm> CreateFoodAddExp(ChipModel& model, int exp);

}  // namespace game
