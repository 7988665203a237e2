#pragma once

#include "framework/base/prelude.h"
#include "framework/media/balloon.h"
#include "framework/media/font.h"

namespace orvo {

class SurfaceBase;
struct TouchComponent;

// What was drawn into a layer but is left for the screen, which adds it wherever the layer's
// image is drawn. Positions are pixels of that image.
struct DeferredTasks {
  struct TextRenderTask {
    size_t offset;  // of the text in `characters`
    size_t length;
    PointF position;
    int anchor;
    int color;
    Font font;
  };

  struct BalloonRenderTask {
    Balloon balloon;
    PointF position;
    engine::gpu::Transform transform;  // of the layer's dynamic part
  };

  struct TouchTask {
    Ptr<SurfaceBase> surface;
    Shared<TouchComponent> component;
  };

  bool IsEmpty() const { return texts.empty() && balloons.empty() && touches.empty(); }
  std::string_view GetText(const TextRenderTask& task) const {
    return std::string_view(characters).substr(task.offset, task.length);
  }
  // Lets go of the touch components, and keeps the lists' storage.
  void Clear();
  // Registers the touch areas that their surfaces do not have yet, moved by `offset`.
  void RegisterTouches(PointF offset) const;

  std::vector<TextRenderTask> texts;
  std::string characters;  // of all the texts
  std::vector<BalloonRenderTask> balloons;
  std::vector<TouchTask> touches;
};

}  // namespace orvo
