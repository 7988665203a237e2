#pragma once

#include "framework/base/prelude.h"

namespace orvo {

// One raw change of the fingers or the mouse, as the canvas hands it to the surfaces.
class MotionEvent {
 public:
  enum {
    ACTION_DOWN = 0,
    ACTION_UP = 1,
    ACTION_MOVE = 2,
    ACTION_CANCEL = 3,
    ACTION_OUTSIDE = 4,
    // A pointer went down or up while others stay. Higher bits name the pointers.
    ACTION_POINTER_DOWN = 5,
    ACTION_POINTER_UP = 6,
    // The wheel turned under the pointer; no button or finger changed.
    ACTION_SCROLL = 8,
    ACTION_POINTER_1_DOWN = 0x005,
    ACTION_POINTER_2_DOWN = 0x105,
    ACTION_POINTER_3_DOWN = 0x205,
    ACTION_POINTER_1_UP = 0x006,
    ACTION_POINTER_2_UP = 0x106,
    ACTION_POINTER_3_UP = 0x206,
  };

  // Screen pixels from the top left; a positive deltaY nevertheless means upwards.
  struct Pointer {
    int id = 0;
    float x = 0;
    float y = 0;
    float deltaX = 0;
    float deltaY = 0;
    float deltaTime = 0;
  };

  MotionEvent(int action, Array<Pointer> pointers, bool isMousePointer, float scroll = 0)
      : action_(action),
        pointers_(std::move(pointers)),
        isMousePointer_(isMousePointer),
        scroll_(scroll) {}

  int GetAction() const { return action_; }
  bool IsMousePointer() const { return isMousePointer_; }
  int GetPointerCount() const { return pointers_.Length(); }
  int GetPointerId(int index) const { return pointers_[index].id; }
  float GetX(int index = 0) const { return pointers_[index].x; }
  float GetY(int index = 0) const { return pointers_[index].y; }
  float GetDeltaX(int index = 0) const { return pointers_[index].deltaX; }
  float GetDeltaY(int index = 0) const { return pointers_[index].deltaY; }
  float GetDeltaTime(int index = 0) const { return pointers_[index].deltaTime; }
  // ACTION_SCROLL: the notches turned, positive away from the player.
  float GetScroll() const { return scroll_; }

 private:
  int action_;
  Array<Pointer> pointers_;
  bool isMousePointer_;
  float scroll_;
};

}  // namespace orvo
