/*
 * Pairs the type numbers of the race menus with the functions that run them; a new menu needs its
 * Process declared here and an entry in the table.
 */
#pragma once

#include "game/menus/menu_kinds.h"

namespace game {

SubForm::Process TournamentList();
SubForm::Process EntrantMenu();
SubForm::Process EntrySheet();
SubForm::Process EquipMenu();
SubForm::Process RaceItemMenu();
SubForm::Process Ceremony();

inline MenuKinds RaceKinds() {
  return {
      {SubForm::TYPE_RACE, TournamentList()},
      {SubForm::TYPR_RACE_ENTRANT, EntrantMenu()},
      {SubForm::TYPE_STYLE_SELECT, EntrySheet()},
      {SubForm::TYPE_EQUIP_LIST, EquipMenu()},
      {SubForm::TYPE_RALLY_ITEM_SELECT, RaceItemMenu()},
      {SubForm::TYPE_RALLY_CEREMONY, Ceremony()},
  };
}

}  // namespace game
