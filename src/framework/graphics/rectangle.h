#pragma once

#include "engine/gpu/color.h"
#include "framework/base/maths/shapes.h"

namespace orvo {

using ColorF = engine::gpu::ColorF;

// A rectangle by its corner and size.
struct RectF {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  bool operator==(const RectF&) const = default;
};

// A rectangle by its edges. Nothing keeps the edges in order.
template <typename T>
struct BasicRectangle {
  T left = 0;
  T top = 0;
  T right = 0;
  T bottom = 0;

  void Set(T newLeft, T newTop, T newRight, T newBottom) {
    *this = {newLeft, newTop, newRight, newBottom};
  }
  T Width() const { return right - left; }
  T Height() const { return bottom - top; }
  RectF ToRect() const { return {float(left), float(top), float(Width()), float(Height())}; }

  bool operator==(const BasicRectangle&) const = default;
};

using Rectangle = BasicRectangle<int>;
using RectangleF = BasicRectangle<float>;

}  // namespace orvo
