// Ski seasons, the place among the rivals, and the next rank.

#include "game/core/app_data.h"
#include "game/data/progress/rank.h"
#include "game/data/progress/ranking.h"
#include "game/ids/flag_ids.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Frames of the season-end window's arrow.
enum Trend { TREND_UP, TREND_SAME, TREND_DOWN };

}  // namespace

int64_t SeasonInfo::GetValue(int type) const {
  switch (type) {
    case Ranking::TYPE_MONEY: return moneyProfit_;
    case Ranking::TYPE_POPULAR: return popular_;
    case Ranking::TYPE_MOOD: return mood_;
    default: return 0;
  }
}

int SeasonInfo::GetRanking(int type) const {
  switch (type) {
    case Ranking::TYPE_MONEY: return rankMoney_;
    case Ranking::TYPE_POPULAR: return rankPopular_;
    case Ranking::TYPE_MOOD: return rankMood_;
    default: return 0;
  }
}

// The last entry is the current season. An empty list gets its first one here, so the result
// always refers to a real entry. Don't hold the reference across OpenSeason(), which appends to
// the list.
SeasonInfo& Player::seasonInfo() {
  if (seasonInfoList_.empty()) seasonInfoList_.emplace_back();
  return seasonInfoList_.back();
}

// The new entry makes the former current season the old one, and the fan count is kept as the
// figure at the season's start.
void Player::OpenSeason() {
  seasonInfoList_.emplace_back();
  oldSeasonFan_ = GetFanNum();
}

// The entry before the last: with 3 seasons it is index 1, with 0 or 1 there is none and the
// result is null.
Ptr<const SeasonInfo> Player::GetOldSeasonInfo() const {
  const int index = seasonInfoList_.Length() - 2;
  return index < 0 ? nullptr : &seasonInfoList_[index];
}

int Player::GetOldRank(int type) const {
  const Ptr<const SeasonInfo> old = GetOldSeasonInfo();
  return old ? old->GetRanking(type) : -1;
}

// A smaller place is better, so moving from 4 to 2 gives 2 and the up arrow. The current season's
// places must already be set by UpdateRanking(), since their initial -1 would count as a climb.
int Player::GetSubOldRank(int type) const {
  if (!GetOldSeasonInfo()) return -1;

  const int climbed = GetOldRank(type) - seasonInfoList_.back().GetRanking(type);
  if (climbed == 0) return TREND_SAME;
  return climbed > 0 ? TREND_UP : TREND_DOWN;
}

// Among equals the sort's own exchanges decide.
int Player::GetPlaceAmongRivals(int type, int64_t value) {
  // Sorts a copy, so the shared list keeps its order. The null entry stands for the resort, and
  // its index after the sort is the place.
  Array<Ptr<Ranking>> entries(App().rankingList_.begin(), App().rankingList_.end());
  const Ptr<Ranking> resort = nullptr;
  entries.push_back(resort);

  Lib::Sort(true, entries, [&](Ptr<Ranking> rival) {
    return static_cast<double>(rival ? rival->GetValue(type) : value);
  });
  return entries.IndexOf(resort);
}

// Rivals are updated first so that the resort is compared with their new figures.
void Player::UpdateRanking() {
  for (const auto& rival : App().rankingList_) rival->Update();

  SeasonInfo& season = seasonInfo();
  const auto getPlace = [&](int type) { return GetPlaceAmongRivals(type, season.GetValue(type)); };
  season.rankMoney_ = getPlace(Ranking::TYPE_MONEY);
  season.rankPopular_ = getPlace(Ranking::TYPE_POPULAR);
  season.rankMood_ = getPlace(Ranking::TYPE_MOOD);
}

bool Player::CheckRankUp() const {
  return CheckEventFlag(FLAG_OPEN_RANK) && rank_ && rank_->CheckAll();
}

}  // namespace game
