#pragma once

#include "game/data/base_data.h"
#include "game/util/lvup_object.h"

namespace game {

class ChipModel;

// A food, drink or souvenir that facilities sell. Sales raise its level, and with it its stock
// size, price and cost.
class Food : public BaseData {
 public:
  enum Type { TYPE_FOOD, TYPE_DRINK, TYPE_PRODUCT };
  enum Param { PARAM_STOCK, PARAM_PRICE, PARAM_COST };
  enum CreateResult { CREATE_OK, CREATE_ITEM_NG, CREATE_MONEY_NG };
  static constexpr FixedArray<const char*, 3> PARAM_LIST{"库存数", "价格", "材料费"};

  void DataLoad(StringArrayStream& row) override;
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;
  void SaveTakeData(OutputStream& os) const override;
  void LoadTakeData(InputStream& is) override;

  // Whether the item is known; foods do not use the found flag.
  bool IsFind() const { return buildFind_ || script_.empty(); }
  int Lv() const { return lvo_.lv_; }
  int64_t Exp() const { return lvo_.exp_; }
  int GetStock() const;
  int GetPrice() const;
  int GetCost() const;
  int GetParam(int type) const;

  // The player knows a facility that serves it, and all of its ingredients.
  bool IsCreateFind() const;
  // The model has been given enough to put the item on its menu.
  bool CheckFind(const ChipModel& model) const;
  // Adds the price of the ingredients that the model still lacks to totalCost.
  CreateResult CheckCreate(const ChipModel& model, int& totalCost) const;

  void DrawIcon(Graphics& g, float x, float y) const;

  std::string name_;
  Array<int> modelIDs_;       // facilities that can serve it
  Array<Array<int>> script_;  // ingredients: {harvest id, amount}
  int iconU_ = 0;
  int iconV_ = 0;
  int type_ = TYPE_FOOD;
  int standupMeal_ = 0;
  int maxLv_ = 1;
  int defStock_ = 0;
  int maxStock_ = 0;
  int defPrice_ = 0;
  int maxPrice_ = 0;
  int defCost_ = 0;
  int maxCost_ = 0;
  Array<int> startBalloon_;
  Array<int> endBalloon_;
  Array<int> param_;  // by ChipModel::ShopParam
  std::string explain_;
  int event_ = -1;  // runs when the item first reaches a menu

  bool buildFind_ = false;  // it has been created at a facility
  int buyCount_ = 0;
  int monthlyCost_ = 0;  // material cost of this month's sales
  LvupObject lvo_;
};

}  // namespace game
