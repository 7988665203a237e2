/*
 * Declares one function per record menu, each returning the callbacks that drive it, and gathers
 * them into a table keyed by SubForm type.
 */
#pragma once

#include "game/menus/menu_kinds.h"

namespace game {

SubForm::Process AllInfoMenu();
SubForm::Process BalanceTable();
SubForm::Process AchievementList();
SubForm::Process RivalRanking();
SubForm::Process SeasonEndWindow();
SubForm::Process ClearScoreWindow();
SubForm::Process HighScoreWindow();
SubForm::Process CustomerList();
SubForm::Process CustomerDetail();
SubForm::Process FoundCustomersWindow();

// A new record menu needs a declaration above and a row here; without the row its type is missing
// from the returned table.
inline MenuKinds RecordKinds() {
  return {
      {SubForm::TYPE_ALL_INFO, AllInfoMenu()},
      {SubForm::TYPE_BALANCE_TABLE, BalanceTable()},
      {SubForm::TYPE_ACHIEVE, AchievementList()},
      {SubForm::TYPE_RANKING, RivalRanking()},
      {SubForm::TYPE_SEASON_END, SeasonEndWindow()},
      {SubForm::TYPE_CLEAR_POINT, ClearScoreWindow()},
      {SubForm::TYPE_HI_SCORE, HighScoreWindow()},
      {SubForm::TYPE_CUSTOMER_LIST, CustomerList()},
      {SubForm::TYPE_CUSTOMER_DETAIL, CustomerDetail()},
      {SubForm::TYPE_FIND_CUSTOMER, FoundCustomersWindow()},
  };
}

}  // namespace game
