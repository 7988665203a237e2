#include "support/test_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/window/window_loss.h"

namespace support {
namespace {

// Without a display the window draws into a surface of its first size, which a later resize
// never grows: whatever lies beyond it is lost, and the picture read back from the window is
// black there. So the window starts as large as any that a test or the monkey asks for, and
// then takes its own size.
constexpr int LARGEST_WIDTH = 8192;
constexpr int LARGEST_HEIGHT = 4096;

}  // namespace

engine::Window& TestWindow(const engine::WindowOptions& options) {
  // Never closed: the game's singletons still hold textures when the process ends.
  static engine::Window& window = [&]() -> engine::Window& {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);  // or Ctrl-C would only ask the window to close
    auto& made = *new engine::Window({.title = options.title,
                                      .width = std::max(options.width, LARGEST_WIDTH),
                                      .height = std::max(options.height, LARGEST_HEIGHT)});
    made.Resize(options.width, options.height);
    SDL_PumpEvents();
    made.RefreshSize();
    return made;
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

}  // namespace support
