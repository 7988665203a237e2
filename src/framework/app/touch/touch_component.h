#pragma once

#include <climits>
#include <optional>

#include "framework/app/touch/touch_option.h"
#include "framework/base/prelude.h"

namespace orvo {

class SurfaceBase;

// One touch target, registered while a frame is drawn. A touch follows the component's key (id and
// value) from frame to frame, not the object.
struct TouchComponent {
  static constexpr int NO_PAINT = INT_MAX;

  static int64_t GetKey(int id, int value);
  static int GetId(int64_t key) { return static_cast<int>(key >> 32); }

  int64_t GetKey() const { return GetKey(id, value); }
  bool Check(int bit) const { return option && option->Check(bit); }
  // Higher priorities are offered a touch first.
  int GetPriority() const;
  bool Contains(Point point) const;
  void SetPaint(int paintAtX, int paintAtY);
  void SetPaint(int paintAtX, int paintAtY, int frame);

  Ptr<SurfaceBase> surface_;
  int id = -1;
  int x = 0;  // in surface units
  int y = 0;
  int width = 0;
  int height = 0;
  int value = 0;
  std::optional<TouchOption> option;
  int paintX = NO_PAINT;  // where feedback to a touch is drawn
  int paintY = NO_PAINT;
  int paintFrame = 0;
  int hasCount = 0;  // images that register it again whenever they are drawn
};

}  // namespace orvo
