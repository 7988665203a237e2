/*
 * Ties each story window type to the functions that run it. The sources of the windows define the
 * factories declared here, and a new story window needs both a declaration and a row.
 */
#pragma once

#include "game/menus/menu_kinds.h"

namespace game {

SubForm::Process TalkWindow();
SubForm::Process NewTalkWindow();
SubForm::Process NewsWindow();
SubForm::Process EventWindow();
SubForm::Process MoveCameraWindow();
SubForm::Process MapScriptWindow();

inline MenuKinds StoryKinds() {
  return {
      {SubForm::TYPE_TALK, TalkWindow()},
      {SubForm::TYPE_NEW_TALK, NewTalkWindow()},
      {SubForm::TYPE_NEWS, NewsWindow()},
      {SubForm::TYPE_EVENT, EventWindow()},
      {SubForm::TYPE_MOVE_CAMERA, MoveCameraWindow()},
      {SubForm::TYPE_GAME_FORM_EVENT, MapScriptWindow()},
  };
}

}  // namespace game
