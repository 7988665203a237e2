/*
 * Pairs the two tuning windows, the equipment list and the scene of the work, with their
 * processes.
 */
#pragma once

#include "game/menus/menu_kinds.h"

namespace game {

SubForm::Process TuningListWindow();
SubForm::Process TuningSceneWindow();

inline MenuKinds TuningKinds() {
  return {
      {SubForm::TYPE_TUNE_LIST, TuningListWindow()},
      {SubForm::TYPE_TUNE_EVENT, TuningSceneWindow()},
  };
}

}  // namespace game
