#include "support/test_window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/window/window_loss.h"

namespace support {

engine::Window& TestWindow(const engine::WindowOptions& options) {
  // Never closed: the game's singletons still hold textures when the process ends.
  static engine::Window& window = [&]() -> engine::Window& {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);  // or Ctrl-C would only ask the window to close
    return *new engine::Window(options);
  }();
  return window;
}

void CloseTestWindow() {
  SDL_Event close{};
  close.type = SDL_QUIT;
  SDL_PushEvent(&close);
}

void LoseTestWindow() {
  engine::WindowLoss::Suppose();
}

void LoseTestDisplay() {
  engine::WindowLoss::SupposeDisplayGone();
}

}  // namespace support
