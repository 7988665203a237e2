#pragma once

#include <optional>

#include "framework/base/prelude.h"

namespace orvo {

// Widens a touch rectangle on each side; a negative value shrinks it.
struct TouchMargin {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// A rectangle cut into cells, for drags that report the cell under the finger.
struct DragCells {
  Rect area;
  int columns = 0;
  int rows = 0;
  // `mergedCount` cells from `mergedFirst` on count as one, on both axes.
  int mergedFirst = 0;
  int mergedCount = 1;
};

// The options of one touch component. A plain value: `TouchOption::Create(flags).Margin(...)`.
struct TouchOption {
  static constexpr int FLAG_THROUGH = 0x1;  // components beneath get the touch as well
  static constexpr int FLAG_MIN_PRIORITY = 0x2;
  static constexpr int FLAG_MAX_PRIORITY = 0x4;
  static constexpr int FLAG_TOP_PRIORITY = 0x8;
  static constexpr int FLAG_MARKER = 0x10;  // the first tap marks, the second confirms
  static constexpr int FLAG_CANCEL_SCREEN_LIMIT = 0x20;
  static constexpr int FLAG_CANCEL_COMPONENT = 0x40;  // draw the widget, register nothing
  static constexpr int FLAG_TOUCH_RECT = 0x80;        // blinking outline
  static constexpr int FLAG_TOUCH_F_RECT = 0x100;     // pulsing outline
  static constexpr int FLAG_SCROLL_BAR_ADD_MARGIN = 0x200;
  static constexpr int FLAG_SAME_ID = 0x400;  // only for gestures that began on the same id
  static constexpr int FLAG_TOUCH_LIGHT = 0x800;

  static TouchOption Create(int flag = 0);
  // Takes `Array<int>{...}`: the meaning of the arguments depends on the component's id.
  static TouchOption Create(Array<int> args);
  static TouchOption Drag(int gridX, int gridY, int flag = 0);
  static TouchOption Drag(int x, int y, int w, int h, int xcells, int ycells, int flag = 0);

  // Replaces the flags.
  TouchOption& Flag(int flags);
  TouchOption& Margin(int left, int right, int top, int bottom);
  TouchOption& ExtendValues(int value);

  bool Check(int bit) const { return (flag & bit) != 0; }

  int flag = 0;
  float dragGridW = 0;  // grid steps in surface units; 0 for no grid on that axis
  float dragGridH = 0;
  std::optional<DragCells> dragCell;
  Array<int> args;
  std::optional<TouchMargin> margin;
  int collisionBits = 0;    // ids with which overlapping space is shared
  Array<int> extendValues;  // typed values applied together with the component's own
  Array<int> keys;
};

}  // namespace orvo
