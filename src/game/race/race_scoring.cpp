// The places in a race and the points that follow from them.

#include "framework/base/maths/geometry.h"
#include "game/core/app_data.h"
#include "game/data/goods/ski.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/race/race_form.h"
#include "game/race/racer.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

using Racers = Array<Shared<Racer>>;

// By place.
constexpr FixedArray SPONSOR_MULTIPLIERS{5.f, 1.f, 0.5f, 0.25f, 0.1f};
constexpr FixedArray EXP_MULTIPLIERS{2.f, 1.25f, 1.f, 0.5f, 0.5f};

constexpr int POINTS_PER_SPONSOR_ITEM = 200;
constexpr int POINTS_PER_SPONSOR_GEAR = 100;
constexpr int PLACE_BADGE_STEPS = 20;

// The front list is taken by value, because CheckRank needs its own copy of the finished racers
// for a second join.
Racers Joined(Racers front, const Racers& back) {
  front.insert(front.end(), back.begin(), back.end());
  return front;
}

// In metres: the lead over the second when first, else as a negative number the gap ahead.
int MeasureGap(const Racers& order, int place) {
  if (order.Length() < 2) return 0;

  const Racer& other = *order[place == 0 ? 1 : place - 1];
  // The gap to a racer who has already finished is shown as zero.
  if (other.goal_) return 0;

  const int pixels = ToInt(std::abs(order[place]->GetGoalLength() - other.GetGoalLength()));
  const auto metres = static_cast<int>(RallyData::GetMaterLength(10 * pixels));
  return place == 0 ? metres : -metres;
}

}  // namespace

// Finished racers are ordered by time and stand ahead of all who still run. Those are ordered by
// the share of the course left to them.
void RaceForm::CheckRank() {
  Racers finished;
  Racers running;
  for (const Shared<Racer>& racer : racer_) (racer->goal_ ? finished : running).push_back(racer);

  Lib::Sort(false, finished, [](const Shared<Racer>& racer) { return racer->time_; });
  // Joined before the running racers are sorted, so ranks_ lists them in the order of racer_,
  // whereas runRank_ has them by position.
  ranks_ = Joined(finished, running);
  Lib::Sort(false, running, [](const Shared<Racer>& racer) { return racer->GetRankRatio(); });
  runRank_ = Joined(finished, running);

  for (int place = 0; place < runRank_.Length(); place++) {
    Racer& racer = *runRank_[place];
    // Compared before rank_ is overwritten, so the badge starts only on a change of place.
    // Racer::Play counts it down.
    if (racer.rank_ != place) racer.showRankTime_ = PLACE_BADGE_STEPS;
    racer.rank_ = place;
    racer.targetMeter_ = racer.IsPlayer() ? MeasureGap(runRank_, place) : 0;
  }
}

int RaceForm::GetPlayerRank() const {
  return GetPlayer().rank_ + 1;
}

// rank_ counts from zero and is used as an index unchecked, so a race may have no more than five
// places.
float RaceForm::GetRankMul() const {
  return SPONSOR_MULTIPLIERS[GetPlayer().rank_];
}

float RaceForm::GetExpRankMul() const {
  return EXP_MULTIPLIERS[GetPlayer().rank_];
}

int RaceForm::ViewingRatePoint() const {
  return Graph::Easing(50, 1000, RallyData::DIFFICULT_MAX, rally_.GetDifficult(), 0);
}

// Two used items and one worn piece from the same sponsor give 2 * 200 + 100 = 500 points.
int RaceForm::GetSponsorPoint(int contract) const {
  const Ptr<Sponsor> sponsor = Resort().contractSponsor_[contract];
  int points = 0;
  for (const ItemSlot& slot : items_) {
    if (slot.used && slot.item->GetContractSponsor() == sponsor) points += POINTS_PER_SPONSOR_ITEM;
  }
  for (const int gear : GetPlayer().equip_) {
    // A negative entry is an empty equipment slot and must not reach skiList_.
    if (gear >= 0 && App().skiList_[gear]->GetContractSponsor() == sponsor) {
      points += POINTS_PER_SPONSOR_GEAR;
    }
  }
  return points;
}

// Trick points of 300, a rating of 50 and 200 from the sponsor make 550, which first place
// multiplies to 2750.
int RaceForm::GetAllPoint(int contract) const {
  const int points = GetPlayer().trickPoint_ + ViewingRatePoint() + GetSponsorPoint(contract);
  return ToInt(static_cast<float>(points) * GetRankMul() + 0.5f);
}

// A percentage on top of the points already multiplied by place. With 2750 points and a skill of
// 15 it adds 412, the fraction being dropped.
int RaceForm::GetAppealPoint(int contract) const {
  return GetAllPoint(contract) * std::max(GetPlayer().GetSkillValue(RallySkill::TYPE_APPEAL), 0) /
         100;
}

// Only trick points count here: 100 of them earn 125 in second place.
int RaceForm::GetExp() const {
  return ToInt(static_cast<float>(GetPlayer().trickPoint_) * GetExpRankMul());
}

}  // namespace game
