/*
 * Ties goods menu types to the processes behind them; each window function hands back one process,
 * as GoodsListWindow() does with its three handlers.
 */
#pragma once

#include "game/menus/menu_kinds.h"

namespace game {

SubForm::Process GoodsCreationWindow();
SubForm::Process GoodsListWindow();
SubForm::Process NewGoodsWindow();
SubForm::Process GoodsExperienceWindow();

inline MenuKinds GoodsKinds() {
  return {
      {SubForm::TYPE_CREATE_FOOD, GoodsCreationWindow()},
      {SubForm::TYPE_GOODS_LIST, GoodsListWindow()},
      {SubForm::TYPE_NEW_MENU, NewGoodsWindow()},
      {SubForm::TYPE_FOOD_ADD_EXP, GoodsExperienceWindow()},
  };
}

}  // namespace game
