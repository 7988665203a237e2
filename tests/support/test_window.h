#pragma once

#include "engine/window/window.h"

namespace support {

// The process's window without a display, opened on first use at the size asked; later options
// are ignored. It may be resized, and is read back whole at any size it takes.
engine::Window& TestWindow(const engine::WindowOptions& options = {});

// Closes the window as the player does, with its close button: the game hears of it on its next
// frame.
void CloseTestWindow();

// As when another client destroys the window outright: the game hears of it on its next frame as
// of a close, and nothing more is shown. For the rest of the process.
void LoseTestWindow();

// As when the X server ends under the game: the window goes with it, as above.
void LoseTestDisplay();

}  // namespace support
