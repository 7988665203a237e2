#pragma once

#include "content/core/error.h"
#include "content/core/files.h"
#include "content/core/sprites/animation.h"

namespace content {

// The animation's file. Version 0 is used wherever it can hold the records, because only it keeps
// a marker's u, v and flips; only version 1 can blend an image or give a shape its own alpha.
Blob EncodeSeb(const Animation& animation, const Where& where);

}  // namespace content
