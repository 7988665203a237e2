#pragma once

#include "content/core/build.h"

namespace content {

// Numbers every text of the framework and of "xls.dat" and lists where it stands, so that a
// player's language pack can replace it. The numbers follow the content, so a pack fits one version
// of the game.
void BuildPackTemplates(Build& build);

}  // namespace content
