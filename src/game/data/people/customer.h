#pragma once

#include <span>

#include "game/data/base_data.h"
#include "game/util/lvup_object.h"

namespace game {

class Food;
class RallySkill;
class Ski;

// What a person in everyday clothes shows and carries.
struct BodyLook {
  int8_t smile = 1;  // 0 swaps in the head sheet's other expression
  int bag = -1;      // column of the bag sheet
  Ptr<const Food> food = nullptr;
  std::span<const int> goods = {};  // Food rows, stacked in the hand
  int futonColor = -1;              // a chip picture
  int gender = 0;
  std::span<const int> harvest = {};  // Harvest rows, stacked in the hand
};

// Who is inside the ski wear.
struct Wearer {
  int imgHead = 0;
  int age = 0;
  int gender = 0;
  int headEquip = -1;  // a Customer::HeadEquip
  int spWear = -1;     // a wear picture that replaces the worn one
};

// How the ski wear is shown.
struct WearLook {
  std::span<const int> equip = {};  // Ski ids by Ski::Type; -1 for none
  int angle = 0;                    // degrees
  int equipFrame = 0;               // 1 picks the foot gear's alternate picture
  bool bib = false;
  bool winter = true;
};

// A kind of guest, and the resort's progress with that kind. Addressed by its position.
class Customer : public BaseData {
 public:
  enum HeadEquip { HEAD_EQUIP_NONE = -1, HEAD_EQUIP_SMALL, HEAD_EQUIP_ORVO };
  enum Gender { GENDER_MAN, GENDER_WOMAN, GENDER_END };
  enum Age { AGE_CHILD, AGE_ADULT, AGE_MIDDLE, AGE_AGED, AGE_END };
  enum Slot { EQUIP_STYLE, EQUIP_WEAR, EQUIP_HEAD, EQUIP_FACE, EQUIP_EAR, EQUIP_END };

  static constexpr int TIVRA_MAX = 1000;
  static constexpr int TIVRA_DIV = 500;
  static constexpr int AGED_HEAD_Y = 2;
  static constexpr FixedArray<int, 4> SHOP_BUY_RATE{120, 200, 280, 360};
  static constexpr FixedArray<const char*, GENDER_END> GENDER_LIST{"男", "女"};
  static constexpr FixedArray<const char*, AGE_END> AGE_LIST{"小孩", "大人", "中年", "老人"};
  static constexpr FixedArray<const char*, EQUIP_END> EQUIP_LIST{"风格", "身", "头", "脸", "耳"};

  void DataLoad(StringArrayStream& row) override;
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;
  void SaveTakeData(OutputStream& os) const override;
  void LoadTakeData(InputStream& is) override;

  bool IsInUse() const { return noUse_ != 0; }
  bool IsFirstVisitor() const { return firstVisitor_ == 0; }
  int GetBodyImgID() const;
  int GetTivraMax() const { return TIVRA_MAX + TIVRA_DIV * age_; }
  int GetMoneyMax() const;

  bool IsMaxInterest() const { return interest_ >= maxInterest_; }
  int GetInterestRatio() const;
  bool PlaySkiInterest() const { return GetInterestRatio() >= 50; }
  int GetSatisfactionNextExp() const { return 200 * satisfactionLv_ + 200; }
  int GetSatisfactionRatio() const;

  // The kind earns its skill at full interest.
  Ptr<RallySkill> GetSkill() const;
  std::string GetSkillName() const;
  int GetSkillValue(int type) const;

  // type is a Ski::Param.
  int GetParam(int type) const;
  int GetTotalParam() const;
  // With what is worn, leaving out whatever the candidate would replace.
  int GetEquipParam(int type, Ptr<const Ski> candidate) const;
  int GetBoostPoint(Ptr<const Ski> candidate) const;
  int GetColdGuard() const;

  // The Ski::Type that a Slot holds.
  int GetEquipType(int slot) const;
  void SetEquip(const Ski& item);
  Ptr<Ski> GetEquip(int type) const;
  Ptr<Ski> GetStyle() const { return GetEquip(style_); }
  // The two kinds of foot gear that the kind can race on.
  FixedArray<int, 2> GetGenre() const;
  bool CheckEquip(const Ski& item, bool winter) const;

  // A pose names a layer code in place of each picture; these fill the layers in (paper_doll.cpp).
  void DrawBody(Graphics& g, float x, float y, int seb, int frame, const BodyLook& look = {}) const;
  void DrawBody(Graphics& g, float x, float y, int seb, int frame, bool winter,
                const BodyLook& look) const;
  void DrawNude(Graphics& g, float x, float y, int seb, int frame, bool inWater) const;
  void DrawSwimsuit(Graphics& g, float x, float y, int seb, int frame) const;
  void DrawWear(Graphics& g, float x, float y, int seb, int frame, const WearLook& look) const;
  static void DrawWearBody(Graphics& g, float x, float y, int seb, int frame, const Wearer& wearer,
                           const WearLook& look);
  void DrawRallyEquip(Graphics& g, float x, float y, int seb, int frame, int angle) const;
  int GetRallyWaitSeb() const;
  void DrawHead(Graphics& g, float x, float y, int frame) const {
    DrawHead(g, x, y, imgHead_, frame);
  }
  static void DrawHead(Graphics& g, float x, float y, int imgHead, int frame);
  // Children's heads sit lower and old people stoop; u and w are those of the head's record.
  static Point GetHeadOffset(int u, int w, bool reversU, int age);
  static void DrawParamIcon(Graphics& g, int type, int x, int y);
  static void DrawMater(Graphics& g, float x, float y, int ratio, int w, int barColor, bool frame);

  std::string name_;
  int spHeadEquip_ = HEAD_EQUIP_NONE;
  int spImgHead_ = -1;  // the head while in ski wear
  int spImgNude_ = -1;  // a body picture for bathing
  int spImgWear_ = -1;
  int8_t noUse_ = 0;
  int8_t firstFind_ = 1;
  int8_t firstVisitor_ = 1;
  int rallySkill_ = 0;
  int gender_ = GENDER_MAN;
  int age_ = AGE_CHILD;
  int imgHead_ = 0;
  int imgSummerBody_ = 0;
  int imgWinterBody_ = 0;
  int defInterest_ = 0;
  int maxInterest_ = 0;
  Array<Array<int>> defParam_;  // [Ski::Param]{least, most}
  int defMoney_ = 0;
  Array<Array<Array<int>>> harvest_;
  std::string explain_;

  int interest_ = 0;
  int interestLv_ = 1;
  int entryNum_ = 0;
  int popular_ = 0;
  int satisfaction_ = 0;  // points towards the next level
  int satisfactionLv_ = 1;
  Array<LvupObject> lvo_;  // by Ski::Param
  int tivra_ = 0;          // the sparkle meter; a full one earns a research point
  Array<int> equip_;       // Ski ids by Ski::Type; -1 for none
  int style_ = 0;          // the type of foot gear in use
};

}  // namespace game
