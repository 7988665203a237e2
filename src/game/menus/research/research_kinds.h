/*
 * Ties the window types of research and processing to the functions that run them. Each factory
 * declared here returns a SubForm::Process, the set of functions with which a window is set up,
 * updated, drawn and finished, and ResearchKinds pairs these with their types. A new window of
 * this group needs both a factory and an entry.
 */
#pragma once

#include "game/menus/menu_kinds.h"

namespace game {

SubForm::Process ResearchListWindow();
SubForm::Process ResearchEndWindow();
SubForm::Process ResearchRewardWindow();
SubForm::Process ResearchTalksWindow();
SubForm::Process TwoProjectsFoundWindow();
SubForm::Process MaterialGridWindow();
SubForm::Process AreaYieldWindow();
SubForm::Process ProcessingWindow();
SubForm::Process ProcessingSceneWindow();
SubForm::Process RecipeFoundWindow();

inline MenuKinds ResearchKinds() {
  return {
      {SubForm::TYPE_INVENTION, ResearchListWindow()},
      {SubForm::TYPE_INVENTION_END, ResearchEndWindow()},
      {SubForm::TYPE_INVENTION_COMPLETE, ResearchRewardWindow()},
      {SubForm::TYPE_FIND_INVENTION, ResearchTalksWindow()},
      {SubForm::TYPE_MULTI_FIND_INVENTION, TwoProjectsFoundWindow()},
      {SubForm::TYPE_HARVEST_LIST, MaterialGridWindow()},
      {SubForm::TYPE_HARVEST_INFO, AreaYieldWindow()},
      {SubForm::TYPE_HARVEST_PROCESS, ProcessingWindow()},
      {SubForm::TYPE_HARVEST_PROCESS_EVENT, ProcessingSceneWindow()},
      {SubForm::TYPE_FIND_PROCESS_SKILL, RecipeFoundWindow()},
  };
}

}  // namespace game
