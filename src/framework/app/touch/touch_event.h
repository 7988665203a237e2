#pragma once

#include <string>

#include "framework/app/touch/touch_component.h"
#include "framework/base/prelude.h"

namespace orvo {

// What happened to one component in this frame.
struct TouchEvent {
  enum Type {
    TYPE_DOWN = 0,
    TYPE_UP = 1,
    TYPE_ENTER = 2,
    TYPE_LEAVE = 3,
    TYPE_MOVE = 4,       // over a component on which the gesture did not begin
    TYPE_CLICK = 5,      // down and up with less than 15 units of travel
    TYPE_LOST = 6,       // follows LEAVE on the component on which the gesture began
    TYPE_DRAG = 7,       // dx, dy: the travel since the gesture began
    TYPE_GRID_DRAG = 8,  // dx, dy: grid steps passed
    TYPE_CELL_DRAG = 9,  // dx, dy: the cell under the finger
    TYPE_CANCEL = 10,    // the touched component is no longer registered
    TYPE_PINCH_START = 11,
    TYPE_PINCH = 12,
    TYPE_ON = 13,     // every frame while the touch is held
    TYPE_WHEEL = 14,  // wheel: the notches turned over the component; x, y: the pointer
  };

  TouchEvent() = default;
  TouchEvent(int eventType, Shared<TouchComponent> target)
      : type(eventType), component(std::move(target)) {}

  // Positive events keep a touch alive on its component.
  static bool IsPositive(int type);
  bool IsPositive() const { return IsPositive(type); }
  std::string ToString() const;

  int type = TYPE_DOWN;
  Shared<TouchComponent> component;
  int x = 0;  // of the latest motion, in surface units
  int y = 0;
  int dx = 0;
  int dy = 0;
  float speedX = 0;
  float speedY = 0;
  int pinch = 0;                            // change of the fingers' distance in surface units
  FixedArray<Point, 2> pinchPointBegin_{};  // the two fingers, in screen pixels
  FixedArray<Point, 2> pinchPointNow_{};
  float wheel = 0;  // notches turned away from the player
};

}  // namespace orvo
