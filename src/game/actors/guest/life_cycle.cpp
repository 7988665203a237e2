// A guest's creation and what happens to it at every logic step.

#include "game/actors/actor_tools.h"
#include "game/data/goods/food.h"
#include "game/data/goods/ski.h"
#include "game/data/people/balloon_data.h"
#include "game/data/people/customer.h"
#include "game/ids/interface/effect.h"
#include "game/ids/interface/game.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"

namespace game {
namespace {

// The won research point jumps for this many frames before its stars burst.
constexpr int POINT_JUMP_FRAMES = 9;
constexpr int EQUIP_CLOCK_PER_WALKING_STEP = 125;

// Advances the guest's short-lived visuals by one step. A frame of -1 means the animation is not
// running, and the test for it comes first so that an idle counter is not increased.
void AgeEffects(HumanCustomer& guest) {
  const auto frames = [](int effect) { return App().GetEffectMaxFrame(effect); };
  if (guest.tivraFrame_ != -1 && ++guest.tivraFrame_ >= frames(RESEFFECT_SEB_TIVRA)) {
    guest.tivraFrame_ = -1;
  }
  if (guest.tivraGetFrame_ != -1 &&
      ++guest.tivraGetFrame_ > frames(RESEFFECT_SEB_GET_EFFECT) + POINT_JUMP_FRAMES) {
    guest.tivraGetFrame_ = -1;
  }
  if (guest.expMulObj_ && !guest.expMulObj_->Update()) guest.expMulObj_.reset();

  // Footprints count their life down to zero, while splashes count up to the length of their own
  // effect.
  for (FootPrints& print : guest.footprints_) --print.life_;
  std::erase_if(guest.footprints_, [](const FootPrints& print) { return print.life_ < 1; });
  for (Splash& splash : guest.splash_) ++splash.frame;
  std::erase_if(guest.splash_,
                [&](const Splash& splash) { return splash.frame >= frames(splash.seb); });
}

int WeatherChillPercent() {
  switch (Resort().weather_) {
    case Player::WEATHER_SNOW_STORM: return 250;
    case Player::WEATHER_SNOW: return 150;
    case Player::WEATHER_CLOUD: return 125;
    default: return 100;
  }
}

// The higher up a run and the worse the weather, the more strength the cold takes.
void FeelTheCold(HumanCustomer& guest) {
  if (!guest.IsWearingEquip() || guest.GetFirstScriptID() != SCR_SKI_TRICK) return;
  if (!AppData::IsWinter()) return;

  // A smaller y is higher up the slope, so height is measured back from the piste's end; below the
  // end it counts as 0.
  const int height = std::max(ToInt(guest.map_->GetPisteEnd() - guest.y_), 0);
  guest.coldHeight_ = height / 10 * WeatherChillPercent() / 100;
  guest.coldGuard_ = std::max(100 - guest.GetColdGuard(), 0);
  guest.coldDamage_ = guest.coldHeight_ * guest.coldGuard_ / 100;
  if (guest.coldDamage_ >= 1) guest.SubPhysical(guest.coldDamage_);
}

// Without a command that steers, a guest on skis slides on until the ground stops it.
void Coast(HumanCustomer& guest) {
  const Ptr<MapChip> chip = guest.GetUnderChip();
  // Off the map the speed is cleared before the velocity is worked out, so the guest stops at
  // once.
  if (!chip) guest.skiSpeed_ = 0;
  guest.vx_ = guest.skiSpeed_ * Lib::Cos(guest.skiAngle_);
  guest.vy_ = -guest.skiSpeed_ * Lib::Sin(guest.skiAngle_);
  if (!chip) return;

  // The new speed takes effect on the next step. On level ground a fifth is lost each time, 10
  // becoming 8 and then 6.4; on a slope the guest gains speed up to its maximum.
  const float speed =
      chip->IsSlope() ? guest.skiSpeed_ + guest.GetAccelSpeed() : guest.skiSpeed_ * 0.8F;
  guest.skiSpeed_ = std::min(speed, guest.GetSpeedMax());
}

void UpdateSkiing(HumanCustomer& guest) {
  if (guest.skiSpeed_ >= 1) {
    const int percent = Lib::GetRatio(ToInt(guest.skiSpeed_), ToInt(guest.GetSpeedMax()));
    // The equipment animation quickens with speed: 1000 / 11 = 90 at half speed and 1000 / 1 at
    // full speed. The percentage has to stay below 105, or the divisor reaches zero.
    guest.AddEquipFrame(1000 / (21 - percent / 5));
  }

  const int opcode = guest.GetFirstScriptID();
  // Tricks and braking steer the guest themselves, so coasting must not overwrite their velocity.
  if (opcode != SCR_SKI_TRICK && opcode != SCR_BREAK && guest.skiSpeed_ >= 0.1F) Coast(guest);
  guest.AddTrace();
}

void RemarkOnTheHike(HumanCustomer& guest) {
  // The random offset keeps hikers from all speaking on the same step of the shared loop counter.
  if ((App().frmGame_->loopCounter_ + Lib::Random(40)) % 100 != 0) return;
  guest.SetFukidashiRnd(BalloonData::HIKING_WALK, 50);
}

void UpdateWalking(HumanCustomer& guest) {
  guest.drawInfoIsStop_ = guest.vx_ == 0 && guest.vy_ == 0;
  if (guest.drawInfoIsStop_) {
    // Standing still returns to the first frame, so the next walk starts its cycle from the
    // beginning.
    guest.frame_ = 0;
    return;
  }

  const int walkSeb = guest.GetWalkSebHead();
  CycleFrame(guest.frame_, FrameCount(guest.GetResource(), walkSeb + guest.dir_));
  if (const Ptr<MapChip> chip = guest.GetUnderChip()) {
    if (!chip->IsFloor()) guest.AddEquipFrame(EQUIP_CLOCK_PER_WALKING_STEP);
    if (guest.IsWearingRuck() && chip->baseType_ == MapChip::BASE_TYPE_PISTE) {
      RemarkOnTheHike(guest);
    }
  }
  guest.AddFootPrint(walkSeb);
}

}  // namespace

HumanCustomer::HumanCustomer(const Customer& customer, int type) {
  Init(customer, type);
}

// The model id must be set before the maxima are read, because they are looked up through
// GetModel. The guest starts with full strength, money, food and water, and with empty equipment
// slots. A guest without interest in skiing gets no bag, marked by -1.
void HumanCustomer::Init(const Customer& customer, int type) {
  InitBase();
  type_ = type;
  dir_ = Lib::DIR_DOWN;
  modelID_ = customer.id_;
  equip_.assign(EQUIP_TYPES, -1);

  physical_ = GetPhysicalMax();
  money_ = GetMoneyMax();
  hungry_ = GetHungryMax();
  water_ = GetWaterMax();

  visitMonth_ = AppData::GetMonth();
  playSkiInterest_ = customer.PlaySkiInterest();
  bag_ = playSkiInterest_ ? Lib::Random(FrameCount(App().resGame_, RESGAME_SEB_BAG)) : -1;
  ChangeState(STATE_NORMAL);
}

Shared<HumanCustomer> HumanCustomer::Self() {
  return std::static_pointer_cast<HumanCustomer>(shared_from_this());
}

Array<Ptr<HumanCustomer>> HumanCustomer::All() {
  Array<Ptr<HumanCustomer>> guests;
  guests.reserve(Guests().size());
  for (HumanCustomer& guest : Guests()) guests.push_back(&guest);
  return guests;
}

// Decides what a guest without commands does next. A lift plan comes first: while its lift exists
// the guest is left alone, and if the lift has gone the guest is sent home. Instructors wait for
// work, and other guests in the normal state choose through SelectBuild.
void HumanCustomer::Control(int /*index*/) {
  if (GetFirstScriptID() == SCR_LIFTS_QUEUE) wearEquip_ = Lib::YES;
  if (HasCommands()) return;

  if (liftState_ != LIFT_STATE_NONE) {
    if (!GetQueueLifts()) ForceGoHome(GO_HOME_TYPE_NORMAL);
  } else if (type_ == TYPE_INSTRUCTOR) {
    AddCommandInstructorWait();
  } else if (state_ == STATE_NORMAL) {
    SelectBuild();
  }
}

// Runs the parts that happen regardless of commands first, then lets UpdateStart advance the
// guest. Any result other than NONE ends the step there, and just CANCEL is passed on as true;
// movement and UpdateEnd are skipped.
bool HumanCustomer::Update(int index) {
  AgeEffects(*this);
  currentFood_ = nullptr;
  // Looked up afresh at each step from the front of the food list, so the pointer does not outlast
  // the food being eaten.
  if (food_ && !food_->empty()) currentFood_ = App().foodList_[food_->front()];
  // The outfit follows the season here, not in the drawing: it also counts against the cold.
  if (school_) WearInstructorOutfit();
  FeelTheCold(*this);

  const UpdateState state = UpdateStart(index);
  if (state != UPDATE_STATE_NONE) return state == UPDATE_STATE_CANCEL;

  if (state_ == STATE_PLAY_SKI) {
    UpdateSkiing(*this);
  } else if (overwriteSeb_ == -1) {
    UpdateWalking(*this);
  }
  return UpdateEnd();
}

bool HumanCustomer::FocusLock() const {
  return HumanBase::FocusLock() || liftState_ == LIFT_STATE_RIDE;
}

Ptr<Customer> HumanCustomer::GetModel() const {
  return App().customerList_[modelID_];
}

// Rates the kind's own skill and strength against a total of 600, without equipment. Skill 200 and
// strength 100 make 50 percent, which is level 2. GoLifts uses the level to choose a lift.
int HumanCustomer::GetClassLevel() const {
  const Customer& kind = *GetModel();
  const int percent =
      Lib::GetRatio(kind.GetParam(Ski::PARAM_SKILL) + kind.GetParam(Ski::PARAM_PHYSICAL), 600);
  if (percent >= 80) return 3;
  if (percent >= 50) return 2;
  return percent >= 25 ? 1 : 0;
}

// Adds the parameters of equipped items to those of the kind, but just while the equipment is
// worn. Items may lower a value, so the sum is kept from going below 0.
int HumanCustomer::GetParam(int type) const {
  int value = GetModel()->GetParam(type);
  for (const int item : equip_) {
    if (item >= 0 && IsWearingEquip()) value += App().skiList_[item]->GetParam(type);
  }
  return std::max(value, 0);
}

}  // namespace game
