#pragma once

#include "engine/gpu/renderer.h"
#include "framework/base/prelude.h"
#include "framework/graphics/rectangle.h"

namespace orvo {

class Graphics;
class Seb;

// A speech balloon around one line of text. Drawn into a layer, it is kept for the screen to draw.
class Balloon {
 public:
  static constexpr int COLOR_BLUE = int(0xFF0C45FB);
  static constexpr int COLOR_RED = int(0xFFFF3838);
  static constexpr int COLOR_BLACK = int(0xFF1E1E1E);
  static constexpr int COLOR_SHADOW = int(0xFFACACAC);
  static constexpr int DEFAULT_FONT_SIZE = 9;

  // In the framework's own frame.
  Balloon(std::string_view text, int color) { Init(text, color); }
  Balloon(std::string_view text, int color, Shared<Seb> seb);
  void Init(std::string_view text, int color);

  // Translates the text.
  void SetText(std::string_view text);
  const std::string& GetText() const { return text_; }
  void SetClip(int x, int y, int width, int height);

  // The tail points at (x, y). The transform moves only the clip.
  void Draw(Graphics& g, float x, float y, const engine::gpu::Transform& transform = {}) const;

  // The same for a balloon that is replayed from a zoomed layer.
  // `tailInClip` is the tail point in the units of the clip.
  void DrawZoomed(Graphics& g, PointF tail, float zoom, const engine::gpu::Transform& transform,
                  PointF tailInClip) const;

  // Tiles a frame's first sprite over a rectangle; a size of -1 is the sprite's own.
  static void DrawRepeat(Graphics& g, float x, float y, int width, int height, const Seb& seb,
                         int frame);

  int textColor_ = COLOR_BLACK;
  int fontSize_ = DEFAULT_FONT_SIZE;
  float scale_ = 1;
  Shared<Seb> seb_;  // the frame's pieces; null leaves the text and its shadow

 private:
  void Defer(Graphics& g, float x, float y) const;
  RectangleF GetLocalClip(const Rect& box, PointF tail,
                          const engine::gpu::Transform& transform) const;
  void DrawFrame(Graphics& g, const Rect& box, int innerWidth) const;
  void DrawText(Graphics& g, float x, float y) const;

  std::string text_;
  std::optional<RectangleF> clip_;
};

}  // namespace orvo
