/*
 * Releases the recorded tasks, or registers their touch areas at a shifted position. The list
 * holds a count on each touch component, which Clear gives back.
 */
#include "framework/graphics/render/deferred_tasks.h"

#include "framework/app/touch/surface_base.h"

namespace orvo {

void DeferredTasks::Clear() {
  for (const TouchTask& touch : touches) touch.component->hasCount--;
  texts.clear();
  characters.clear();
  balloons.clear();
  touches.clear();
}

void DeferredTasks::RegisterTouches(PointF offset) const {
  for (const auto& [surface, component] : touches) {
    if (surface->ExistTouchComponent(*component)) continue;

    const auto copy = MakeShared<TouchComponent>(*component);
    // The recorded component stays unmoved, so another offset can start from it again.
    copy->x = ToInt(component->x + offset.x);
    copy->y = ToInt(component->y + offset.y);
    copy->hasCount = 0;
    surface->AddTouchComponent(copy);
  }
}

}  // namespace orvo
