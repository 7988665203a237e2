/*
 * Looks up, saves and loads the amounts of material put into something, and compares a recipe with
 * the player's stock.
 */
#include "game/data/goods/material_use.h"

#include "framework/io/stream_util.h"
#include "game/core/app_data.h"
#include "game/data/goods/harvest.h"
#include "game/util/lib/lib.h"

namespace game {

int AmountUsed(const MaterialUses& uses, int harvestID) {
  const auto use = std::ranges::find(uses, harvestID, &MaterialUse::harvestID);
  return use == uses.end() ? 0 : use->amount;
}

void WriteMaterialUses(OutputStream& os, const MaterialUses& uses) {
  StreamUtil::WriteInt(os, uses.Length());
  // Each use is written as its own small array of id and amount, the shape that ReadMaterialUses
  // indexes.
  for (const MaterialUse& use : uses) Lib::WriteIntArray(os, FixedArray{use.harvestID, use.amount});
}

MaterialUses ReadMaterialUses(InputStream& is) {
  MaterialUses uses;
  for (int left = StreamUtil::ReadInt(is); left > 0; left--) {
    const Array<int> entry = Lib::ReadIntArray(is);
    uses.push_back({entry[0], entry[1]});
  }
  return uses;
}

bool OwnsMaterials(const Array<Array<int>>& needs, int times) {
  return std::ranges::all_of(needs, [times](const Array<int>& need) {
    // Widening before the multiplication keeps a large count from overflowing int. Entries are
    // checked one by one, and an empty list is covered.
    return App().harvestList_[need[0]]->GetNum() >= int64_t{need[1]} * times;
  });
}

}  // namespace game
