#pragma once

#include "content/core/build.h"

namespace content {

// Compiles content/art: the interface, icons, portraits and scenes.
void BuildArt(Build& build);

}  // namespace content
