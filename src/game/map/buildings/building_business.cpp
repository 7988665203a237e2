// The numbers by which guests choose a facility and by which it earns.

#include "framework/locale/translate.h"
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/spot.h"
#include "game/data/goods/food.h"
#include "game/data/goods/harvest.h"
#include "game/data/people/customer.h"
#include "game/map/buildings/building.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int MEETING_PLACE_POPULARITY = 50;
constexpr int FEE_PER_ENVIRONMENT = 5;

Food& FoodAt(int foodID) {
  return *App().foodList_[foodID];
}

// 0 for an empty menu.
int GetCheapestPrice(const ChipModel& model) {
  // INT_MAX lets the first price win the minimum, but it must not come back as a price when there
  // is no food.
  int cheapest = model.foodList_.empty() ? 0 : INT_MAX;
  for (const int foodID : model.foodList_) cheapest = std::min(cheapest, FoodAt(foodID).GetPrice());
  return cheapest;
}

// Books the cost and the sale by food, but not monthlyProfit_, which SetSaleInfo adds. A shop
// without stock records stops after the cost, so the food gains no experience there.
void SellFood(Building& shop, Food& food) {
  food.monthlyCost_ += food.GetCost();
  shop.monthlyCost_ += food.GetCost();
  if (shop.foodStock_.empty()) return;

  shop.foodProfit_[food.id_] += shop.GetVisitFee(food.id_);
  shop.foodCost_[food.id_] += food.GetCost();
  shop.foodStock_[food.id_] = std::max(0, shop.foodStock_[food.id_] - 1);
  // A positive result means the food has gained a level.
  if (food.lvo_.AddExp(1) > 0) App().AddPopup(LT("<0>Lv提升！！", food.name_));
}

}  // namespace

// Negative interest counts as 0, so groups that dislike the place do not cancel those who like it:
// 20, -5 and 10 add up to 30. The sum runs over both genders but is divided by the age classes
// alone.
int Building::GetPopular() const {
  if (!IsFinished()) return 0;

  const ChipModel& model = *GetModel();
  if (model.IsSchool() || model.IsWaitingPlace()) return MEETING_PLACE_POPULARITY;
  if (interest_.empty()) return 0;

  int interest = 0;
  for (const Array<int>& age : interest_) {
    for (const int value : age) interest += std::max(value, 0);
  }

  int popular = model.GetPopular(true) + interest / Customer::AGE_END;
  // Only a hotel facility has a buildHotelType_ to look up in the sponsor's table, so the type is
  // tested first.
  if (model.type_ == ChipModel::TYPE_HOTEL_BUILD) {
    popular += Resort().sponsorBonusPopular_[model.buildHotelType_];
  }
  for (const Spot* spot : buildSpot_) popular += spot->GetAddCharm();
  return popular;
}

// Popularity and environment act as a percentage on top: interest 20 with popularity 40 and
// environment 10 gives 20 + 50 * 20 / 100 = 30. An interest of 0 stays 0. interest_ must be
// filled, since it is indexed without a test.
int Building::GetInterest(const HumanCustomer& h) const {
  const Customer& kind = *h.GetModel();
  const int interest = interest_[kind.age_][kind.gender_];
  return interest + (GetPopular() + GetEnvironment()) * interest / 100;
}

int Building::GetCharmExp(const HumanCustomer& h) const {
  const int exp = GetModel()->GetCharmExp();
  // A model without experience of its own gives none, however popular it is.
  if (exp <= 0) return 0;
  // Popularity 31 and environment 10 give 20; with 5 from the model and a multiplier of 2 the
  // guest gets 50.
  const int appeal = (GetPopular() + GetEnvironment()) / 2;  // whole points
  return ToInt(h.GetCharmExpMul() * static_cast<float>(exp + appeal));
}

int Building::GetPisteMood() const {
  return IsFinished() ? GetModel()->pisteMood_ : 0;
}

int Building::GetGuestNum() const {
  if (guestNum_.empty()) return -1;

  int total = 0;
  for (const Array<int>& age : guestNum_) total += Lib::Sum(age);
  return total;
}

// Groups with negative interest are left out of both limits. On a tie for the highest value the
// first group found is named, as the comparison is strict.
std::string Building::GetMostPopular() const {
  if (interest_.empty()) return "--";

  int lowest = INT_MAX;
  int highest = -1;
  int bestAge = 0;
  int bestGender = 0;
  for (int age = 0; age < interest_.Length(); age++) {
    for (int gender = 0; gender < interest_[age].Length(); gender++) {
      const int value = interest_[age][gender];
      if (value < 0) continue;

      lowest = std::min(lowest, value);
      if (value > highest) {
        highest = value;
        bestAge = age;
        bestGender = gender;
      }
    }
  }

  // Holds when all counted groups are equal, and also when none was counted, since highest is then
  // still -1 and lowest INT_MAX.
  if (highest <= lowest) return LT("所有人群");
  return LT(
      bestGender == Customer::GENDER_MAN ? "<0><co=20,20,255><1></co>" : "<0><co=255,0,0><1></co>",
      Customer::AGE_LIST[bestAge], Customer::GENDER_LIST[bestGender]);
}

// A guest pays what the facility's page shows: the plain fee and the bonus, a sponsor's included.
int Building::GetVisitFee(int foodID) const {
  const ChipModel& model = *GetModel();
  // TICKET_PRICE cancels out between the two parts, leaving the current ticket price plus the
  // sponsor's bonus. The food id plays no part.
  if (model.IsTicket()) return GetDefVisitFee() + GetVisitFeeBonus();

  // A visit without a chosen food is charged at the cheapest price on the menu, which matches
  // GetDefVisitFee.
  const int price = foodID == -1 ? GetCheapestPrice(model) : FoodAt(foodID).GetPrice();
  return model.GetDefFee() + GetVisitFeeBonus() + price;
}

int Building::GetDefVisitFee() const {
  const ChipModel& model = *GetModel();
  return model.IsTicket() ? ChipModel::TICKET_PRICE : model.GetDefFee() + GetCheapestPrice(model);
}

int Building::GetVisitFeeBonus() const {
  const ChipModel& model = *GetModel();
  const int sponsorBonus = model.type_ == ChipModel::TYPE_HOTEL_BUILD
                               ? Resort().sponsorBonusFee_[model.buildHotelType_]
                               : 0;
  // The bonus of a ticket is its distance from the plain price, so it can be negative.
  // Environment, popularity and spots do not count here.
  if (model.IsTicket()) return ChipModel::GetTicketPrice() + sponsorBonus - ChipModel::TICKET_PRICE;

  // Environment 10 and popularity 41 give 50 + 20 = 70 before the sponsor and the spots.
  int bonus = GetEnvironment() * FEE_PER_ENVIRONMENT + GetPopular() / 2 + sponsorBonus;
  for (const Spot* spot : buildSpot_) bonus += spot->GetAddPrice();
  return bonus;
}

void Building::SetSaleInfo(int foodID, int sale) {
  // A given amount is booked as it stands, without touching cost or stock.
  if (sale != 0) {
    monthlyProfit_ += sale;
    return;
  }

  if (foodID != -1) SellFood(*this, FoodAt(foodID));
  monthlyProfit_ += GetVisitFee(foodID);
}

// foodStock_ stays empty for a model without a menu, and the other methods take that as the sign
// that no food is sold.
void Building::ResetShopInfo() {
  monthlyProfit_ = 0;
  monthlyCost_ = 0;
  foodStock_.clear();

  const Array<int>& menu = GetModel()->foodList_;
  if (menu.empty()) return;

  // The arrays span the whole food list because they are indexed by food id; foods off the menu
  // stay at 0.
  foodProfit_ = foodCost_ = foodStock_ = Array<int>(App().foodList_.Length());
  for (const int foodID : menu) foodStock_[foodID] = FoodAt(foodID).GetStock();
}

// The totals do not follow foodStock_ by themselves. After a sale or a reset they keep their old
// values until this runs, and IsShopStockOk reads them.
void Building::SetFoodStockInfo() {
  foodStockAllNum_ = 0;
  foodStockAllMax_ = 0;
  if (foodStock_.empty()) return;

  for (const int foodID : GetModel()->foodList_) {
    foodStockAllNum_ += foodStock_[foodID];
    foodStockAllMax_ += FoodAt(foodID).GetStock();
  }
}

Array<Building::ShopItem> Building::GetShopItem() const {
  Array<ShopItem> items;
  if (foodStock_.empty()) return items;

  for (const int foodID : GetModel()->foodList_) {
    if (foodStock_[foodID] > 0) items.push_back({foodID, foodStock_[foodID]});
  }
  return items;
}

void Building::UpdateHarvest() {
  for (HarvestTimer& timer : harvestTime_) {
    const Harvest& harvest = *App().harvestList_[timer.harvestID];
    // Out of season the timer stands still and keeps its hours for the next season.
    if (!Lib::BitCheck(harvest.harvestSeason_, AppData::GetSeasonFlag())) continue;

    // With harvestHour_ 24, hour 23 wraps to 0 and yields one unit. Units pile up until
    // MonthHarvest collects them.
    timer.hours = Mod(timer.hours + 1, harvest.harvestHour_);
    if (timer.hours == 0) timer.units++;
  }
}

bool Building::MonthHarvest() {
  bool delivered = false;
  while (const Ptr<HarvestTimer> timer = GetFirstHarvest()) {
    // Setting the units to 0 is what ends the loop, as GetFirstHarvest then passes over this
    // timer. The hours towards the next unit are kept.
    App().harvestList_[timer->harvestID]->Add(std::exchange(timer->units, 0));
    delivered = true;
  }
  return delivered;
}

// The result points into harvestTime_, so it must not be kept across a change to that array's
// size.
Ptr<Building::HarvestTimer> Building::GetFirstHarvest() {
  for (HarvestTimer& timer : harvestTime_) {
    if (timer.units > 0) return &timer;
  }
  return nullptr;
}

}  // namespace game
