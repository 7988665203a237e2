/*
 * Ties dialog form types to their processes; TYPE_DIALOG and TYPE_NO_MYMENU share the same message
 * dialog.
 */
#pragma once

#include "game/menus/menu_kinds.h"

namespace game {

SubForm::Process MessageDialog();
SubForm::Process SaveWindow();

inline MenuKinds DialogKinds() {
  return {
      {SubForm::TYPE_DIALOG, MessageDialog()},
      {SubForm::TYPE_NO_MYMENU, MessageDialog()},
      {SubForm::TYPE_SAVE, SaveWindow()},
  };
}

}  // namespace game
