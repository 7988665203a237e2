#include "engine/window/window_loss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>

namespace engine {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);

struct Watched {
  Display* display = nullptr;
  ::Window window = 0;
  ErrorHandler previous = nullptr;
  bool lost = false;
} watched;

// An error about a window that exists is a fault of ours, and goes on to the previous handler. Once
// the window has gone, every request that still names it, a GL swap's among them, fails as a
// consequence.
bool IsAboutLostWindow(const XErrorEvent& error) {
  if (error.display != watched.display || error.resourceid != watched.window) return false;
  return watched.lost || error.error_code == BadWindow || error.error_code == BadDrawable;
}

// Xlib calls it from inside whatever request read the error: it may make no request of its own.
extern "C" int NoteError(Display* display, XErrorEvent* error) {
  if (IsAboutLostWindow(*error)) {
    watched.lost = true;
    return 0;
  }
  return watched.previous ? watched.previous(display, error) : 0;
}

}  // namespace

void WindowLoss::Watch(SDL_Window* window) {
  watched = {};
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;

  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  watched.display = info.info.x11.display;
  watched.window = info.info.x11.window;
  watched.previous = XSetErrorHandler(NoteError);
}

void WindowLoss::Unwatch() {
  if (!watched.display) return;

  // The errors of the last requests, the window's destruction among them, are still on their way.
  XSync(watched.display, False);
  XSetErrorHandler(watched.previous);
  watched = {.lost = watched.lost};
}

bool WindowLoss::HasHappened() {
  return watched.lost;
}

void WindowLoss::Suppose() {
  watched.lost = true;
}

}  // namespace engine
