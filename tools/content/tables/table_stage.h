#pragma once

#include "content/core/build.h"

namespace content {

// Compiles and checks content/tables and content/map, into "xls.dat" and "map.dat".
void BuildTables(Build& build);

// Compiles content/text, and the files that let the game choose its language.
void BuildLanguages(Build& build);

}  // namespace content
