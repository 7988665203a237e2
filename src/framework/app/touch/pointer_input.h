#pragma once

#include <map>

#include "engine/window/input.h"
#include "framework/app/touch/motion_event.h"

namespace orvo {

class Canvas;

// Turns the engine's fingers and mouse into the canvas's motion events.
class PointerInput {
 public:
  explicit PointerInput(Canvas& canvas) : canvas_(canvas) {}

  void ReadTouches();
  // Ignores the fingers now on the screen until all of them have been lifted.
  void CancelTouches();
  void RevalidateTouches();

  // The left button is a finger, the right button key 4; the wheel scrolls under the pointer.
  void ReadMouse();

 private:
  MotionEvent::Pointer TrackFinger(const engine::Touch& touch);
  void ReadLeftButton();
  void ReadRightButton();
  void ReadWheel();
  void SendTouch(int action, const Array<MotionEvent::Pointer>& pointers);

  Canvas& canvas_;
  std::map<int, engine::ScreenPoint> onTouchPointer_;  // each finger's last position
  bool invalidTouch_ = false;
  bool onMouseButton_ = false;
  bool onMouseRight_ = false;
  engine::ScreenPoint onMousePosition_;  // at the last left-button event
};

}  // namespace orvo
