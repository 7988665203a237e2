// Strength, hunger, thirst and money, and what a guest's experiences earn for its kind.

#include "framework/base/maths/geometry.h"
#include "game/actors/actor_tools.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/food.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/state/player.h"

namespace game {
namespace {

// At this share of its strength a guest starts to burn what it has eaten and drunk.
constexpr int TIRING_PERCENT = 94;
constexpr int RESERVE_PORTION = 5;
constexpr int CHARM_FOR_DOUBLE_EXP = 600;

// Adds a percentage of the maximum, halved for a guest who is not seated. With 30 percent of 500,
// seated guests gain 150 and standing ones 75. Amounts below one point, including negative ones,
// are not halved, so standing does not soften a loss.
void Restore(int& value, int maximum, int percent, bool seated) {
  const int hundredths = percent * maximum;
  const int gain = seated || hundredths < 100 ? hundredths / 100 : hundredths / 200;
  value = AppData::Clamp(value + gain, 0, maximum);
}

}  // namespace

int HumanCustomer::GetPhysicalMax() const {
  return GetModel()->GetParam(Ski::PARAM_PHYSICAL) * PHYSICAL_MUL;
}

int HumanCustomer::GetMoneyMax() const {
  return GetModel()->GetMoneyMax();
}

int HumanCustomer::GetPhysicalRatio() const {
  return Lib::GetRatio(physical_, GetPhysicalMax());
}

int HumanCustomer::GetHungryRatio() const {
  return Lib::GetRatio(hungry_, GetHungryMax());
}

int HumanCustomer::GetWaterRatio() const {
  return Lib::GetRatio(water_, GetWaterMax());
}

// Looks at water and food, not at strength itself; either one at half or less is enough.
bool HumanCustomer::IsFewPhysical() const {
  return GetWaterRatio() <= 50 || GetHungryRatio() <= 50;
}

bool HumanCustomer::IsPhysicalZero() const {
  return physical_ <= 0 && water_ <= 0 && hungry_ <= 0 && !IsSchoolPlay();
}

// Takes strength and, once the guest is tiring, turns food or water back into some of it. With a
// maximum of 1000, falling to 940 costs 5 of one reserve and brings strength to 990. A negative
// amount is ignored.
void HumanCustomer::SubPhysical(int sub) {
  if (sub < 0) return;
  physical_ -= sub;

  const int maximum = GetPhysicalMax();
  if (Div(physical_ * 100, maximum) <= TIRING_PERCENT) {
    // One reserve is picked by chance; if it is empty nothing is regained on this call, even if
    // the other still has some.
    int& reserve = Chance(50) ? water_ : hungry_;
    if (reserve >= 1) {
      reserve = std::max(reserve - RESERVE_PORTION, 0);
      physical_ = std::min(physical_ + maximum / 20, maximum);
    }
  }
  // Clamped last, since the ratio above is taken from the value after subtraction, which may be
  // below zero.
  physical_ = std::max(physical_, 0);
}

// The list may be shorter than the set of needs; missing entries count as 0.
void HumanCustomer::Heal(std::span<const int> heal, bool chair) {
  const auto amount = [heal](int need) { return need < Count(heal) ? heal[need] : 0; };
  Restore(physical_, GetPhysicalMax(), amount(ChipModel::SHOP_PARAM_STAMINA), chair);
  Restore(hungry_, GetHungryMax(), amount(ChipModel::SHOP_PARAM_HUNGER), chair);
  Restore(water_, GetWaterMax(), amount(ChipModel::SHOP_PARAM_THIRST), chair);

  const int excitement = amount(ChipModel::SHOP_PARAM_CHARM);
  // Standing halves excitement that is positive, so 1 becomes 0, while a negative amount counts in
  // full.
  throbbing_ = std::max(throbbing_ + (!chair && excitement >= 1 ? excitement / 2 : excitement), 0);
}

// Food does its full good at a table building and half elsewhere, whereas BuildHeal gives the full
// effect throughout.
void HumanCustomer::FoodHeal(const Food& food, Building& build) {
  Heal(food.param_, build.GetModel()->IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_TABLE}));
}

void HumanCustomer::BuildHeal(Building& build) {
  Heal(build.GetModel()->shopParam_, true);
}

// The resort gets the whole price even from a guest who has less.
void HumanCustomer::UseMoney(int money, bool effect) {
  Resort().AddMoney(Player::MONEY_TYPE_GUEST, money);
  money_ = std::max(money_ - money, 0);
  if (effect) App().AddMoneyEffect(drawX_, drawY_ - 32, money);
}

// Here an item's physical parameter serves as warmth. FeelTheCold subtracts the sum from 100.
int HumanCustomer::GetColdGuard() const {
  if (!IsWearingEquip()) return 0;

  int guard = 0;
  for (const int item : equip_) {
    if (item >= 0) guard += App().skiList_[item]->GetParam(Ski::PARAM_PHYSICAL);
  }
  return std::max(guard, 0);
}

// Height multiplies the step: at elevation rank 2 an add of 10 becomes 10 * 5 = 50. A loss resets
// the stored multiplier to the base rate, and the popup receives the value to count down from; if
// there was nothing above the base to lose, no popup is shown.
void HumanCustomer::AddExpMul(Command& scr, int scrType, int add, bool lost) {
  if (school_) return;

  const int before = scr[scrType];
  const int after = before + add * (map_->GetElevationRank(y_) * 2 + 1);
  if (lost && before <= ExpMulObj::DIV_RATE) {
    expMulObj_.reset();
  } else {
    expMulObj_ = ExpMulObj{.oldValue_ = before, .value_ = after, .lost_ = lost};
  }
  scr[scrType] = lost ? ExpMulObj::DIV_RATE : after;
}

// The gauge belongs to the kind of customer, so guests of one kind fill it together. Passing a
// multiple of TIVRA_DIV starts the small animation. A full gauge earns one research point and
// restarts at 0, dropping any surplus.
void HumanCustomer::AddTivra(int value) {
  if (school_) return;

  Customer& kind = *GetModel();
  if (kind.tivra_ / Customer::TIVRA_DIV < (kind.tivra_ + value) / Customer::TIVRA_DIV) {
    tivraFrame_ = 0;
  }
  kind.tivra_ += value;
  if (kind.tivra_ < kind.GetTivraMax()) return;

  kind.tivra_ = 0;
  Resort().AddResearchPoint(1);
  tivraGetFrame_ = 0;
}

void HumanCustomer::AddExp(Command& scr, int type, int value) const {
  scr[type] += ToInt(value * GetCharmExpMul());
}

float HumanCustomer::GetCharmExpMul() const {
  return GetCharmExpMul(GetParam(Ski::PARAM_CHARM));
}

// The factor runs from 1 without charm to 2 at a charm of 600.
float HumanCustomer::GetCharmExpMul(int charm) {
  return Graph::Easing(1.0F, 2.0F, float{CHARM_FOR_DOUBLE_EXP}, static_cast<float>(charm), 0.0F);
}

}  // namespace game
