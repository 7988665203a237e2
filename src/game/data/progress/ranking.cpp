/*
 * Keeps a rival's three figures moving at random around their table values. NewGame copies the
 * defaults, Update drifts the copies, and Save and Load carry them in the same order. Hard mode is
 * applied in GetValue when a figure is read, so the stored numbers do not depend on the mode.
 */
#include "game/data/progress/ranking.h"

#include "framework/io/stream_util.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/ids/interface/com.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {
namespace {

constexpr int DRIFT_PERCENT = 5;

int64_t DriftAround(int64_t usual, int64_t value) {
  // A usual value of 1000 keeps the figure between 500 and 2000, however many updates follow.
  return Ranking::UpdateValue(value, usual / 2, usual * 2);
}

}  // namespace

void Ranking::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  moneyDef_ = row.GetLong();
  popularDef_ = row.GetInt();
  moodDef_ = row.GetInt();
}

void Ranking::NewGame() {
  money_ = moneyDef_;
  popular_ = popularDef_;
  mood_ = moodDef_;
  // One drift at once, so the opening figures need not equal the table.
  Update();
}

void Ranking::Save(OutputStream& os) const {
  StreamUtil::WriteLong(os, money_);
  StreamUtil::WriteInt(os, popular_);
  StreamUtil::WriteInt(os, mood_);
}

void Ranking::Load(InputStream& is) {
  money_ = StreamUtil::ReadLong(is);
  popular_ = StreamUtil::ReadInt(is);
  mood_ = StreamUtil::ReadInt(is);
}

void Ranking::Update() {
  money_ = DriftAround(moneyDef_, money_);
  popular_ = static_cast<int>(DriftAround(popularDef_, popular_));
  mood_ = static_cast<int>(DriftAround(moodDef_, mood_));
}

int64_t Ranking::UpdateValue(int64_t value, int64_t min, int64_t max) {
  // A roll of -3 turns 1000 into 970. Division drops the fraction, so figures below 20 stay put.
  value += value * Lib::GetRand(-DRIFT_PERCENT, DRIFT_PERCENT) / 100;
  return std::min(std::max(value, min), max);
}

int64_t Ranking::GetValue(int type) const {
  const auto inThisMode = [](int64_t value, int hardTenths) {
    // The factor is in tenths to stay with integers: 15 turns 1000 into 1500.
    return AppData::IsHardMode() ? value * hardTenths / 10 : value;
  };
  switch (type) {
    case TYPE_MONEY: return inThisMode(money_, 15);
    case TYPE_POPULAR: return inThisMode(popular_, 15);
    case TYPE_MOOD: return inThisMode(mood_, 12);
    default: return 0;
  }
}

void Ranking::DrawIcon(Graphics& g, int type, int x, int y) {
  switch (type) {
    case TYPE_MONEY: App().resCom_->DrawSeb(g, x - 7, y + 3, RESCOM_SEB_MONEY_ICON); break;
    case TYPE_POPULAR: App().DrawManageIcon(g, x - 8, y, MANAGE_ICON_POPULAR); break;
    case TYPE_MOOD: App().DrawManageIcon(g, x - 8, y, MANAGE_ICON_MOOD); break;
    default: break;
  }
}

}  // namespace game
