/*
 * Ties each management menu type to the callbacks that run it. Every function declared here
 * returns a SubForm::Process by value, and ManagementKinds calls them all to build the table, so a
 * new menu needs both a declaration and a row.
 */
#pragma once

#include "game/menus/menu_kinds.h"

namespace game {

SubForm::Process AdvertMenu();
SubForm::Process FanChartWindow();
SubForm::Process SponsorMenu();
SubForm::Process ContractEventWindow();
SubForm::Process ContractEndWindow();
SubForm::Process ContractEndQueue();
SubForm::Process RankUpWindow();
SubForm::Process MerchantShop();

inline MenuKinds ManagementKinds() {
  return {
      {SubForm::TYPE_ADVERT, AdvertMenu()},
      {SubForm::TYPE_ADVERT_EFFECT, FanChartWindow()},
      {SubForm::TYPE_SPONSOR, SponsorMenu()},
      {SubForm::TYPE_CONTRACT_EVENT, ContractEventWindow()},
      {SubForm::TYPE_CONTRACT_END, ContractEndWindow()},
      {SubForm::TYPE_CONTRACT_END_SORT, ContractEndQueue()},
      {SubForm::TYPE_RANK_UP, RankUpWindow()},
      {SubForm::TYPE_PUMPKIN, MerchantShop()},
  };
}

}  // namespace game
