#pragma once

struct SDL_Window;

namespace engine {

// Under X another client, or a window manager gone wrong, can destroy the game's window outright.
// Every request that then names it fails, and Xlib's own answer to such an error ends the process
// at once, before the game could save. While a window is watched, an error about that window is
// taken as its loss instead; any other error goes where it went before. The X server too can end
// under the game, and Xlib's answer to the broken connection ends the process as well: while a
// window is watched, that is taken as the window's loss too, and the display's later requests
// return at once. Under every other video driver nothing is watched and no window is ever lost.
class WindowLoss {
 public:
  // Once the window exists, before anything is drawn into it.
  static void Watch(SDL_Window* window);
  // After the window has been destroyed and before the video subsystem ends: takes in what the
  // destruction of a lost window gives, then leaves errors to whoever had them before.
  static void Unwatch();
  // True once the watched window has gone, with its display or alone. UI thread.
  static bool HasHappened();
  // True once the connection to the X server has broken, which took the window with it. UI thread.
  static bool DisplayWentAway();
  // As an error about the watched window does, for tests that have no X server.
  static void Suppose();
  // As the X server's end does.
  static void SupposeDisplayGone();
};

}  // namespace engine
