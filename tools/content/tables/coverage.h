#pragma once

#include "content/tables/campaign.h"

namespace content {

// Fails on the first kind of facility, equipment, lift, race item or race skill that the game
// knows and no row is of: the campaign would never show what the game can do with it.
void CheckEveryKindInUse(const Campaign& campaign);

}  // namespace content
