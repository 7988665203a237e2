#pragma once

#include "game/data/base_data.h"

namespace game {

// A rank of the resort and the terms for reaching it.
class Rank : public BaseData {
 public:
  enum TermIndex { TERM_MOOD, TERM_POPULAR, TERM_SCRIPT };
  enum ScriptType {
    SCR_MONEY,
    SCR_RALLY_WIN,
    SCR_ACHIEVE,
    SCR_SPONSOR,
    SCR_HOTEL_ADD,
    SCR_DEVELOP,
    SCR_SPOT,
    SCR_END,
  };
  static constexpr FixedArray<const char*, SCR_END> SCR_LIST{
      "所持金", "冠军数", "达成数", "赞助商友好最大数", "扩建次数", "开拓率", "滑雪景点数"};

  // The rank that clearing rank row `row` reaches. The resort starts at rank 1 with no row cleared,
  // so clearing row 0 makes it rank 2, as the rank-up window counts.
  static int Number(int row);
  // "Rank N or above" for something that needs rank row `row` cleared.
  static std::string RequirementText(int row);

  void DataLoad(StringArrayStream& row) override;
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;

  bool IsCleared() const { return clear_ == 0; }
  void SetCleared() { clear_ = 0; }
  // Both are higher in hard mode.
  int Popular() const;
  int64_t RequestCost() const;

  // type is a TermIndex below GetTermNum().
  int GetTermNum() const { return script_.empty() ? 2 : 3; }
  std::string GetTerm(int type) const;
  int GetTermValue(int type) const;
  // An untranslated template in which <0> stands for the value.
  std::string GetTermFooter(int type) const;
  using BaseData::CheckTerm;
  bool CheckTerm(int type) const;
  // Every term holds and the fee can be paid.
  bool CheckAll() const;

  int popularDef_ = 0;
  int mood_ = 0;
  Array<int> script_;  // an optional third term: {ScriptType, target}
  int requestCostDef_ = 0;
  Array<int> openAchieve_;

  int8_t clear_ = 1;
};

}  // namespace game
