#pragma once

#include "engine/window/window.h"

namespace support {

// The process's window without a display, opened on first use. Later options are ignored.
engine::Window& TestWindow(const engine::WindowOptions& options = {});

// Closes the window as the player does, with its close button: the game hears of it on its next
// frame.
void CloseTestWindow();

}  // namespace support
