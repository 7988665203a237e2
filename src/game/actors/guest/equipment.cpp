// Renting equipment, and the outfit of an instructor.

#include "game/actors/actor_tools.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/people/figures.h"
#include "game/map/buildings/building.h"

namespace game {
namespace {

constexpr int EXTRA_ITEM_PERCENT = 30;

// Suitable items sorted into the three groups from which a rental draws one item at a time.
struct RentalShelves {
  Array<Ptr<Ski>> footGear;
  Array<Ptr<Ski>> wear;
  Array<Ptr<Ski>> extras;
};

// Collects what may be rented to this kind of customer in the current season. Null entries and
// items not found, not in use or out of season are dropped before the kind's own check.
RentalShelves ItemsThatSuit(const Customer& kind) {
  RentalShelves shelves;
  for (const Shared<Ski>& item : App().skiList_) {
    if (!item || !item->IsFound() || !item->IsInUse() || !item->CheckSeason()) continue;
    if (!kind.CheckEquip(*item, AppData::IsWinter())) continue;

    // This comparison relies on skis, boards and sleds having the lowest type values; a new type
    // placed among them would land with the foot gear.
    if (item->type_ <= Ski::TYPE_SLED) {
      shelves.footGear.push_back(item);
    } else {
      (item->type_ == Ski::TYPE_WEAR ? shelves.wear : shelves.extras).push_back(item);
    }
  }
  return shelves;
}

}  // namespace

// Returns the total rent, or -1 when foot gear or clothing is lacking. That test comes before
// equip_ is cleared, so a failed rental leaves the guest's equipment as it was.
int HumanCustomer::RentalEquip() {
  const RentalShelves shelves = ItemsThatSuit(*GetModel());
  if (shelves.footGear.empty() || shelves.wear.empty()) return -1;

  int price = 0;
  const auto rent = [&](Ski& item) {
    equip_[item.type_] = item.id_;
    price += item.GetRentalPrice();
    ++item.rentCount_;
  };
  equip_.Fill(-1);
  rent(*Lib::Random(shelves.footGear));
  rent(*Lib::Random(shelves.wear));
  if (!shelves.extras.empty() && Chance(EXTRA_ITEM_PERCENT)) rent(*Lib::Random(shelves.extras));

  rentalSeasonWinter_ = Lib::AnswerOf(AppData::IsWinter());
  return price;
}

bool HumanCustomer::IsEquipRental() const {
  return std::ranges::any_of(equip_, [](int item) { return item != -1; });
}

// Writes just the slots in TYPES and leaves other equipment types alone. Row and slot order must
// match, because the same index reads the clerk's table and picks the type.
void HumanCustomer::WearInstructorOutfit() {
  // The equipment type of each ClerkModel::Slot.
  constexpr FixedArray TYPES{Ski::TYPE_SKI, Ski::TYPE_WEAR, Ski::TYPE_HAT, Ski::TYPE_GLASS,
                             Ski::TYPE_EARMUFF};
  const ClerkModel& staff = *App().clerkList_[school_->GetModel()->shopClerk_];
  for (int row = 0; row < TYPES.Length(); ++row) {
    equip_[TYPES[row]] = staff.instructorInfo_[row][AppData::IsWinter() ? 0 : 1];
  }
}

int HumanCustomer::GetStyle() const {
  if (!IsWearingEquip()) return STYLE_NONE;
  if (equip_[Ski::TYPE_SKI] != -1) return STYLE_SKI;
  if (equip_[Ski::TYPE_BORD] != -1) return STYLE_BOARD;
  return equip_[Ski::TYPE_SLED] != -1 ? STYLE_SLED : STYLE_NONE;
}

}  // namespace game
