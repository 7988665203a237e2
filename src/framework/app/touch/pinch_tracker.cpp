#include "framework/app/touch/pinch_tracker.h"

namespace orvo {
namespace {

using Fingers = FixedArray<Point, 2>;

int Distance(const Fingers& fingers) {
  const Point apart = fingers[1] - fingers[0];
  return ToInt(std::hypot(static_cast<double>(apart.x), static_cast<double>(apart.y)));
}

bool HasAllBits(int action, int bits) {
  return (action & bits) == bits;
}

bool StaysDown(int action, int pointerId) {
  if (pointerId == 0) return !HasAllBits(action, MotionEvent::ACTION_POINTER_1_UP);
  if (pointerId == 1) return !HasAllBits(action, MotionEvent::ACTION_POINTER_2_UP);
  return false;
}

std::optional<Fingers> FingersOf(const MotionEvent& event, int touchOffset) {
  const int action = event.GetAction();
  if (action == MotionEvent::ACTION_CANCEL || action == MotionEvent::ACTION_OUTSIDE) return {};
  if (event.GetPointerCount() < Fingers::Length()) return {};

  Fingers fingers;
  for (int i = 0; i < Fingers::Length(); ++i) {
    if (!StaysDown(action, event.GetPointerId(i))) return {};
    fingers[i] = {ToInt(event.GetX(i)), ToInt(event.GetY(i)) + touchOffset};
  }
  return fingers;
}

}  // namespace

void PinchTracker::Track(const MotionEvent& event, int touchOffset) {
  const std::optional<Fingers> before = std::exchange(fingers, FingersOf(event, touchOffset));
  if (before && fingers) {
    distanceChange += Distance(*fingers) - Distance(*before);
    return;
  }

  distanceChange = 0;
  if (fingers) {
    startPoints = *fingers;
    started = true;
  }
}

}  // namespace orvo
