#pragma once

#include "game/data/base_data.h"

namespace game {

// A rival resort, whose figures drift a little at the end of each season.
class Ranking : public BaseData {
 public:
  enum Type { TYPE_MONEY, TYPE_POPULAR, TYPE_MOOD, TYPE_END };
  static constexpr FixedArray<const char*, TYPE_END> TYPE_LIST{"营业额", "酒店馆内人气",
                                                               "滑雪场氛围"};
  static constexpr FixedArray<const char*, TYPE_END> TYPE_SHORT_LIST{"营业额", "馆内人气", "氛围"};
  static constexpr FixedArray<const char*, TYPE_END> EXPLAIN{"营业额高的滑雪场排名", "酒店人气排名",
                                                             "气氛好的滑雪场排名"};

  void DataLoad(StringArrayStream& row) override;
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;

  void Update();
  // Moves a value by up to five percent either way.
  static int64_t UpdateValue(int64_t value, int64_t min, int64_t max);
  // Higher in hard mode.
  int64_t GetValue(int type) const;
  static void DrawIcon(Graphics& g, int type, int x, int y);

  std::string name_;
  int64_t moneyDef_ = 0;
  int popularDef_ = 0;
  int moodDef_ = 0;

  int64_t money_ = 0;
  int popular_ = 0;
  int mood_ = 0;
};

}  // namespace game
