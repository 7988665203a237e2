// The phases of a race, one logic step at a time.

#include "framework/app/canvas.h"
#include "framework/base/maths/geometry.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/core/app_data.h"
#include "game/data/progress/sponsor.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/event_ids.h"
#include "game/ids/interface/effect.h"
#include "game/ids/interface/race_parts.h"
#include "game/ids/sound_ids.h"
#include "game/menus/sub_form.h"
#include "game/race/race_form.h"
#include "game/race/racer.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "game/ui/form_manager.h"

namespace game {
namespace {

constexpr int COUNT_DOWN_PAN_LENGTH = 10;
constexpr int FINISH_EFFECT_LENGTH = 20;
constexpr int RESULT_OPENING = 60;  // frames in which the result table ignores the select key

}  // namespace

// A sign with wait_ of 3 sits out two calls and starts on the third, since the test reads the old
// value. The count runs on below zero, and DrawStartSign takes a positive wait_ to mean still
// hidden. Once gone, a sign goes on answering true, so it can be asked again while later signs
// finish.
bool RaceForm::StartEffect::Update() {
  if (wait_-- > 1) return false;

  // Each step lasts WAIT frames, and the wrap to zero is what moves the sign on to the next step.
  frame_ = (frame_ + 1) % WAIT;
  if (frame_ == 0) step_++;
  return step_ > STEP_OUT;
}

void RaceForm::_update() {
  App().resRaceParts_->seb[RESRACEPARTS_SEB_GLOW]->Frame();
  App().resRaceParts_->seb[RESRACEPARTS_SEB_PLAYER_MARK]->Frame();
  for (const Shared<Racer>& racer : racer_) racer->Update();
  // Placing runs before the phase moves anyone, so the places reflect where the racers stood at
  // the end of the previous step.
  if (IsPlayState()) CheckRank();
  UpdateRefills();

  // The phase is picked once per step, so a call to Enter inside a handler takes effect on the
  // next step.
  switch (processStep_) {
    case STEP_FADE: return ProFade();
    case STEP_COUNT_DOWN: return ProCountDown();
    case STEP_PLAY: return ProPlay();
    case STEP_FINISH_EFFECT:
      PlayRacers();
      if (++frame_ > FINISH_EFFECT_LENGTH) Enter(STEP_RESULT);
      return;
    case STEP_RESULT: return ProResult();
    case STEP_SPONSOR: return ProSponsor();
    case STEP_EXP: return ProExp();
    case STEP_END_FADE: return ProEndFade();
  }
}

// frame_ is shared by the phases, so it has to restart here. ProEndFade relies on finding zero on
// its first step to save the result once.
void RaceForm::Enter(Step step) {
  processStep_ = step;
  frame_ = 0;
}

void RaceForm::PanCamera(int length, int frame) {
  SetCursor(Graph::Easing(startCam_.x, endCam_.x, length, frame, 80),
            Graph::Easing(startCam_.y, endCam_.y, length, frame, 80));
}

void RaceForm::PlayRacers() {
  for (const Shared<Racer>& racer : racer_) racer->Play();
}

// One counter serves two stretches: the flight to the dash display, then the effect played on
// arrival. The charges are added between the two, and the credited flag keeps that from happening
// twice.
void RaceForm::UpdateRefills() {
  for (DashRefill& refill : dashHeal_) {
    // The increment has to come first in the test. If credited were checked before it, a paid
    // refill would stop ageing and never be erased below.
    if (++refill.frame < REFILL_FLIGHT || refill.credited) continue;

    dashNum_ += refill.amount;
    refill.frame = 0;
    refill.credited = true;
  }
  std::erase_if(dashHeal_, [](const DashRefill& refill) {
    return refill.credited && refill.frame >= App().GetEffectMaxFrame(RESEFFECT_SEB_GET_EFFECT);
  });
}

void RaceForm::ProFade() {
  bool allLinedUp = true;
  // The &= does not short-circuit, so every racer takes its step even when an earlier one is still
  // walking.
  for (const Shared<Racer>& racer : racer_) allLinedUp &= racer->WalkToStart();

  // The pan frame runs from 1 up to START_FADE_LENGTH as fadeFrame_ falls to zero.
  if (fadeFrame_ > 0) return PanCamera(START_FADE_LENGTH, START_FADE_LENGTH - --fadeFrame_);
  // The event is asked for only when all racers stand in line, and the phase waits for as long as
  // it answers true.
  if (!allLinedUp || SubForm::ExeEvent(EV_FIRST_RALLY_START)) return;

  // The next pan starts where this one left the camera, so both ends must be set before the
  // count-down begins.
  startCam_ = GetCursor();
  endCam_ = GetPlayerCameraPos();
  for (int sign = 0; sign < StartEffect::COUNT; sign++) startEffect_.emplace_back(sign);
  Enter(STEP_COUNT_DOWN);
}

// The signs decide when the race starts, not the pan, and frame_ may pass the pan's length
// meanwhile.
void RaceForm::ProCountDown() {
  PanCamera(COUNT_DOWN_PAN_LENGTH, ++frame_);

  bool allGone = true;
  for (StartEffect& sign : startEffect_) allGone &= sign.Update();
  if (!allGone) return;

  for (const Shared<Racer>& racer : racer_) {
    // StartDash lays the dash animation over the normal one. seb_ is set underneath it because
    // Animate leaves seb_ alone until the overlay ends, and frame_ restarts since a walking frame
    // need not exist in the new animation.
    racer->StartDash();
    racer->seb_ = racer->GetPoses().normal;
    racer->frame_ = 0;
  }
  App().PlayBgm(RESSND_BGM_RACE);
  Enter(STEP_PLAY);
}

void RaceForm::ProPlay() {
  PlayRacers();
  Racer& player = GetPlayer();
  // Leaving here skips the camera and the keys, so the view stays where the previous step put it.
  if (player.goal_) return Enter(STEP_FINISH_EFFECT);

  const Point camera = GetPlayerCameraPos();
  SetCursor(camera.x, camera.y);

  // A press during a boost costs nothing, as the charge is taken only when the dash really begins.
  if (canvas_->CheckKeyPulse(Canvas::KeyMask(DASH_KEY)) && dashNum_ > 0 && !player.IsBoost()) {
    dashNum_--;
    player.AddBoost(Racer::BOOST_TYPE_NONE);
  }
  for (int slot = 0; slot < ITEM_KEYS.Length(); slot++) {
    if (canvas_->CheckKeyPulse(Canvas::KeyMask(ITEM_KEYS[slot]))) UseItem(slot);
  }
}

// Refuses an item that would have no use now, such as healing at 100 percent, so that UseItem does
// not spend it. An unknown type is refused too.
bool RaceForm::UseItemCheck(const RallyItem& item) const {
  const Racer& player = GetPlayer();
  switch (item.type_) {
    case RallyItem::TYPE_BOOST: return !player.IsBoost();
    case RallyItem::TYPE_HEAL_HP: return player.GetStaminaRatio() < 100;
    case RallyItem::TYPE_AURA: return !player.IsAura();
    case RallyItem::TYPE_TENSION: return player.GetTension() < 100;
    case RallyItem::TYPE_CHARGE: return true;
    default: return false;
  }
}

void RaceForm::UseItem(int slot) {
  // IsReady is asked first, so the item is dereferenced only for a ready slot.
  if (!items_[slot].IsReady() || !UseItemCheck(*items_[slot].item)) return;

  RallyItem& item = *items_[slot].item;
  // The mark outlives the race itself: GetSponsorPoint later pays for each used item of a sponsor.
  items_[slot].used = true;
  item.Add(-1);

  Racer& player = GetPlayer();
  switch (item.type_) {
    case RallyItem::TYPE_BOOST: return player.AddBoost(item.value_);
    case RallyItem::TYPE_HEAL_HP: return player.HealStamina(item.value_);
    case RallyItem::TYPE_AURA: return player.MoveAura(item.value_);
    case RallyItem::TYPE_TENSION: return player.HealTension(item.value_);
    // Charges are not added here. UpdateRefills credits them once the refill has flown for
    // REFILL_FLIGHT steps.
    case RallyItem::TYPE_CHARGE: return dashHeal_.push_back({item.value_, slot});
  }
}

// The rivals race on behind the table.
void RaceForm::ProResult() {
  PlayRacers();
  if (++frame_ <= RESULT_OPENING || !canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) return;
  Enter(Resort().IsContractSponsor() ? STEP_SPONSOR : STEP_EXP);
}

// One press starts the counting, which hands `total` to `credit` bit by bit. True at the next.
bool RaceForm::Tally(int total, const std::function<void(int amount)>& credit) {
  frame_++;
  if (!counting_) {
    counting_ = canvas_->CheckKeyPulse(Canvas::KEY_SELECT);
    // A press before the opening is over jumps frame_ straight past it.
    if (counting_) frame_ = std::max(frame_, TALLY_OPENING + 1);
    return false;
  }

  // Each bit is the difference between two neighbouring eased totals, so rounding errors do not
  // pile up. If the curve reads 3 and then 5, credit receives 2.
  const int before = Graph::Easing(0, total, TALLY_STEPS, sponsorFrame_, 0);
  const int amount = Graph::Easing(0, total, TALLY_STEPS, ++sponsorFrame_, 0) - before;
  if (amount > 0) credit(amount);
  // Keys are not read until the count has run its length, so an early press cannot cut the payment
  // short.
  if (sponsorFrame_ <= TALLY_STEPS || !canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) return false;

  // ProSponsor goes from one contract to the next without calling Enter, so the count has to be
  // reset here.
  frame_ = 0;
  counting_ = false;
  sponsorFrame_ = 0;
  return true;
}

void RaceForm::ProSponsor() {
  const Array<Ptr<Sponsor>>& contracts = Resort().contractSponsor_;
  // The total is worked out afresh on each call, so it must not change during a count or the bits
  // would no longer add up to it.
  if (sponsorIndex_ < contracts.Length() &&
      Tally(GetAllPoint(sponsorIndex_) + GetAppealPoint(sponsorIndex_),
            [&](int amount) { contracts[sponsorIndex_]->AddFriendPoint(amount); })) {
    sponsorIndex_++;
  }
  // Tested after the tally, so the step that closes the last contract also leaves the phase.
  if (sponsorIndex_ >= contracts.Length()) Enter(STEP_EXP);
}

void RaceForm::ProExp() {
  // A negative age means no effect is showing. Ageing comes before the credit so that a new effect
  // starts at 0.
  for (int& age : lvupEffect_) {
    if (age >= 0) age++;
  }

  const auto credit = [&](int amount) {
    // Every parameter receives the whole amount; it is not shared out among them.
    for (int param = 0; param < lvupEffect_.Length(); param++) {
      if (customer_.lvo_[param].AddExp(amount) > 0) lvupEffect_[param] = 0;
    }
  };
  if (Tally(GetExp(), credit)) Enter(STEP_END_FADE);
}

// A place on the podium is paid by the ceremony, any other at once.
void RaceForm::ProEndFade() {
  const bool onPodium = !abstentionFlag_ && GetPlayer().rank_ < PODIUM_PLACES;
  // frame_ is zero only on the first step of the phase, which keeps the record and the reward from
  // being given twice. A race given up gets neither.
  if (frame_ == 0 && !abstentionFlag_) {
    SaveRecord();
    if (!onPodium) rally_.ExeResultEvent(GetPlayer().rank_);
  }
  if (++frame_ <= END_FADE_LENGTH) return;

  if (onPodium) {
    Push(SubForm::CreateRallyCeremony(rally_, ranks_));
    return;
  }
  formMan_->ChangeCurrentForm(App().frmGame_);
  if (!abstentionFlag_) App().StartEvent(EV_RALLY_LOSE);
}

// The best place on record is that of the fastest run.
void RaceForm::SaveRecord() {
  const Racer& player = GetPlayer();
  // A negative clearTime_ means there is no record yet. An equal time leaves the old holder in
  // place.
  if (rally_.clearTime_ >= 0 && player.time_ >= rally_.clearTime_) return;

  rally_.bestRank_ = player.rank_;
  rally_.clearTime_ = player.time_;
  rally_.clearCustomer_ = customer_.id_;
  rally_.clearStyle_ = customer_.style_;
}

}  // namespace game
