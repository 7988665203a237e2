#pragma once

#include "engine/window/window.h"

namespace support {

// The process's window without a display, opened on first use. Later options are ignored.
engine::Window& TestWindow(const engine::WindowOptions& options = {});

}  // namespace support
