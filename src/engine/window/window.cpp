#include "engine/window/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/core/error.h"
#include "engine/gpu/window_framebuffer.h"
#include "engine/window/window_loss.h"

namespace engine {
namespace {

constexpr int MIN_SIDE = 240;

Window* current = nullptr;

void RequestGlEs3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// Without a display SDL falls back to a driver that shows nothing. That is only wanted when asked
// for by name; a player would be left with an invisible game.
bool FellBackToNoDisplay() {
  const std::string driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

Window::Window(const WindowOptions& options) {
  const auto fail = [this](const std::string& message) {
    Close();
    throw std::runtime_error(message);
  };

  // A finger must not arrive a second time as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("cannot open a display: ") + SDL_GetError());
  }
  if (FellBackToNoDisplay()) fail("cannot open a display");

  offscreen_ = std::string(SDL_GetCurrentVideoDriver()) == "offscreen";

  RequestGlEs3();
  // The surface of a window without a display is never drawn into, so it takes the least room.
  const int surfaceWidth = offscreen_ ? MIN_SIDE : options.width;
  const int surfaceHeight = offscreen_ ? MIN_SIDE : options.height;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             surfaceWidth, surfaceHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window_) fail(std::string("cannot open an OpenGL ES 3 window: ") + SDL_GetError());

  context_ = SDL_GL_CreateContext(window_);
  if (!context_) fail(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());

  SDL_SetWindowMinimumSize(window_, MIN_SIDE, MIN_SIDE);
  if (offscreen_) SDL_SetWindowSize(window_, options.width, options.height);
  SDL_GL_SetSwapInterval(0);
  // SDL starts with text input on, which would let an input method swallow the game's keys.
  SDL_StopTextInput();
  try {
    RefreshSize();
  } catch (const std::runtime_error& error) {
    fail(error.what());
  }
  WindowLoss::Watch(window_);
  current = this;
}

Window::~Window() {
  Close();
}

Window* Window::Current() {
  return current;
}

void Window::SetIcon(ByteView png) {
  SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(png.data(), Count(png)), 1);
  if (!icon) throw FormatException(std::string("undecodable picture: ") + IMG_GetError());
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void Window::Resize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
}

bool Window::RefreshSize() {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  if (width == width_ && height == height_) return false;

  width_ = width;
  height_ = height;
  if (offscreen_) gpu::DrawWindowOffscreen(width, height);
  return true;
}

void Window::Swap() {
  if (WindowLoss::HasHappened()) return;
  SDL_GL_SwapWindow(window_);
}

void Window::Close() {
  if (current == this) current = nullptr;
  // On a display that has gone, closing the video subsystem would end the process: SDL keeps a
  // second connection to the X server, which is not watched, and Xlib's own answer to its break
  // prints a line and exits. The window, its context and the video subsystem are left to the end
  // of the process, which comes next.
  if (WindowLoss::DisplayWentAway()) {
    WindowLoss::Unwatch();
    return;
  }
  if (offscreen_ && context_) gpu::StopDrawingWindowOffscreen();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  WindowLoss::Unwatch();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
