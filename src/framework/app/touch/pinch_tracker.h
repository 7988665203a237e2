#pragma once

#include <optional>

#include "framework/app/touch/motion_event.h"

namespace orvo {

// Follows the first two fingers and adds up how their distance changes. Screen pixels.
struct PinchTracker {
  void Track(const MotionEvent& event, int touchOffset);

  std::optional<FixedArray<Point, 2>> fingers;  // while two are down
  FixedArray<Point, 2> startPoints{};
  int distanceChange = 0;  // since the pinch began or was last reported
  bool started = false;    // a pinch began since the last event cycle
};

}  // namespace orvo
