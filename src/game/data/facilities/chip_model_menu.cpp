// The foods and goods that a facility model sells, and those that it could.
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/food.h"
#include "game/data/goods/harvest.h"

namespace game {
namespace {

// ProspectOf tries these from top to bottom and returns the first that fits. GetFoodList leaves
// Unknown foods out of its result.
enum class Prospect { OnMenu, Ready, Lead, Unknown };

Prospect ProspectOf(const ChipModel& model, const Food& food) {
  if (model.CheckFoodFind(food)) return Prospect::OnMenu;

  const auto isKnown = [](const Array<int>& need) {
    return App().harvestList_[need[0]]->IsFound();
  };
  // An ingredient counts as covered here only if the player's stock holds the full recipe amount;
  // what the model was already given and the player's money play no part. A food without
  // ingredients passes both tests and is Ready.
  if (std::ranges::all_of(food.script_, isKnown) && OwnsMaterials(food.script_))
    return Prospect::Ready;
  // One known ingredient is enough for a Lead, and so is a fully known recipe that the stock
  // cannot cover.
  return std::ranges::any_of(food.script_, isKnown) ? Prospect::Lead : Prospect::Unknown;
}

bool Serves(const ChipModel& model, int foodType) {
  return std::ranges::any_of(model.foodList_,
                             [&](int id) { return App().foodList_[id]->type_ == foodType; });
}

}  // namespace

bool ChipModel::CheckFoodFind(const Food& food) const {
  return foodList_.Contains(food.id_);
}

int ChipModel::GetUseHarvestNum(const Harvest& harvest) const {
  return AmountUsed(harvest_, harvest.id_);
}

// Keeps a single entry for each harvest id, which AmountUsed relies on because it reads the first
// match. Returns true when the material is new to the list, false when an existing amount grew.
bool ChipModel::AddHarvest(MaterialUses& list, const Harvest& harvest, int num) {
  const auto use = std::ranges::find(list, harvest.id_, &MaterialUse::harvestID);
  if (use != list.end()) {
    use->amount += num;
    return false;
  }
  list.push_back({harvest.id_, num});
  return true;
}

Array<ChipModel::MenuEntry> ChipModel::GetFoodList(Ptr<Building> build) {
  Array<MenuEntry> entries;
  // One pass over the food table for each group puts the menu first, then Ready, then Lead, with
  // table order kept inside each group.
  for (const Prospect group : {Prospect::OnMenu, Prospect::Ready, Prospect::Lead}) {
    for (const auto& food : App().foodList_) {
      if (food->modelIDs_.Contains(id_) && ProspectOf(*this, *food) == group) {
        entries.push_back({food, this, build});
      }
    }
  }
  return entries;
}

bool ChipModel::CheckCreateFood() const {
  return std::ranges::any_of(App().foodList_, [this](const Shared<Food>& food) {
    // CheckCreate adds to the cost it is handed, so each food needs a fresh zero; otherwise
    // earlier foods would count against the player's money.
    int cost = 0;
    return food->modelIDs_.Contains(id_) && !CheckFoodFind(*food) &&
           food->CheckCreate(*this, cost) == Food::CREATE_OK;
  });
}

Array<int> ChipModel::GetVikingShowMenu() const {
  Array<int> dishes = foodList_;
  // Drops the ids listed in shopFoodDef_ from the local list; the rest stay in menu order.
  std::erase_if(dishes, [this](int id) { return shopFoodDef_.Contains(id); });
  return dishes;
}

bool ChipModel::CheckHealType(int category) const {
  if (type_ != TYPE_HOTEL_BUILD) return false;

  // The hot spring answer rests on the hotel type alone, while food and drink depend on what
  // foodList_ holds at the moment.
  switch (category) {
    case BUILD_HEAL: return buildHotelType_ == HOTEL_BUILD_TYPE_HOTSPRING;
    case BUILD_FOOD: return Serves(*this, Food::TYPE_FOOD);
    case BUILD_DRINK: return Serves(*this, Food::TYPE_DRINK);
    default: return false;
  }
}

}  // namespace game
