#pragma once

#include "content/tables/map/map_file.h"

namespace content {

// Fails unless guests can arrive, get ready, ride up and ski down, and the mountain can be cleared.
void CheckMap(const Campaign& campaign, const ResortMap& map);

}  // namespace content
