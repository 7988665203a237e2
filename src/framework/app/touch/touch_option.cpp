/*
 * Builds option values: the static functions start from the defaults and fill in one kind of
 * setting, while the setters change the object in place and return it for chaining.
 */
#include "framework/app/touch/touch_option.h"

namespace orvo {

TouchOption TouchOption::Create(int flag) {
  TouchOption option;
  option.flag = flag;
  return option;
}

TouchOption TouchOption::Create(Array<int> args) {
  TouchOption option;
  option.args = std::move(args);
  return option;
}

TouchOption TouchOption::Drag(int gridX, int gridY, int flag) {
  TouchOption option = Create(flag);
  option.dragGridW = static_cast<float>(gridX);
  option.dragGridH = static_cast<float>(gridY);
  return option;
}

TouchOption TouchOption::Drag(int x, int y, int w, int h, int xcells, int ycells, int flag) {
  TouchOption option = Create(flag);
  // The merge fields keep their defaults, 0 and 1, so no cells are joined.
  option.dragCell = DragCells{{x, y, w, h}, xcells, ycells};
  return option;
}

TouchOption& TouchOption::Flag(int flags) {
  flag = flags;
  return *this;
}

TouchOption& TouchOption::Margin(int left, int right, int top, int bottom) {
  margin = TouchMargin{left, right, top, bottom};
  return *this;
}

TouchOption& TouchOption::ExtendValues(int value) {
  // Replaces the whole list, so a second call drops the first value.
  extendValues = {value};
  return *this;
}

}  // namespace orvo
