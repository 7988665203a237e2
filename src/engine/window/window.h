#pragma once

#include <string>

#include "engine/core/array.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "Vantorra";
  int width = 1280;
  int height = 720;
};

// The one window of the process with its OpenGL ES 3 context (24-bit depth, 8-bit stencil), which
// is current on the thread that made the window. Without a display, asked for by the driver's name,
// its pictures go into a framebuffer that grows and shrinks with the window (see
// gpu::WindowFramebuffer), because the driver's own surface never leaves its first size.
class Window {
 public:
  // Throws std::runtime_error with a message for the player when there is no display or no GL.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Null while no window exists.
  static Window* Current();

  // The drawable size in pixels.
  int Width() const { return width_; }
  int Height() const { return height_; }

  // From the bytes of a PNG file. Where they cannot be decoded, the default icon stays and a
  // FormatException says why.
  void SetIcon(ByteView png);
  void Resize(int width, int height);
  // Picks up a size that the window system chose; true when it differs from the last one. Throws
  // std::runtime_error when a window without a display cannot be drawn at that size.
  bool RefreshSize();
  void Swap();

  SDL_Window* Handle() const { return window_; }

 private:
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool offscreen_ = false;  // drawn into a framebuffer of ours, which follows the window's size
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
