// Menus are driven by keys alone: a touch presses a key or sets a value. Asking whether a key was
// pressed uses the press up.
#pragma once

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "game/core/app_data.h"
#include "game/ui/game_view.h"

namespace game {

inline bool KeyPressed(int key) {
  return Canvas::GetInstance().CheckKeyPulse(key);
}

inline bool KeyRepeats(int key) {
  return Canvas::GetInstance().CheckKeyRepeat(key);
}

inline bool SelectPressed() {
  return KeyPressed(Keys::KEY_SELECT);
}

// The soft key labelled "back", or one of the other keys.
inline bool BackPressed(int otherKeys = 0) {
  return AppData::IsPushSoftLabel(SOFT_MODORU, otherKeys);
}

// A developer holds 6 to rush through the story.
inline bool IsSkippingStory() {
  return Config::DEBUG_CMD && Canvas::GetInstance().CheckKeyState(Keys::KEY_6);
}

// One step back or on among `count` values, round and round.
inline int StepByKeys(int value, int count, int previousKey, int nextKey) {
  if (count < 1) return 0;
  if (KeyRepeats(previousKey)) return (value + count - 1) % count;
  return KeyRepeats(nextKey) ? (value + 1) % count : value;
}

inline int StepUpDown(int value, int count) {
  return StepByKeys(value, count, Keys::KEY_UP, Keys::KEY_DOWN);
}

inline int StepLeftRight(int value, int count) {
  return StepByKeys(value, count, Keys::KEY_LEFT, Keys::KEY_RIGHT);
}

// While drawing: lets a tap anywhere press select.
inline void AddTapAnywhere() {
  GameView::AddTouch(GameView::ID_KEYCLICK);
}

}  // namespace game
