#pragma once

#include "game/prelude.h"

namespace game {

// How much of one material has gone into a facility model or a piece of equipment.
struct MaterialUse {
  int harvestID = 0;
  int amount = 0;

  bool operator==(const MaterialUse&) const = default;
};

using MaterialUses = Array<MaterialUse>;

int AmountUsed(const MaterialUses& uses, int harvestID);
void WriteMaterialUses(OutputStream& os, const MaterialUses& uses);
MaterialUses ReadMaterialUses(InputStream& is);

// Whether the player's stock covers every {harvest id, amount} entry, `times` over.
bool OwnsMaterials(const Array<Array<int>>& needs, int times = 1);

}  // namespace game
