// What a facility earns, costs and attracts.
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/map/map.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Works out a facility's fees, running costs and appeal, and whether and under which tab it can be
// built. Bonus levels are turned into amounts by Earned, and ColParam then applies the season to
// base and bonus together. The build checks read the player's stock, money and materials but
// change nothing.
enum SeasonParam { BASE, LIKED_SEASON, LIKED_PERCENT, DISLIKED_SEASON, DISLIKED_PERCENT };

// The share of `full` that a bonus level has earned.
int Earned(const LvupObject& level, int full) {
  return Lib::GetLvParam(level.lv_, level.GetLvMax(), 0, full);
}

// compati is {{model ids}, {hotel type}}.
bool Names(const Array<Array<int>>& compati, const ChipModel& model) {
  return compati[0].Contains(model.id_) || compati[1][0] == model.buildHotelType_;
}

}  // namespace

int ChipModel::BonusPopular() const {
  return Earned(bonusPopularLv_, popular_[BASE]);
}

int ChipModel::BonusFee() const {
  // A facility that is free to use earns its bonus on a fee by its size.
  const int feeBySize = 100 * (width_ > 1 ? 2 : 1) * (height_ > 1 ? 2 : 1);
  return Earned(bonusFeeLv_, shopFee_ > 0 ? shopFee_ : feeBySize);
}

int ChipModel::BonusCost() const {
  // The extra cost follows the fee level, so raising the fee bonus also raises the upkeep, while
  // the popularity level does not.
  return Earned(bonusFeeLv_, buildRunningCost_);
}

int ChipModel::GetRunningCost() const {
  return buildRunningCost_ + std::max(BonusCost(), 0);
}

// With a bonus of 20 and a base of 80, a liked season of 30 percent gives 130 and a disliked one
// of 25 percent gives 75. Liked is tested first and wins if both name the same season.
int ChipModel::ColParam(int bonus, const Array<int>& param, bool col) {
  const int value = bonus + param[BASE];
  if (!col) return value;

  const int season = AppData::GetSeason();
  if (season == param[LIKED_SEASON]) return value * (100 + param[LIKED_PERCENT]) / 100;
  if (season == param[DISLIKED_SEASON]) return value * (100 - param[DISLIKED_PERCENT]) / 100;
  return value;
}

int ChipModel::GetTicketPrice() {
  constexpr int MOOD_PER_RISE = 50;
  constexpr int RISE = 20;
  // The integer division makes the price rise in steps: a mood of 49 still gives 500, and 120
  // gives 540.
  return TICKET_PRICE + RISE * (Resort().GetCurrentMap()->mood_ / MOOD_PER_RISE);
}

int ChipModel::GetCharmExp() const {
  return shopParam_.HasIndex(SHOP_PARAM_CHARM) ? shopParam_[SHOP_PARAM_CHARM] : 0;
}

// Only the first obstacle is reported, in the order stock, money, materials. Money equal to the
// cost is enough.
ChipModel::NoBuildReason ChipModel::GetNoBuildReason() const {
  if (IsBuiltFromStock() && GetNum() < 1) return NO_BUILD_STOCK;
  if (Resort().GetMoney() < buildCost_) return NO_BUILD_MONEY;
  return OwnsMaterials(buildCostHarvest_) ? BUILD_OK : NO_BUILD_HARVEST;
}

ChipModel::BuildTab ChipModel::GetBuildTab() const {
  if (type_ == TYPE_PISTE_BUILD) return TAB_PISTE_BUILD;
  if (IsHotelBuild({HOTEL_BUILD_TYPE_ENVIRONMENT, HOTEL_BUILD_TYPE_HEATING}))
    return TAB_HOTEL_ENVIROMENT;
  if (type_ == TYPE_ENTRANCE || IsShopBuild() ||
      IsHotelBuild({HOTEL_BUILD_TYPE_SCHOOL, HOTEL_BUILD_TYPE_TABLE})) {
    return TAB_HOTEL_BUILD;
  }
  // Hotel rooms not claimed by the tests above end up here, so those must come first.
  return type_ == TYPE_FLOOR || type_ == TYPE_HOTEL_BUILD ? TAB_DEFAULT : TAB_NONE;
}

ChipModel::Compati ChipModel::GetUseHarvestCompati(const Harvest& harvest) const {
  // A model named in both lists counts as good.
  if (Names(harvest.buildGoodCompati_, *this)) return COMPATI_GOOD;
  return Names(harvest.buildBadCompati_, *this) ? COMPATI_BAD : COMPATI_NONE;
}

}  // namespace game
