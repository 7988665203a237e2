#pragma once

#include "game/prelude.h"

namespace game {

// A level that rises with experience. Its owner supplies the curve before using it.
class LvupObject {
 public:
  using LvMax = std::function<int()>;
  // The total experience that completes a level. It never falls and grows without bound.
  using LvExp = std::function<int64_t(int lv)>;

  void SetLvMax(LvMax lvMax) { lvMax_ = std::move(lvMax); }
  void SetLvExp(LvExp lvExp) { lvExp_ = std::move(lvExp); }

  int GetLvMax() const { return lvMax_(); }
  bool IsLvMax() const { return lv_ >= lvMax_(); }
  // Gives the levels gained. One large addition can pass the maximum; the next call comes back.
  int AddExp(int exp);
  // The level that the experience reaches, whatever the maximum.
  int GetExpLv() const;
  // The experience still missing from this level.
  int64_t GetNextExp() const;
  // Progress through this level, in percent.
  int GetNextExpRatio() const;

  void Save(OutputStream& os) const;
  void Load(InputStream& ism);

  int lv_ = 1;
  int64_t exp_ = 0;

 private:
  LvMax lvMax_;
  LvExp lvExp_;
};

}  // namespace game
