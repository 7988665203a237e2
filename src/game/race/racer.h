#pragma once

#include "game/actors/guest_records.h"
#include "game/data/people/customer.h"

namespace game {

class RaceChip;
class RaceMap;
class RallyData;
class RallyTrick;

// One of the five racers: the player's guest kind or a rival. Times count logic steps, positions
// are course pixels on the ground. A racer keeps its course, so it may outlive the race screen.
class Racer {
 public:
  static constexpr int TENSION_MAX = 100;
  static constexpr int SKILL_MAX = 800;
  static constexpr int ENEMY_SKILL_MAX = 800;
  static constexpr int CHARM_MAX = 800;
  static constexpr int BOOST_TYPE_NONE = -1;  // a dash of the racer's own
  static constexpr float SPEED_MAX = 24;
  static constexpr int NONE = -1;

  // The wear sprite sets of a racing style.
  struct Poses {
    int walk = NONE;
    int normal = NONE;
    int dash = NONE;
    int jump = NONE;
    int landing = NONE;
    int fall = NONE;
    int fallDown = NONE;  // after a big jump
  };

  // A change of the trick points, which rises over the racer once it has been booked.
  struct PointChange {
    int amount;
    int age = 0;
  };

  struct Effect {
    int seb;
    int frame = 0;
  };

  Racer(Shared<const RaceMap> map, const Customer& model, const RallyData& rally);
  // modelID is a row of the rivals' table.
  Racer(Shared<const RaceMap> map, int modelID, const RallyData& rally);

  bool IsPlayer() const { return modelID_ == NONE; }
  const std::string& GetName() const;
  const Poses& GetPoses() const;

  // Ages the tracks, in every phase.
  void Update();
  // A step towards the start line; true once there.
  bool WalkToStart();
  // One logic step of the race.
  void Play();
  // True within half a pixel of the point; otherwise sets the velocity towards it.
  bool Move(float x, float y, float rapid);

  void StartDash();
  // type is a boost item's value, or BOOST_TYPE_NONE.
  void AddBoost(int type);
  void HealStamina(int ratio);
  void HealTension(int ratio);
  void MoveAura(int time) { auraTime_ = time; }
  void AddSpeed();
  void AddSpeed(float add);

  float SpeedMin() const;
  float GetSpeed() const;
  bool IsBoost() const { return boostTime_ > 0; }
  bool IsAura() const { return auraTime_ > 0; }
  bool IsAirborne() const { return h_ > 0; }
  bool IsFallen() const { return fallSeb_ != NONE; }
  int GetStaminaRatio() const;
  int GetTension() const;
  // Both are 0 for rivals. type is a RallySkill::Type.
  int GetSkillValue(int type) const;
  int GetColdGuard() const;

  Ptr<RaceChip> GetUnderChip() const;
  // From 0 to 1, by the column.
  float ProgressRatio() const;
  // By the distance, to a point a little beyond the goal; not limited.
  float ProgressRatio2() const;
  float GetGoalLength() const;
  // Smaller is further ahead.
  float GetRankRatio() const;

  // The trick that would start now, if any (racer_jumps.cpp).
  Ptr<RallyTrick> GetMoveAerial() const;
  int GetMoveAerialCount() const { return GetAffordableTricks().Length(); }
  void ResetFall();

  // racer_drawing.cpp
  void RegistZSort(int ofsX, int ofsY);
  void Draw(Graphics& g, int x, int y) const;
  // The racer in the gear of the race, in any wear pose.
  void DrawFigure(Graphics& g, int x, int y, int seb, int frame, int angle = 0) const;

  // Who it is.
  int modelID_ = NONE;
  Ptr<const Customer> customer_;  // null for a rival
  Wearer wearer_;
  Array<int> equip_;  // Ski ids by Ski::Type; -1 for none
  int genre_ = 0;     // a RallyData::Genre

  // Abilities.
  float stamina_ = 0;  // the cold can take it below 0, but only a landing makes that a fall
  float staminaMax_ = 0;
  float tension_ = 0;  // pays for tricks
  int skill_ = 0;
  int charm_ = 0;
  Array<int> enemyDashRatio_;  // percentages of the course at which a rival has yet to dash

  // Movement.
  float x_ = 0;
  float y_ = 0;
  float h_ = 0;  // above the ground
  float vx_ = 0;
  float vy_ = 0;
  float startX_ = 0;
  float startY_ = 0;
  int goalX_ = 0;
  int goalY_ = 0;
  float accel_ = 0;  // the speed built up
  float boost_ = 0;  // fades once its time is up
  int boostTime_ = 0;
  int boostType_ = BOOST_TYPE_NONE;
  int auraTime_ = 0;

  // Animations: the usual one, and one played once over it.
  int seb_ = NONE;
  int frame_ = 0;
  int overwriteSeb_ = NONE;
  int overwriteFrame_ = 0;

  // The jump under way, or the last.
  int jumpSeb_ = NONE;
  int jumpFrame_ = 0;  // of the take-off, then of the trick
  int jumpAngle_ = 0;
  int jumpRampLevel_ = 0;
  float jumpPow_ = 0;    // vertical speed
  float jumpScore_ = 0;  // that speed at take-off
  int gravity_ = 0;      // steps in the air
  int jumpDamage_ = 0;
  int aerialID_ = NONE;
  Ptr<const RaceChip> oldJump_;

  // A fall: tumbling and lying, then recovering.
  int fallSeb_ = NONE;
  int fallFrame_ = 0;
  int fallPenaltyTime_ = 0;
  int fallhealTime_ = 0;
  bool recovering_ = false;
  int fallDownCount_ = 0;

  // Standing.
  bool goal_ = false;
  int64_t time_ = 0;  // milliseconds
  int rank_ = 0;      // 0 is first
  int showRankTime_ = 0;
  int targetMeter_ = 0;  // the player's lead, or as a negative number the gap to the one ahead
  int trickPoint_ = 0;

  Array<PointChange> trickPointEffect_;
  Array<FootPrints> footprints_;
  Array<Effect> effect_;

 private:
  // An ability of 0 gives `weakest`, one of 800 or more `strongest`.
  static float ByAbility(float weakest, float strongest, int ability);
  static int CountFrames(int wearSeb);

  void PlayOnce(int seb);
  void LayTrack(int life);
  void DashAsPlanned();
  void RunClock();
  void AgeEffects();
  void Animate();
  void Advance();
  void Glide();

  Array<Ptr<RallyTrick>> GetAffordableTricks() const;
  void CheckTakeOff();
  void AnimateJump();
  void Fly();
  void Land(float impact);
  int GetLandingDamage(float impact) const;
  int ScoreLanding(float impact);
  void FallOver();
  void LieFallen();

  void DrawGlow(Graphics& g, int x, int y) const;
  void DrawPose(Graphics& g, int x, int y) const;
  void DrawShadow(Graphics& g, int x, int y) const;
  void DrawPointChanges(Graphics& g, int x, int y) const;

  Shared<const RaceMap> map_;
  const RallyData& rally_;
  int goalCrossings_ = 0;
};

}  // namespace game
