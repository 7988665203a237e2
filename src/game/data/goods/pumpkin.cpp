/*
 * Loads the merchant's line-ups and filters them by what the player has. DataLoad flattens the
 * lists of the kinds into allList_; GetLineupList and IsLineup apply IsWanted to it afresh at each
 * call, so an offer drops out once its item is found.
 */
#include "game/data/goods/pumpkin.h"

#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/spot.h"
#include "game/data/goods/ski.h"
#include "game/util/string_array_stream.h"

namespace game {
namespace {

// What the player needs only once is not offered a second time.
bool IsWanted(const Pumpkin::Offer& offer) {
  const AppData& app = App();
  switch (offer.kind) {
    // A found model stays on offer if it is built from stock. Materials and rally items fall to
    // the default and are offered without a check.
    case Pumpkin::LIST_CHIP: {
      const ChipModel& model = *app.chipModelList_[offer.index];
      return !model.IsFound() || model.IsBuiltFromStock();
    }
    case Pumpkin::LIST_EQUIP: return !app.skiList_[offer.index]->IsFound();
    case Pumpkin::LIST_SPOT: return !app.spotList_[offer.index]->IsFound();
    default: return true;
  }
}

}  // namespace

void Pumpkin::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();

  // The entries of every kind come first, and then their texts in the same order.
  for (int kind = 0; kind < LIST_END; kind++) {
    for (const Array<int>& entry : row.GetDoubleArray()) {
      // An entry is {price, index} with an optional amount: {300, 7} offers one of item 7 for 300,
      // {300, 7, 5} offers five.
      const int amount = entry.HasIndex(2) ? entry[2] : 1;
      allList_.push_back({ListKind(kind), entry[0], entry[1], amount, ""});
    }
  }

  Array<std::string> texts;
  for (int kind = 0; kind < LIST_END; kind++) {
    for (std::string& text : row.GetStringArray()) texts.push_back(std::move(text));
  }
  // Texts are matched purely by position, so the row needs one for each offer; a text left out
  // would shift those after it.
  for (int i = 0; i < allList_.Length(); i++) allList_[i].explain = texts[i];
}

Array<Pumpkin::Offer> Pumpkin::GetLineupList() const {
  Array<Offer> lineup;
  if (IsFound()) std::ranges::copy_if(allList_, std::back_inserter(lineup), IsWanted);
  return lineup;
}

bool Pumpkin::IsLineup() const {
  return IsFound() && std::ranges::any_of(allList_, IsWanted);
}

}  // namespace game
