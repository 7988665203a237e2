// What a race is made of: rivals, items, skills, tricks and course cells.
#pragma once

#include "game/data/base_data.h"

namespace game {

class Sponsor;

// A rival racer.
class RallyEntry : public BaseData {
 public:
  void DataLoad(StringArrayStream& row) override;

  std::string name_;
  int gender_ = 0;
  int age_ = 0;
  int imgHead_ = 0;
  Array<int> equip_;  // Ski ids by Ski::Type; -1 for none
};

// Something that a racer can use on the way down.
class RallyItem : public BaseDataExt {
 public:
  enum Type { TYPE_BOOST, TYPE_HEAL_HP, TYPE_AURA, TYPE_TENSION, TYPE_CHARGE };

  void DataLoad(StringArrayStream& row) override;

  std::string GetName() const override { return name_; }
  int GetMaxNum() const override { return 99; }
  int GetFirstGetNum() const override { return 0; }
  const std::string& GetExplain() const { return explain_; }
  bool IsContractSponsor() const;
  // The firm that provides the item, under contract or not.
  Ptr<Sponsor> GetContractSponsor() const;

  void DrawIcon(Graphics& g, float x, float y) const override;
  void DrawButton(Graphics& g, float x, float y) const;

  std::string name_;
  int imgU_ = 0;
  int imgV_ = 0;
  int type_ = TYPE_BOOST;
  int value_ = 0;
  std::string explain_;
  int sponsorID_ = -1;
};

class RallySkill : public BaseData {
 public:
  enum Type {
    TYPE_LONG_DASH,
    TYPE_DASH_UP,
    TYPE_GOOD_LANDING,
    TYPE_APPEAL,
    TYPE_HIGH_TENSION,
    TYPE_COLD_GUARD,
    TYPE_SKI,
    TYPE_BOARD,
    TYPE_SLED,
    TYPE_HIGH_JUMP,
  };

  void DataLoad(StringArrayStream& row) override;
  std::string GetExplain() const;

  std::string name_;
  int type_ = TYPE_LONG_DASH;
  int value_ = 0;
  std::string explain_;  // <0> stands for value_
};

// An aerial trick.
class RallyTrick : public BaseData {
 public:
  enum Type { TYPE_SKI, TYPE_BORD, TYPE_SLED };

  void DataLoad(StringArrayStream& row) override;
  bool Spins() const { return rotate_ == 0; }

  int type_ = TYPE_SKI;
  int point_ = 0;
  int tension_ = 0;  // what the trick uses up
  int8_t rotate_ = 1;
  int seb_ = 0;  // a wear pose
};

// A kind of cell on a race course.
class RaceChipModel : public BaseData {
 public:
  enum Id {
    ID_GROUND,
    ID_SLOPE,
    ID_SLOPE_PARTS,
    ID_WOOD,
    ID_SIGNBOARD,
    ID_RACE_GATE,
    ID_GATE,
    ID_START_LINE,
    ID_GOAL_LINE,
    ID_NET,
    ID_MINI_JUMP,
    ID_BIG_JUMP,
    ID_START_FLAG,
    ID_FLAG,
    ID_POKO_JUMP,
    ID_LIGHT,
  };

  void DataLoad(StringArrayStream& row) override;
  bool IsJump() const { return GetJumpLevel() > 0; }
  int GetJumpLevel() const;

  int type_ = 0;
  int seb_ = 0;
  int8_t frameOk_ = 0;
};

}  // namespace game
