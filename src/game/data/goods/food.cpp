/*
 * Loads the food table, keeps each food's level and sales counts, and decides whether a facility
 * model may sell it. Stock, price and cost are not stored as current values but worked out at each
 * call from the level and the row's default and maximum. Three tests look at different things:
 * IsCreateFind at what the player has discovered, CheckCreate at what the player can still supply
 * and pay for, CheckFind at what the model has already been given.
 */
#include "game/data/goods/food.h"

#include "framework/io/stream_util.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/data/levels.h"
#include "game/ids/interface/com.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {
namespace {

constexpr int SALES_PER_LEVEL = 150;

}  // namespace

void Food::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  modelIDs_ = row.GetIntArray();
  script_ = row.GetDoubleArray();
  iconU_ = row.GetInt();
  iconV_ = row.GetInt();
  type_ = row.GetInt();
  standupMeal_ = row.GetInt();
  maxLv_ = row.GetInt();
  defStock_ = row.GetInt();
  maxStock_ = row.GetInt();
  defPrice_ = row.GetInt();
  maxPrice_ = row.GetInt();
  defCost_ = row.GetInt();
  maxCost_ = row.GetInt();
  startBalloon_ = row.GetIntArray();
  endBalloon_ = row.GetIntArray();
  param_ = row.GetIntArray();
  explain_ = row.GetString();
  event_ = row.GetInt();
}

void Food::NewGame() {
  BaseData::NewGame();
  // Without ingredients the item counts as known from the start, as in IsFind, so it begins
  // without a new mark.
  if (script_.empty()) ClearNewMark();

  buyCount_ = 0;
  monthlyCost_ = 0;
  buildFind_ = false;
  lvo_ = LinearLevelCounter(maxLv_, SALES_PER_LEVEL);
}

// Load has to read the fields back in exactly this order.
void Food::Save(OutputStream& os) const {
  BaseData::Save(os);
  lvo_.Save(os);
  StreamUtil::WriteInt(os, buyCount_);
  StreamUtil::WriteInt(os, monthlyCost_);
  StreamUtil::WriteBoolean(os, buildFind_);
}

void Food::Load(InputStream& is) {
  BaseData::Load(is);
  lvo_.Load(is);
  buyCount_ = StreamUtil::ReadInt(is);
  monthlyCost_ = StreamUtil::ReadInt(is);
  buildFind_ = StreamUtil::ReadBoolean(is);
}

// Just the level goes into the take data; sales counts and buildFind_ are not written.
void Food::SaveTakeData(OutputStream& os) const {
  lvo_.Save(os);
}

void Food::LoadTakeData(InputStream& is) {
  lvo_.Load(is);
}

int Food::GetStock() const {
  return Lib::GetLvParam(Lv(), maxLv_, defStock_, maxStock_);
}

int Food::GetPrice() const {
  return Lib::GetLvParam(Lv(), maxLv_, defPrice_, maxPrice_);
}

int Food::GetCost() const {
  return Lib::GetLvParam(Lv(), maxLv_, defCost_, maxCost_);
}

int Food::GetParam(int type) const {
  switch (type) {
    case PARAM_STOCK: return GetStock();
    case PARAM_PRICE: return GetPrice();
    case PARAM_COST: return GetCost();
    default: return 0;
  }
}

bool Food::IsCreateFind() const {
  const AppData& app = App();
  const auto isKnownModel = [&](int id) { return app.chipModelList_[id]->IsFound(); };
  const auto isKnownMaterial = [&](const Array<int>& need) {
    return app.harvestList_[need[0]]->IsFound();
  };
  // One known facility will do, but a single unknown ingredient rules the food out. With no
  // ingredients the facility alone decides.
  return std::ranges::any_of(modelIDs_, isKnownModel) &&
         std::ranges::all_of(script_, isKnownMaterial);
}

bool Food::CheckFind(const ChipModel& model) const {
  // A food already on the menu gives false, so true means that it can be newly added.
  if (!modelIDs_.Contains(model.id_) || model.CheckFoodFind(*this)) return false;

  return std::ranges::all_of(script_, [&](const Array<int>& need) {
    return AmountUsed(model.harvest_, need[0]) >= need[1];
  });
}

// The caller sets totalCost beforehand, since the sum is added to it and the money test uses the
// result. Say 5 units are needed, the model holds 3 and a unit costs 20: 2 are missing and 40 is
// added. With 1 in stock the result is CREATE_ITEM_NG, and later ingredients are not priced. A
// material shortage is thus reported ahead of a lack of money.
Food::CreateResult Food::CheckCreate(const ChipModel& model, int& totalCost) const {
  for (const Array<int>& need : script_) {
    const Harvest& material = *App().harvestList_[need[0]];
    const int missing = need[1] - model.GetUseHarvestNum(material);
    // The model may hold more than the recipe asks; skipping here keeps a negative difference from
    // lowering the cost.
    if (missing <= 0) continue;

    totalCost += missing * material.GetCost(Harvest::Target::Facility);
    if (material.GetNum() < missing) return CREATE_ITEM_NG;
  }
  return Resort().GetMoney() < totalCost ? CREATE_MONEY_NG : CREATE_OK;
}

void Food::DrawIcon(Graphics& g, float x, float y) const {
  const int sheet = type_ == TYPE_PRODUCT ? RESCOM_SEB_GOODS_ICON : RESCOM_SEB_SHOP_ICON;
  Lib::DrawSebUV(g, *App().resCom_, sheet, x, y, iconU_, iconV_);
}

}  // namespace game
