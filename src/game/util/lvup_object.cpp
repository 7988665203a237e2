/*
 * Turns total experience into a level by walking a curve that the owner supplies, and measures the
 * progress within that level. Both callbacks must be set before use; only saving and loading work
 * without them.
 */
#include "game/util/lvup_object.h"

#include "framework/io/stream_util.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// A damaged save may hold more experience than any curve reaches.
constexpr int HIGHEST_LEVEL = 100000;

}  // namespace

int LvupObject::AddExp(int exp) {
  if (IsLvMax()) {
    lv_ = lvMax_();
    exp_ = lvExp_(lv_);
    return 0;
  }

  exp_ += exp;
  const int gained = std::max(GetExpLv() - lv_, 0);
  lv_ += gained;
  return gained;
}

// With totals of 10 and 30 for the first two levels, 10 experience already gives level 2, because
// reaching a total completes its level.
int LvupObject::GetExpLv() const {
  int level = 1;
  while (level < HIGHEST_LEVEL && lvExp_(level) <= exp_) level++;
  return level;
}

int64_t LvupObject::GetNextExp() const {
  return IsLvMax() ? 0 : lvExp_(lv_) - exp_;
}

int LvupObject::GetNextExpRatio() const {
  if (IsLvMax()) return 100;

  const int64_t levelStart = lvExp_(lv_ - 1);
  return Lib::GetRatio(exp_ - levelStart, lvExp_(lv_) - levelStart);
}

void LvupObject::Save(OutputStream& os) const {
  StreamUtil::WriteInt(os, lv_);
  StreamUtil::WriteLong(os, exp_);
}

void LvupObject::Load(InputStream& ism) {
  lv_ = StreamUtil::ReadInt(ism);
  exp_ = StreamUtil::ReadLong(ism);
}

}  // namespace game
