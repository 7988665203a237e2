#include "engine/window/window_loss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>

namespace engine {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using IoErrorHandler = int (*)(Display*);

struct Watched {
  Display* display = nullptr;
  ::Window window = 0;
  ErrorHandler previous = nullptr;
  bool lost = false;
  bool displayGone = false;
} watched;

// Whoever had the errors of a broken connection before the first window was watched. Once set, the
// handler stays for the process: it hands on what is not about a watched display.
IoErrorHandler previousIoHandler = nullptr;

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

// On a broken connection Xlib calls this, then the display's exit handler below. Its own pair
// prints a line and ends the process; for the watched display nothing is printed.
extern "C" int NoteBrokenConnection(Display* display) {
  if (display == watched.display) return 0;
  return previousIoHandler ? previousIoHandler(display) : 0;
}

// In place of ending the process: Xlib then marks the display dead, and every later request on it
// returns at once, so the game can save on its way out.
extern "C" void NoteDisplayLoss(Display* /*display*/, void* /*unused*/) {
  watched.lost = true;
  watched.displayGone = true;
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
  if (const IoErrorHandler previous = XSetIOErrorHandler(NoteBrokenConnection);
      previous != NoteBrokenConnection) {
    previousIoHandler = previous;
  }
  // The display's own, so it goes with the display when the video subsystem closes it. Until then
  // it stays: closing a display that has gone must not end the process either.
  XSetIOErrorExitHandler(watched.display, NoteDisplayLoss, nullptr);
}

void WindowLoss::Unwatch() {
  if (!watched.display) return;

  // The errors of the last requests, the window's destruction among them, are still on their way.
  if (!watched.displayGone) XSync(watched.display, False);
  XSetErrorHandler(watched.previous);
  watched = {.lost = watched.lost, .displayGone = watched.displayGone};
}

bool WindowLoss::HasHappened() {
  return watched.lost;
}

bool WindowLoss::DisplayWentAway() {
  return watched.displayGone;
}

void WindowLoss::Suppose() {
  watched.lost = true;
}

void WindowLoss::SupposeDisplayGone() {
  watched.lost = true;
  watched.displayGone = true;
}

}  // namespace engine
