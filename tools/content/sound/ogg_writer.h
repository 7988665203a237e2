#pragma once

#include "content/core/files.h"
#include "content/sound/synthesiser.h"

namespace content {

// Ogg Vorbis of exactly the mix's length; the same mix always gives the same bytes.
Blob EncodeOgg(const Stereo& mix);

}  // namespace content
