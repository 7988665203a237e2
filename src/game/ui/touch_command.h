#pragma once

#include "framework/app/touch/touch_option.h"
#include "game/ui/touch_ids.h"

namespace game {

// What a rectangle sends when it is touched. `TouchCommand{}` is no command at all.
struct TouchCommand {
  static constexpr int NONE = -1;

  explicit operator bool() const { return id != NONE; }

  int id = NONE;
  int value = 0;  // a key id (0 stands for select) or a typed value
  std::optional<TouchOption> option;
};

// The builders of touch commands, reached as `MyFormBase::Click`. Their `mark`, `marker` and
// `frect` switches are backwards: 0 turns the feature on.
struct TouchCommands {
  static constexpr int Tv(int type, int value) { return type | (value & 0xFFFF); }

  // A tap clicks the key or sets the value. `margin` 0 widens the rectangle; `mark` 0 outlines it.
  static TouchCommand Click(int keyID, int margin, int mark);
  // The key is down while the finger rests here. `flag` holds TouchOption flags.
  static TouchCommand KeyPress(int value, int flag);
  // A row: sliding onto it sets the value, lifting also presses select. `margin` 1 is exact.
  static TouchCommand Drug(int value, int mark, int margin);
  static TouchCommand DrugExt(int value, int extValue);
  // `mark` 0 asks for a second tap to confirm; `frect` 0 outlines the row.
  static TouchCommand Drug_sel(int value, int mark, int frect = 1);
  // A row of a scrolling list. Here and below `marker` 0 asks for a second tap.
  static TouchCommand Slist(int value, int marker = 1);
  // Sets the value without pressing select. `mark` 0 outlines; `margin` 0 widens by 5.
  static TouchCommand Enter(int value, int mark = 1, int margin = 0);
  // A tap on an area that can also be dragged.
  static TouchCommand Camera(int value, int marker = 1);
  static TouchCommand Touch_up(int value, int marker);
  // A board square: sets the value, and a second tap clicks '*'.
  static TouchCommand sugoroku(int value);
};

}  // namespace game
