/*
 * Numbers the keys so that a set of them fits into one int, and describes single changes of the
 * keyboard. Keys holds an id and a mask for a key, and KeyMask turns the first into the second.
 * KeyEvent carries the engine's key code instead; Canvas::GetKeyID leads from there to an id.
 */
#pragma once

#include "engine/window/input.h"

namespace orvo {

// The keys of a phone keypad. A key's bit is 1 shifted left by its id; key states are masks.
struct Keys {
  // The digits must stay in a row, since Canvas::GetKeyID adds the digit to KEYID_0.
  static constexpr int KEYID_0 = 0;
  static constexpr int KEYID_1 = 1;
  static constexpr int KEYID_2 = 2;
  static constexpr int KEYID_3 = 3;
  static constexpr int KEYID_4 = 4;
  static constexpr int KEYID_5 = 5;
  static constexpr int KEYID_6 = 6;
  static constexpr int KEYID_7 = 7;
  static constexpr int KEYID_8 = 8;
  static constexpr int KEYID_9 = 9;
  static constexpr int KEYID_ASTERISK = 10;
  static constexpr int KEYID_POUND = 11;
  static constexpr int KEYID_LEFT = 16;
  static constexpr int KEYID_UP = 17;
  static constexpr int KEYID_RIGHT = 18;
  static constexpr int KEYID_DOWN = 19;
  static constexpr int KEYID_SELECT = 20;
  // The soft keys must stay in a row as well: Canvas::PressBackKey adds a slot to KEYID_SOFT1.
  static constexpr int KEYID_SOFT1 = 21;
  static constexpr int KEYID_SOFT2 = 22;
  static constexpr int KEYID_SOFT3 = 23;
  static constexpr int KEYID_SOFT4 = 24;
  static constexpr int KEYID_USER1 = 25;
  static constexpr int KEYID_USER2 = 26;
  static constexpr int KEYID_USER3 = 27;
  static constexpr int KEYID_USER4 = 28;
  static constexpr int KEYID_USER5 = 29;
  // The highest id that still gives a positive int mask; bit 31 is the sign.
  static constexpr int KEYID_USER6 = 30;

  static constexpr int KEY_0 = 1 << KEYID_0;
  static constexpr int KEY_1 = 1 << KEYID_1;
  static constexpr int KEY_2 = 1 << KEYID_2;
  static constexpr int KEY_3 = 1 << KEYID_3;
  static constexpr int KEY_4 = 1 << KEYID_4;
  static constexpr int KEY_5 = 1 << KEYID_5;
  static constexpr int KEY_6 = 1 << KEYID_6;
  static constexpr int KEY_7 = 1 << KEYID_7;
  static constexpr int KEY_8 = 1 << KEYID_8;
  static constexpr int KEY_9 = 1 << KEYID_9;
  static constexpr int KEY_ASTERISK = 1 << KEYID_ASTERISK;
  static constexpr int KEY_POUND = 1 << KEYID_POUND;
  static constexpr int KEY_LEFT = 1 << KEYID_LEFT;
  static constexpr int KEY_UP = 1 << KEYID_UP;
  static constexpr int KEY_RIGHT = 1 << KEYID_RIGHT;
  static constexpr int KEY_DOWN = 1 << KEYID_DOWN;
  static constexpr int KEY_SELECT = 1 << KEYID_SELECT;
  static constexpr int KEY_SOFT1 = 1 << KEYID_SOFT1;
  static constexpr int KEY_SOFT2 = 1 << KEYID_SOFT2;
  static constexpr int KEY_SOFT3 = 1 << KEYID_SOFT3;
  static constexpr int KEY_SOFT4 = 1 << KEYID_SOFT4;
  static constexpr int KEY_USER1 = 1 << KEYID_USER1;
  static constexpr int KEY_USER2 = 1 << KEYID_USER2;
  static constexpr int KEY_USER3 = 1 << KEYID_USER3;
  static constexpr int KEY_USER4 = 1 << KEYID_USER4;
  static constexpr int KEY_USER5 = 1 << KEYID_USER5;
  static constexpr int KEY_USER6 = 1 << KEYID_USER6;

  // Stands for a missing id and a missing mask alike. Its bits are all set, so test for it before
  // combining masks.
  static constexpr int NO_KEY = -1;

  // Id 5 gives 32. The & 31 keeps the shift within the int's width; NO_KEY would come out as bit
  // 31, which no key has.
  static constexpr int KeyMask(int keyId) { return static_cast<int>(1u << (keyId & 31)); }
};

// One change of a key of the device's keyboard.
class KeyEvent {
 public:
  enum Action { ACTION_DOWN = 0, ACTION_UP = 1 };

  KeyEvent(Action action, engine::KeyCode keyCode) : action_(action), keyCode_(keyCode) {}

  Action GetAction() const { return action_; }
  engine::KeyCode GetKeyCode() const { return keyCode_; }
  // Canvas makes an event when a key changes state, not while it stays down.
  int GetRepeatCount() const { return 0; }

 private:
  Action action_;
  engine::KeyCode keyCode_;
};

}  // namespace orvo
