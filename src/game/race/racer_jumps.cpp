// A racer's take-offs, tricks, landings and falls.

#include "framework/base/maths/geometry.h"
#include "framework/media/seb.h"
#include "game/core/app_data.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/race/race_map.h"
#include "game/race/racer.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// The height of this layer's record is the ramp's.
constexpr int RAMP_HEIGHT_LAYER = 2;
constexpr float WEAKEST_TAKE_OFF = 0.3f;
// Degrees, so a full turn takes 12 steps.
constexpr int SPIN_PER_STEP = 30;

// By the level of the ramp: bump, small jump, big jump.
constexpr FixedArray RAMP_POINTS{0, 2, 4, 10};
// Extra steps spent lying, by the same levels.
constexpr FixedArray FALL_PENALTY{0, 0, 5, 20};
constexpr int BIG_RAMP_LEVEL = 3;

constexpr int STAMINA_PER_DAMAGE = 20;
constexpr int AURA_DAMAGE_PERCENT = 70;
constexpr float CHARM_FOR_DOUBLE_POINTS = 600;
constexpr float RECOVERY_STEPS = 10;

}  // namespace

Array<Ptr<RallyTrick>> Racer::GetAffordableTricks() const {
  Array<Ptr<RallyTrick>> tricks;
  for (const Shared<RallyTrick>& trick : App().rallyTrick_) {
    if (trick->type_ == genre_ && tension_ >= static_cast<float>(trick->tension_)) {
      tricks.push_back(trick);
    }
  }
  return tricks;
}

// The dearest that the tension pays for, and only under a boost or the aura.
Ptr<RallyTrick> Racer::GetMoveAerial() const {
  // A trick under way rules out another, so a jump holds one trick at most.
  if (aerialID_ != NONE || !(IsBoost() || IsAura())) return nullptr;

  Array<Ptr<RallyTrick>> tricks = GetAffordableTricks();
  if (tricks.empty()) return nullptr;
  return Lib::Sort(true, tricks, [](Ptr<RallyTrick> trick) { return trick->tension_; }).front();
}

// Launches the racer from a ramp. oldJump_ keeps the same ramp from launching it again on the next
// steps, and a racer already at the ramp's height or above flies over it.
void Racer::CheckTakeOff() {
  const Ptr<const RaceChip> chip = GetUnderChip().get();
  if (!chip || chip == oldJump_ || !chip->GetModel() || !chip->GetModel()->IsJump()) return;

  const int height = RaceMap::GetSeb(chip->modelID_).GetSprite(0, RAMP_HEIGHT_LAYER)->h;
  if (h_ >= static_cast<float>(height)) return;

  oldJump_ = chip;
  h_ = static_cast<float>(height);
  // With a ramp of 12 and a skill value of 4 the spring is 24. Half of SPEED_MAX then gives a
  // take-off speed of 12, and a crawling racer still gets 7.2. jumpScore_ keeps this figure for
  // the scoring, as Fly uses up jumpPow_.
  const int spring = height + 3 * GetSkillValue(RallySkill::TYPE_HIGH_JUMP);
  jumpPow_ = jumpScore_ =
      std::max(GetSpeed() / SPEED_MAX, WEAKEST_TAKE_OFF) * static_cast<float>(spring);
  gravity_ = 0;

  jumpSeb_ = GetPoses().jump;
  jumpFrame_ = 0;
  jumpRampLevel_ = chip->GetModel()->GetJumpLevel();

  // The trick already adds speed here, but AnimateJump chooses again and takes the tension once
  // the take-off has played. A trick costing 50 adds exactly SpeedMin.
  if (const Ptr<RallyTrick> trick = GetMoveAerial()) {
    AddSpeed(SpeedMin() * 2 * static_cast<float>(trick->tension_) / 100);
  }
}

// A trick can start at any time between the end of the take-off and the landing.
void Racer::AnimateJump() {
  if (aerialID_ != NONE) {
    const RallyTrick& trick = *App().rallyTrick_[aerialID_];
    jumpFrame_ = std::min(jumpFrame_ + 1, CountFrames(trick.seb_) - 1);
    if (trick.Spins()) jumpAngle_ = std::min(jumpAngle_ + SPIN_PER_STEP, 360);
    return;
  }
  if (jumpSeb_ == NONE || ++jumpFrame_ < CountFrames(jumpSeb_)) return;

  // Holding the last frame makes the count run out again on the next step, so the trick is tried
  // anew until the landing.
  jumpFrame_ = CountFrames(jumpSeb_) - 1;
  if (const Ptr<RallyTrick> trick = GetMoveAerial()) {
    aerialID_ = trick->id_;
    jumpFrame_ = 0;
    jumpAngle_ = 0;
    tension_ = std::max(tension_ - static_cast<float>(trick->tension_), 0.f);
  }
}

// The pull grows with the time in the air; at the landing it is the impact.
void Racer::Fly() {
  gravity_++;
  // The pull is 0.0735 on the first step and 7.35 on the tenth.
  const float pull = static_cast<float>(gravity_ * gravity_) * 0.098f * 0.75f;
  jumpPow_ -= pull;
  h_ += jumpPow_;
  if (h_ < 0) Land(pull);
}

void Racer::Land(float impact) {
  jumpDamage_ = GetLandingDamage(impact);
  // Must come before the resets below, since it reads aerialID_ to tell a trick from a plain jump.
  const int points = ScoreLanding(impact);

  aerialID_ = NONE;
  jumpSeb_ = NONE;
  jumpFrame_ = 0;
  jumpAngle_ = 0;
  h_ = 0;
  jumpPow_ = 0;
  gravity_ = 0;

  stamina_ -= static_cast<float>(STAMINA_PER_DAMAGE * jumpDamage_);
  // Rivals, and players without a fall pose, ride on with their stamina spent. A fall forfeits the
  // points of this landing.
  if (stamina_ <= 0 && IsPlayer() && GetPoses().fall != NONE) return FallOver();

  if (points > 0) trickPointEffect_.push_back({points});
  PlayOnce(GetPoses().landing);
  accel_ -= static_cast<float>(jumpDamage_);
  if (accel_ < SpeedMin()) StartDash();
}

int Racer::GetLandingDamage(float impact) const {
  const float luck = static_cast<float>(Lib::GetRand(80, 120)) / 100;
  // An impact of 10 with a luck of 1 and no skill gives 16 damage, which costs 320 stamina. A good
  // landing of 25 percent makes it 12, and the aura then 8.
  int damage = 2 * ToInt(impact * luck * ByAbility(0.8f, 0.2f, skill_));
  damage -= damage * std::max(GetSkillValue(RallySkill::TYPE_GOOD_LANDING), 0) / 100;
  return IsAura() ? damage * AURA_DAMAGE_PERCENT / 100 : damage;
}

// A plain jump builds tension; a trick earns points instead.
int Racer::ScoreLanding(float impact) {
  int base = RAMP_POINTS[jumpRampLevel_];
  if (aerialID_ != NONE) {
    base += App().rallyTrick_[aerialID_]->point_;
  } else {
    // An impact of 6 without charm gives 18, halved to a gain of 9.
    const int gain = ToInt(impact * impact * ByAbility(0.5f, 2, charm_)) / 2;
    if (IsPlayer()) Lib::Log(fmt::format("气力:{}", gain));

    const int bonus = GetSkillValue(RallySkill::TYPE_HIGH_TENSION);
    tension_ = std::min<float>(TENSION_MAX, tension_ + static_cast<float>(gain + bonus));
  }
  if (!IsPlayer()) return base;

  // With 4 base points, a take-off speed of 12 and a speed of 12, the result is 72; a charm of 600
  // makes it 144, and the aura 216.
  const float flair =
      Graph::Easing(1.f, 2.f, CHARM_FOR_DOUBLE_POINTS, static_cast<float>(charm_), 0.f);
  return ToInt(static_cast<float>(base) * (jumpScore_ + GetSpeed() * 0.5f) * flair *
                   (IsAura() ? 1.5f : 1) +
               0.5f);
}

void Racer::FallOver() {
  stamina_ = 0;
  fallDownCount_++;
  // Half the points are booked as a loss, rounded down: 25 points lose 12.
  trickPointEffect_.push_back({-(trickPoint_ / 2)});

  ResetFall();
  fallSeb_ = jumpRampLevel_ == BIG_RAMP_LEVEL ? GetPoses().fallDown : GetPoses().fall;
  fallPenaltyTime_ = FALL_PENALTY[jumpRampLevel_];
}

// Plays the tumble up to the last frame but one, holds it for the penalty, then refills the
// stamina. A penalty of 5 holds five extra steps before recovery begins.
void Racer::LieFallen() {
  if (!recovering_) {
    const int lyingFrame = CountFrames(fallSeb_) - 2;
    if (++fallFrame_ <= lyingFrame) return;

    fallFrame_ = lyingFrame;
    recovering_ = fallPenaltyTime_-- <= 0;
    return;
  }

  stamina_ =
      Graph::Easing(0.f, staminaMax_, RECOVERY_STEPS, static_cast<float>(++fallhealTime_), 80.f);
  // The racer gets going again only with full stamina, from no speed and with a fresh dash.
  if (stamina_ < staminaMax_) return;

  ResetFall();
  accel_ = 0;
  StartDash();
}

// Clearing fallSeb_ ends the fall for IsFallen. FallOver runs this first, so that each fall counts
// from 0.
void Racer::ResetFall() {
  fallSeb_ = NONE;
  fallFrame_ = 0;
  fallPenaltyTime_ = 0;
  fallhealTime_ = 0;
  recovering_ = false;
}

}  // namespace game
