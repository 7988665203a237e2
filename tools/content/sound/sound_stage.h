#pragma once

#include "content/core/build.h"

namespace content {

// Synthesises content/sound into the Ogg files and the lists of the "sound" archive.
void BuildSounds(Build& build);

}  // namespace content
