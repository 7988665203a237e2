#pragma once

#include <optional>

#include "framework/base/prelude.h"

namespace orvo {

class Graphics;
class SurfaceBase;

// A debug aid: with Shift held, the mouse draws rectangles over a surface, which are labelled with
// their position and size in its units. The right button removes one.
class MeasuringTool {
 public:
  void HandleMouse(const SurfaceBase& surface);
  void Draw(Graphics& g, const SurfaceBase& surface) const;

  // The bounding boxes, oldest first.
  Array<Rect> GetPaintRects() const;

 private:
  struct Corner {
    float x;
    float y;
  };
  struct PaintRect {
    Corner fixed;
    Corner moving;  // follows the mouse while the rectangle is edited
  };
  struct Handle {
    int rect;
    int corner;  // clockwise from the top left
    bool operator==(const Handle&) const = default;
  };

  static Corner MousePosition(const SurfaceBase& surface);
  static Rect GetPaintRect(const PaintRect& rect);
  static FixedArray<Point, 4> GetPaintHandlePoint(const PaintRect& rect);
  std::optional<Handle> GetSelectPaintPoint(Corner position) const;
  void Grab(Handle handle);
  void RemoveRect();
  void DrawHandles(Graphics& g, int index, std::optional<Handle> hovered) const;

  Array<PaintRect> paintRects_;
  std::optional<int> currentPaintRect_;
};

}  // namespace orvo
