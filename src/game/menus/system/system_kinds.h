/*
 * Pairs the window types of the system menus with the processes that run them. SystemKinds() calls
 * the functions declared above it to build the table, so a new kind needs a declaration as well as
 * a row.
 */
#pragma once

#include "game/menus/menu_kinds.h"

namespace game {

SubForm::Process SettingsMenu();
SubForm::Process HelpMenu();
SubForm::Process ManualPage();
SubForm::Process SecretaryMenu();
SubForm::Process StartGameWindow();
SubForm::Process AutoSaveWindow();
SubForm::Process WebWindow();
SubForm::Process VersionWindow();

inline MenuKinds SystemKinds() {
  return {
      {SubForm::TYPE_CONFIG, SettingsMenu()},
      {SubForm::TYPE_HELP_2, HelpMenu()},
      {SubForm::TYPE_MANUAL_PAGE, ManualPage()},
      {SubForm::TYPE_HISYO_SELECT, SecretaryMenu()},
      {SubForm::TYPE_START_GAME, StartGameWindow()},
      {SubForm::TYPE_AUTO_SAVE, AutoSaveWindow()},
      {SubForm::TYPE_WEB, WebWindow()},
      {SubForm::TYPE_CHECK_VERSION, VersionWindow()},
  };
}

}  // namespace game
