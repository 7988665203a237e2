/*
 * Gives a touch component the key, the priority and the hit test by which surfaces find, order and
 * touch it.
 */
#include "framework/app/touch/touch_component.h"

#include "framework/app/touch/surface_base.h"

namespace orvo {
namespace {

enum Priority {
  PRIORITY_REPLAYED = -10,
  PRIORITY_MIN = 0,
  PRIORITY_NORMAL = 1,
  PRIORITY_MAX = 2,
  PRIORITY_TOP = 3,
};

}  // namespace

int64_t TouchComponent::GetKey(int id, int value) {
  // The unsigned cast keeps a negative value out of the id's half: id 1 with value -1 gives
  // 0x1FFFFFFFF.
  return static_cast<int64_t>(id) << 32 | static_cast<uint32_t>(value);
}

// The strongest flag wins when several are set, and any of them outranks hasCount.
int TouchComponent::GetPriority() const {
  if (Check(TouchOption::FLAG_TOP_PRIORITY)) return PRIORITY_TOP;
  if (Check(TouchOption::FLAG_MAX_PRIORITY)) return PRIORITY_MAX;
  if (Check(TouchOption::FLAG_MIN_PRIORITY)) return PRIORITY_MIN;
  return hasCount > 0 ? PRIORITY_REPLAYED : PRIORITY_NORMAL;
}

bool TouchComponent::Contains(Point point) const {
  return SurfaceBase::CheckHitPointRect(point.x, point.y, x, y, width, height);
}

void TouchComponent::SetPaint(int paintAtX, int paintAtY) {
  paintX = paintAtX;
  paintY = paintAtY;
}

void TouchComponent::SetPaint(int paintAtX, int paintAtY, int frame) {
  SetPaint(paintAtX, paintAtY);
  paintFrame = frame;
}

}  // namespace orvo
