#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/gpu/bitmap.h"

// One frame on the GPU: BeginFrame, RenderCameras, the application's own drawing, Present.
// The frame is drawn into a framebuffer of its own size, which Present stretches over the window.
// Everything here belongs to the thread that owns the process's one GL context.
namespace engine::gpu {

// Sizes the screen framebuffer, makes it the render target and clears it to the background.
void BeginFrame(int width, int height);

// Runs every camera, lowest order first.
void RenderCameras();

// Shows the last frame in the window's back buffer. May be repeated without drawing again.
void Present(int windowWidth, int windowHeight);
// The same with something drawn over it, in window pixels. The frame itself stays as it is.
void PresentUnder(int windowWidth, int windowHeight, const std::function<void()>& drawOverlay);

// The size given to the last BeginFrame; 0 by 0 before the first.
PictureSize ScreenSize();

Bitmap ReadScreen();
bool SaveScreenshot(const std::string& pngPath);
// What the last Present put into the window's back buffer, overlay and all. Valid only until the
// window swaps its buffers.
Bitmap ReadWindow(int windowWidth, int windowHeight);

// Something that renders once a frame, before the screen is drawn, for as long as it exists.
class Camera {
 public:
  Camera(int order, std::function<void()> render);
  ~Camera();
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;

 private:
  friend void RenderCameras();

  int order_;
  std::function<void()> render_;
};

}  // namespace engine::gpu
