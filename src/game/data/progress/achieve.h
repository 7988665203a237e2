#pragma once

#include "game/data/base_data.h"

namespace game {

// A goal that earns points towards the final score.
class Achieve : public BaseData {
 public:
  enum Term {
    TERM_RALLY_WIN,
    TERM_RALLY_WIN_NUM,
    TERM_RALLY_ALL_WIN,
    TERM_INVENTION,
    TERM_INVENTION_NUM,
    TERM_INVENTION_ALL,
    TERM_SPONSOR_MAX,
    TERM_SPONSOR_NUM,
    TERM_SPONSOR_ALL_MAX,
    TERM_DEVELOP_NUM,
    TERM_DEVELOP_ALL,
    TERM_FIND_CUSTOMER,
    TERM_FIND_CUSTOMER_NUM,
    TERM_FIND_CUSTOMER_ALL,
    TERM_VISITOR_YEAR = 15,
    TERM_MONEY,
    TERM_ACHIEVE,
    TERM_ACHIEVE_ALL,
    TERM_RANK_UP,
    TERM_FOOD_NUM,
    TERM_SKI_MUL,
    TERM_SPOT_NUM,
  };

  void DataLoad(StringArrayStream& row) override;
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;

  bool IsCleared() const { return clear_ == 0; }
  void SetCleared() { clear_ = 0; }
  bool HasTerm() const { return !term_.empty(); }
  // Whether the goal is met and not yet cleared. expMul is a skier's experience multiplier.
  bool Check(int expMul) const;
  std::string GetName() const;
  std::string GetPrizeName() const;
  void DrawIcon(Graphics& g, int x, int y) const;

  std::string name_;  // <0> stands for the term's target
  int iconU_ = 0;
  int iconV_ = 0;
  int8_t firstOpen_ = 1;
  Array<int> term_;   // {Term, target}
  Array<int> prize_;  // {kind, value}
  int point_ = 0;
  std::string tips_;
  std::string explain_;

  int8_t clear_ = 1;
};

}  // namespace game
