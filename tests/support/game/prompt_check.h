#pragma once

#include "engine/gpu/bitmap.h"

namespace support {

// Whether `window`, a picture that reached the window, shows one of the desktop's prompts over
// `game`, the game's own picture under it: the box where the prompt puts it, and the shade over
// the rest. Without either the player sees the game as if nothing were asked. It holds over any
// picture of the game, dark, light, of one colour or busy. Without a picture of the game, the box
// alone tells.
bool ShowsPrompt(const engine::gpu::Bitmap& window, const engine::gpu::Bitmap& game);

}  // namespace support
