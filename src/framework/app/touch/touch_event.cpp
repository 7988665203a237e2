/*
 * Turns touch events into readable text and decides which types keep a touch alive on its
 * component.
 */
#include "framework/app/touch/touch_event.h"

namespace orvo {
namespace {

std::string TypeName(int type) {
  // An entry's position is its enum value, so the order must follow TouchEvent::Type: 7 gives
  // TYPE_DRAG.
  constexpr FixedArray NAMES{"DOWN", "UP",   "ENTER",     "LEAVE",     "MOVE",  "CLICK",
                             "LOST", "DRAG", "GRID_DRAG", "CELL_DRAG", "CANCEL"};
  if (type == TouchEvent::TYPE_ON) return "TYPE_ON";
  if (type == TouchEvent::TYPE_WHEEL) return "TYPE_WHEEL";
  if (type >= 0 && type < NAMES.Length()) return fmt::format("TYPE_{}", NAMES[type]);
  return fmt::format("NONE[{}]", type);
}

}  // namespace

bool TouchEvent::IsPositive(int type) {
  constexpr FixedArray<int, 6> POSITIVE{TYPE_DOWN, TYPE_ENTER,     TYPE_MOVE,
                                        TYPE_DRAG, TYPE_GRID_DRAG, TYPE_CELL_DRAG};
  return POSITIVE.Contains(type);
}

std::string TouchEvent::ToString() const {
  const std::string text = "TouchEvent:" + TypeName(type);
  // An event without a component prints its type alone.
  return component ? fmt::format("{} ({},{})", text, component->id, component->value) : text;
}

}  // namespace orvo
