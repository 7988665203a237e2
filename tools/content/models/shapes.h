#pragma once

#include <string_view>
#include <vector>

#include "content/core/error.h"
#include "content/models/render/solid.h"

namespace content {

// The unpainted solid that a statement such as `box PAINT x y z w d h` describes.
struct Shape {
  Solid solid;
  Vec3 pivot;  // what it turns about: the middle of its base, or its first point
};

Shape MakeShape(std::string_view name, const std::vector<double>& numbers, const Where& where);

// A picture with the middle of its lower edge at `foot`. `plane` is "front" (facing +y), "side"
// (facing +x), "screen" (facing the viewer) or "floor".
Shape MakeDecal(const Bitmap& picture, const Vec3& foot, std::string_view plane,
                const Where& where);

}  // namespace content
