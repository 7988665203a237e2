#pragma once

#include "game/data/base_data.h"
#include "game/data/goods/material_use.h"
#include "game/util/lvup_object.h"

namespace game {

class Customer;
class Harvest;
class Sponsor;

// Equipment that guests rent and racers wear. The table is indexed by id and has gaps.
class Ski : public BaseData {
 public:
  enum Type {
    TYPE_SKI,
    TYPE_BORD,
    TYPE_SLED,
    TYPE_MOBIL,
    TYPE_WEAR,
    TYPE_HAT,
    TYPE_GLASS,
    TYPE_EARMUFF,
    TYPE_END,
  };
  enum Param { PARAM_PHYSICAL, PARAM_SKILL, PARAM_CHARM, PARAM_END };
  enum BodyKind { IMG_MAN, IMG_WOMAN, IMG_CHILD, IMG_END };
  enum Bonus { BONUS_COST, BONUS_BOOST, BONUS_PHYSICAL, BONUS_SKILL, BONUS_CHARM, BONUS_END };
  enum AgeUse { USE_AGE_ANY = -1, USE_AGE_CHILD, USE_AGE_ADULT };

  static constexpr FixedArray<const char*, TYPE_END> TYPE_LIST{"双板", "单板", "雪橇", "滑雪车",
                                                               "外套", "帽子", "眼镜", "耳罩"};
  static constexpr FixedArray<int, 4> STYLE_LIST{TYPE_SKI, TYPE_BORD, TYPE_SLED, TYPE_MOBIL};
  static constexpr FixedArray<const char*, PARAM_END> PARAM_LIST{"体力", "技巧", "魅力"};
  static constexpr FixedArray<const char*, IMG_END> IMG_LIST{"男性", "女性", "小孩"};

  void DataLoad(StringArrayStream& row) override;
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;
  void SaveTakeData(OutputStream& os) const override;
  void LoadTakeData(InputStream& is) override;

  bool IsInUse() const { return noUse_ != 0; }
  static bool IsFootParts(int type) { return type >= TYPE_SKI && type <= TYPE_MOBIL; }
  bool IsFootParts() const { return IsFootParts(type_); }
  int Lv() const { return lvo_.lv_; }
  int64_t Exp() const { return lvo_.exp_; }
  // The physical parameter is also the item's guard against the cold.
  int GetParam(int type) const;
  int GetBoostPoint() const;
  int GetRentalPrice() const;

  // Who may use an item follows from the pictures that it has.
  int GetImgID(int age, int gender, bool winter, int layer) const;
  bool UseCheck(int imgType, bool winter) const;
  bool UseCheck(const Customer& customer, bool winter) const;
  bool CheckSeason() const;
  bool CheckChild() const;
  int UseAge() const;
  // A gender, or -1 for anybody.
  int UseGender() const;

  bool IsContractSponsor() const;
  // The firm that provides the item, under contract or not.
  Ptr<Sponsor> GetContractSponsor() const;
  int GetUseHarvestNum(const Harvest& harvest) const;
  bool GetUseHarvestCompati(const Harvest& harvest) const;

  Shared<ResourceManager> GetResource() const;
  int GetIconImgID() const;
  void DrawIcon(Graphics& g, float x, float y) const;

  std::string name_;
  int8_t firstFind_ = 1;
  int8_t noUse_ = 0;
  int type_ = TYPE_SKI;
  Array<Array<Array<int>>> imgID_;  // [winter, summer][BodyKind][normal, alternate]
  int maxLv_ = 1;
  int costDef_ = 0;
  int costMax_ = 0;
  int boostAddDef_ = 0;
  int boostAddMax_ = 0;
  Array<Array<int>> param_;  // [Param]{at level 1, end of the range}
  int sponsorID_ = -1;

  LvupObject lvo_;
  int rentCount_ = 0;  // since the sponsor's last contract began
  Array<int> bonus_ = Array<int>(BONUS_END);
  MaterialUses harvest_;
};

}  // namespace game
