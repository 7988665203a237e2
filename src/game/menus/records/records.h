// The menus that only report: the resort's figures, its guests, its standing and the final score.
#pragma once

#include "game/menus/kit/sheet.h"

namespace game {

// `type` is the Ranking::Type to open at.
Shared<SubForm> CreateRanking(int type);
// The resort's rank as the Overview shows it, from 1 for a new resort.
int ShownRank();

// Windows that are also pages of another menu.

// The menu's value1_ is the period: 0 this month, 1 this year.
void DrawBalanceTable(SubForm& menu, Graphics& g, sheet::Page page);
void SwitchBalancePeriod(SubForm& menu);
Shared<ScrollList> GetAchieveList();
// Of the menu's current list.
void DrawAchievements(SubForm& menu, Graphics& g, sheet::Page page);
// Of the menu's human_.
void DrawCustomerDetail(SubForm& menu, Graphics& g, sheet::Page page);
// The unlabelled left soft key steps through the rows that the explanation below is about.
void StepCustomerTopic(SubForm& menu);

}  // namespace game
