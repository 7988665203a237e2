/*
 * Moves one racer, the player's customer or a computer rival, across the course map and keeps its
 * speed, stamina, tension and trick points. WalkToStart brings it to its place, StartDash gives it
 * its first speed, and from then on Play runs once per logic step: clock and effects, then
 * animation, then flight or acceleration, and last Advance. Move as a rule only sets the velocity
 * in vx_ and vy_, which its callers then add to the position. The queries at the end turn that
 * position into the ratios that placing and drawing work with.
 */
#include "game/race/racer.h"

#include "framework/base/maths/geometry.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/core/app_data.h"
#include "game/data/goods/ski.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/interface/effect.h"
#include "game/ids/people/wear.h"
#include "game/race/race_map.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// By RallyData::Genre.
constexpr FixedArray<Racer::Poses, 4> POSES{{
    {RESWEAR_SEB_SKI_WALK_SE, RESWEAR_SEB_SKI_RACE, RESWEAR_SEB_SKI_DASH, RESWEAR_SEB_SKI_TAKE_OFF,
     RESWEAR_SEB_SKI_LANDING_RIGHT, RESWEAR_SEB_SKI_FALL_RIGHT, RESWEAR_SEB_SKI_CRASH},
    {RESWEAR_SEB_BOARD_WALK_SE, RESWEAR_SEB_BOARD_RACE, RESWEAR_SEB_BOARD_DASH,
     RESWEAR_SEB_BOARD_TAKE_OFF, RESWEAR_SEB_BOARD_LANDING_RIGHT, RESWEAR_SEB_BOARD_FALL_RIGHT,
     RESWEAR_SEB_BOARD_CRASH},
    {RESWEAR_SEB_SLED_WALK_SE, RESWEAR_SEB_SLED_RACE, RESWEAR_SEB_SLED_APPROACH_RIGHT,
     RESWEAR_SEB_SLED_BIG_AIR_RIGHT, RESWEAR_SEB_SLED_LANDING_RIGHT, RESWEAR_SEB_SLED_FALL_RIGHT,
     RESWEAR_SEB_SLED_CRASH},
    {RESWEAR_SEB_BIKE_RACE, RESWEAR_SEB_BIKE_RACE, RESWEAR_SEB_BIKE_DASH, RESWEAR_SEB_BIKE_TAKE_OFF,
     RESWEAR_SEB_BIKE_LANDING},
}};
// Indexed by genre and shorter than POSES, so the constructor checks the range before it looks up
// a bonus.
constexpr FixedArray STYLE_SKILLS{RallySkill::TYPE_SKI, RallySkill::TYPE_BOARD,
                                  RallySkill::TYPE_SLED};

constexpr int STAMINA_PER_PHYSICAL = 10;
constexpr float RIVAL_STAMINA = 1'000'000;
constexpr int SLOW_START = -60;  // the edging of the ability curves

constexpr float WALK_SPEED = 2.23f;
constexpr float AURA_SPEED = 5;
constexpr float BOOST_SPEED = 2.5f;
constexpr float BOOST_FADE = 0.9f;
constexpr int BOOST_STEPS = 20;

constexpr int WALK_TRACK_LIFE = 5;
constexpr int RACE_TRACK_LIFE = 10;
constexpr int POINT_CHANGE_LIFE = 20;

// Racers move in whole pixels, so one that is half a pixel off can step across its goal for ever.
constexpr int CROSSINGS_THAT_COUNT_AS_ARRIVAL = 2;

// GENRE_MOBIL gear decides the style even against the rally's own genre. In a free rally one of
// the worn types is drawn by lot, and a rival with none of them gets GENRE_SKI. Types are returned
// as genres, so the two sets of numbers must agree.
int ChooseRivalStyle(const Array<int>& equip, const RallyData& rally) {
  if (equip[Ski::TYPE_MOBIL] != Racer::NONE) return RallyData::GENRE_MOBIL;
  if (rally.genre_ != RallyData::GENRE_FREE) return rally.genre_;

  Array<int> styles;
  for (const int style : {Ski::TYPE_SKI, Ski::TYPE_BORD, Ski::TYPE_SLED}) {
    if (equip[style] != Racer::NONE) styles.push_back(style);
  }
  return styles.empty() ? int{RallyData::GENRE_SKI} : Lib::Random(styles);
}

}  // namespace

Racer::Racer(Shared<const RaceMap> map, const Customer& model, const RallyData& rally)
    : customer_(&model),
      wearer_{model.imgHead_, model.age_, model.gender_},
      equip_(Ski::TYPE_END, NONE),
      genre_(model.style_),
      map_(std::move(map)),
      rally_(rally) {
  // The customer's slots are turned into a table by gear type, where types not worn keep NONE.
  for (int slot = 0; slot < Customer::EQUIP_END; slot++) {
    if (const Ptr<Ski> worn = model.GetEquip(model.GetEquipType(slot)))
      equip_[worn->type_] = worn->id_;
  }

  stamina_ = staminaMax_ = STAMINA_PER_PHYSICAL * model.GetEquipParam(Ski::PARAM_PHYSICAL, nullptr);
  skill_ = model.GetEquipParam(Ski::PARAM_SKILL, nullptr);
  // The bonus for the style is added only for genres in the table, and a negative one counts as
  // zero.
  if (genre_ >= 0 && genre_ < STYLE_SKILLS.Length()) {
    skill_ += std::max(GetSkillValue(STYLE_SKILLS[genre_]), 0);
  }
  charm_ = model.GetEquipParam(Ski::PARAM_CHARM, nullptr);
}

Racer::Racer(Shared<const RaceMap> map, int modelID, const RallyData& rally)
    : modelID_(modelID),
      stamina_(RIVAL_STAMINA),
      staminaMax_(RIVAL_STAMINA),
      map_(std::move(map)),
      rally_(rally) {
  const RallyEntry& entry = *App().rallyEntryList_[modelID];
  wearer_ = {entry.imgHead_, entry.age_, entry.gender_};
  equip_ = entry.equip_;
  genre_ = ChooseRivalStyle(equip_, rally);

  const int difficulty = rally.GetDifficult();
  // The base grows with difficulty and is then varied by up to a fifth either way: 50 ends up
  // between 40 and 60.
  skill_ = Graph::Easing(10, ENEMY_SKILL_MAX, RallyData::DIFFICULT_MAX, difficulty, SLOW_START) *
           Lib::GetRand(80, 120) / 100;
  // Each entry is a progress in percent at which the rival will dash. Harder rallies keep more of
  // them, from 3 up to 10.
  enemyDashRatio_ = Lib::GetRandTable(20, 80);
  enemyDashRatio_.resize(Graph::Easing(3, 10, RallyData::DIFFICULT_MAX, difficulty, 0));
}

const std::string& Racer::GetName() const {
  return IsPlayer() ? customer_->name_ : App().rallyEntryList_[modelID_]->name_;
}

const Racer::Poses& Racer::GetPoses() const {
  // Static because a reference to it is returned for a genre without poses.
  static constexpr Poses NO_POSES;
  return genre_ >= 0 && genre_ < POSES.Length() ? POSES[genre_] : NO_POSES;
}

// Maps an ability between 0 and SKILL_MAX onto the given range, so skill shapes both the starting
// speed and the gain per step.
float Racer::ByAbility(float weakest, float strongest, int ability) {
  return Graph::Easing(weakest, strongest, float{SKILL_MAX}, static_cast<float>(ability),
                       float{SLOW_START});
}

int Racer::CountFrames(int wearSeb) {
  return App().resWear_->seb[wearSeb]->GetMaxFrame();
}

// ---- Steps

void Racer::Update() {
  for (FootPrints& track : footprints_) track.life_--;
  std::erase_if(footprints_, [](const FootPrints& track) { return track.life_ <= 0; });
}

// Can be called again after arrival: the racer then stays put and goes on answering true while the
// others walk.
bool Racer::WalkToStart() {
  if (Move(startX_, startY_, WALK_SPEED)) {
    frame_ = 0;
    return true;
  }

  x_ += vx_;
  y_ += vy_;
  LayTrack(WALK_TRACK_LIFE);
  frame_ = Mod(frame_ + 1, CountFrames(seb_));
  return false;
}

void Racer::Play() {
  DashAsPlanned();
  if (!goal_) RunClock();
  showRankTime_ = std::max(showRankTime_ - 1, 0);
  AgeEffects();
  // A fallen racer still has its clock and effects running, but skips animation, boost timing and
  // movement.
  if (IsFallen()) return LieFallen();

  if (IsAura()) tension_ = std::min<float>(tension_ + 1, TENSION_MAX);
  auraTime_ = std::max(auraTime_ - 1, 0);

  AnimateJump();
  Animate();

  // The extra speed holds in full while the boost lasts and fades only afterwards.
  if (!IsBoost()) boost_ *= BOOST_FADE;
  boostTime_ = std::max(boostTime_ - 1, 0);

  // Speed is gained only on the ground and before the goal.
  if (IsAirborne()) {
    Fly();
  } else if (!goal_) {
    AddSpeed();
  }
  Advance();
}

void Racer::DashAsPlanned() {
  // A dash that falls due during a boost waits for its end, so the two do not overlap.
  if (IsBoost()) return;

  const int progress = ToInt(ProgressRatio() * 100);
  const auto due = std::ranges::find_if(enemyDashRatio_, [&](int at) { return at <= progress; });
  if (due == enemyDashRatio_.end()) return;

  // Removed before use so that each planned dash happens once. At 45 percent progress an entry of
  // 40 is due, one of 50 is not.
  enemyDashRatio_.erase(due);
  AddBoost(BOOST_TYPE_NONE);
}

void Racer::RunClock() {
  time_ += AppData::FrameToMilliSecond(1);
  // Only the player suffers from the cold, so a rival's stamina is not touched here.
  if (!IsPlayer()) return;

  const int cold =
      rally_.GetColdDamage(GetSkillValue(RallySkill::TYPE_COLD_GUARD)) - GetColdGuard();
  // Whole-number division: a cold of 25 costs 2 stamina per step, and anything below 10 costs
  // nothing.
  const int loss = std::max(cold, 0) / 10;
  stamina_ -= static_cast<float>(loss);
}

void Racer::AgeEffects() {
  for (Effect& effect : effect_) effect.frame++;
  std::erase_if(effect_, [](const Effect& effect) {
    return effect.frame >= App().GetEffectMaxFrame(effect.seb);
  });

  for (int index = trickPointEffect_.Length() - 1; index >= 0; index--) {
    PointChange& change = trickPointEffect_[index];
    // A change counts once, on its first pass, and then stays in the list only to age. The total
    // stops at zero, so losing 50 out of 30 points leaves none.
    if (change.age++ == 0) trickPoint_ = std::max(trickPoint_ + change.amount, 0);
  }
  std::erase_if(trickPointEffect_,
                [](const PointChange& change) { return change.age > POINT_CHANGE_LIFE; });
}

void Racer::Animate() {
  if (overwriteSeb_ == NONE) {
    seb_ = GetPoses().normal;
    frame_ = Mod(frame_ + 1, CountFrames(seb_));
    return;
  }

  // The overlay ends when its frame wraps to zero. With six frames, frame 5 is the last shown, and
  // the normal pose returns on the next call.
  overwriteFrame_ = Mod(overwriteFrame_ + 1, CountFrames(overwriteSeb_));
  if (overwriteFrame_ == 0) overwriteSeb_ = NONE;
}

// Past the goal a racer coasts on at its last speed.
void Racer::Advance() {
  const auto goalX = static_cast<float>(goalX_);
  const auto goalY = static_cast<float>(goalY_);

  if (goal_) {
    x_ += vx_;
    y_ += vy_;
  } else if (goalCrossings_ >= CROSSINGS_THAT_COUNT_AS_ARRIVAL || Move(goalX, goalY, GetSpeed())) {
    // The last stretch to the goal may be very short. Aiming one chip beyond it gives a full
    // velocity to coast on with.
    Move(goalX + RaceMap::CHIP_W, goalY + RaceMap::CHIP_H, GetSpeed());
    goal_ = true;
    x_ += vx_;
    y_ += vy_;
    return;
  } else {
    // Glide uses the velocity that Move has just set in the condition above.
    Glide();
    // The product turns negative when the goal lies behind the direction of travel. With the goal
    // one pixel back and a speed of 4 along x it is -4, which counts as a crossing.
    if ((goalX - x_) * vx_ + (goalY - y_) * vy_ < 0) goalCrossings_++;
  }
  LayTrack(RACE_TRACK_LIFE);
}

// Pixel by pixel, so that no ramp is missed at any speed.
void Racer::Glide() {
  const float length = std::sqrt(vx_ * vx_ + vy_ * vy_);
  // Steps are one pixel long and a started pixel is walked in full, so a length of 3.4 covers 4
  // pixels. At zero length the loop does not run and nothing is divided by it.
  for (int walked = 0; static_cast<float>(walked) < length; walked++) {
    CheckTakeOff();
    x_ += vx_ / length;
    y_ += vy_ / length;
  }
}

// Answers true on arrival and otherwise sets the velocity without moving the racer. A negative
// speed is the exception and puts it on the target at once.
bool Racer::Move(float x, float y, float rapid) {
  if (rapid < 0) {
    x_ = x;
    y_ = y;
    return true;
  }

  const float squared = Lib::Length(x_, y_, x, y);
  // The distance is still squared here, so 0.25 means half a pixel. On arrival the old velocity is
  // left as it was.
  if (squared < 0.25f) return true;

  const float distance = std::sqrt(squared);
  // Cut to the distance left so that the velocity does not overshoot. A target 3 right and 4 down
  // at a speed of 2.5 gives a velocity of 1.5 and 2.
  const float step = std::min(rapid, distance);
  vx_ = (x - x_) / distance * step;
  vy_ = (y - y_) / distance * step;
  return false;
}

void Racer::LayTrack(int life) {
  footprints_.emplace_back(NONE, IsAirborne() ? 1 : 0, ToInt(x_), ToInt(y_), life);
}

// ---- Actions

void Racer::PlayOnce(int seb) {
  overwriteSeb_ = seb;
  overwriteFrame_ = 0;
}

void Racer::StartDash() {
  PlayOnce(GetPoses().dash);
  AddSpeed(SpeedMin());
}

void Racer::AddBoost(int type) {
  PlayOnce(GetPoses().dash);
  boostType_ = type;
  // Time is added to what remains, while the strength below replaces the old one.
  boostTime_ += BOOST_STEPS;

  if (type == BOOST_TYPE_NONE) {
    // A plain dash with a skill of 500 gives 2.5 + 0.5 = 3. An item of type 1 gives 3 * 2.5 = 7.5
    // and ignores the skills.
    boost_ = BOOST_SPEED + static_cast<float>(GetSkillValue(RallySkill::TYPE_DASH_UP)) / 1000;
    boostTime_ += GetSkillValue(RallySkill::TYPE_LONG_DASH);
  } else {
    boost_ = static_cast<float>(type + 2) * BOOST_SPEED;
  }
}

void Racer::HealStamina(int ratio) {
  // The ratio is a share of the maximum, not of what is missing: 25 percent of 250 heals 62.
  const float healed = std::trunc(static_cast<float>(ratio) * staminaMax_ / 100);
  stamina_ = std::min(staminaMax_, stamina_ + healed);
  effect_.push_back({RESEFFECT_SEB_HEAL});
}

void Racer::HealTension(int ratio) {
  // Added as points, unlike stamina, and capped at the maximum.
  tension_ = std::min<float>(TENSION_MAX, tension_ + static_cast<float>(ratio));
  effect_.push_back({RESEFFECT_SEB_PARAM_UP});
}

void Racer::AddSpeed() {
  AddSpeed(ByAbility(0.025f, 0.2f, skill_));
}

void Racer::AddSpeed(float add) {
  // accel_ holds a speed, not a rate. A negative value is dropped first, so the racer picks up
  // from standstill at once.
  accel_ = std::min(SPEED_MAX, std::max(accel_, 0.f) + add);
}

// ---- Queries

float Racer::SpeedMin() const {
  return ByAbility(3, 8, skill_);
}

float Racer::GetSpeed() const {
  // At least 1, so a racer without any speed still creeps on, and Move never receives the negative
  // value that would jump to the target.
  return std::max(accel_ + boost_ + (IsAura() ? AURA_SPEED : 0), 1.f);
}

int Racer::GetStaminaRatio() const {
  return Lib::GetRatio(ToInt(stamina_), ToInt(staminaMax_));
}

int Racer::GetTension() const {
  return Lib::GetRatio(ToInt(tension_), TENSION_MAX);
}

int Racer::GetSkillValue(int type) const {
  // Rivals have no customer to ask, so skill bonuses count as zero for them.
  return IsPlayer() ? customer_->GetSkillValue(type) : 0;
}

int Racer::GetColdGuard() const {
  return IsPlayer() ? customer_->GetColdGuard() : 0;
}

Ptr<RaceChip> Racer::GetUnderChip() const {
  return map_->GetUnderChip(x_, y_);
}

float Racer::ProgressRatio() const {
  const Ptr<RaceChip> chip = GetUnderChip();
  // Off the map there is no column to measure by, so the result depends only on whether the goal
  // was reached.
  if (!chip) return goal_ ? 1 : 0;

  const auto covered = static_cast<float>(chip->ax_ - map_->startAX_);
  return std::clamp(covered / static_cast<float>(map_->goalAX_ - map_->startAX_), 0.f, 1.f);
}

// Measured in a straight line to a point four columns past the goal, and not limited to 1, unlike
// ProgressRatio.
float Racer::ProgressRatio2() const {
  constexpr int COLUMNS_BEYOND_GOAL = 4;
  const Point start = map_->GetCellCenter(map_->startAX_, map_->startAY_);
  const Point end = map_->GetCellCenter(map_->goalAX_ + COLUMNS_BEYOND_GOAL, map_->goalAY_);
  return std::sqrt(Lib::GetDistanceSq(start.x, start.y, x_, y_)) /
         std::sqrt(Lib::GetDistanceSq(start.x, start.y, end.x, end.y));
}

float Racer::GetGoalLength() const {
  return std::sqrt(Lib::GetDistanceSq(x_, y_, goalX_, goalY_));
}

// Falls from 1 at the start to 0 at the goal. Both distances stay squared, which keeps the order
// without a root: halfway along gives 0.25.
float Racer::GetRankRatio() const {
  return Lib::GetDistanceSq(x_, y_, goalX_, goalY_) /
         Lib::GetDistanceSq(startX_, startY_, goalX_, goalY_);
}

}  // namespace game
