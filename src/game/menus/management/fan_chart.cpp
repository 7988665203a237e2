/*
 * Runs the fan chart as a small state machine over a table of changes by age and gender. The
 * initialiser rolls the table for an advert, or keeps the one already in qlist1_; the update shows
 * the changes, lets the bars grow, applies the table and waits for a press. Levels gained then
 * start fevers and a message, after which the player is taken to the game form. With an empty
 * table the window just waits for the back key.
 */
#include "game/menus/management/fan_chart.h"

#include "game/data/progress/advert.h"
#include "game/data/story/story_texts.h"
#include "game/ids/event_ids.h"
#include "game/ids/sound_ids.h"
#include "game/menus/management/management_kinds.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "game/ui/form_manager.h"

namespace game {
namespace {

constexpr int SHOW_FRAMES = 40;
constexpr int WEATHER_PERCENT = 120;
// Past its reach an advert wins a fan or two, up to this share of the reach.
constexpr int SATURATION_PERCENT = 120;

// Rolls the gain for one age and gender. A gain that would overshoot effectMax_ is not cut to fit
// but replaced by the trickle: with a reach of 100 and 95 fans, a gain of 10 does not become 5.
int RollNewFans(const Advert& advert, int weight, int fans) {
  if (fans >= Player::FAN_MAX) return 0;

  int gain = Lib::GetRatioValue(advert.effect_ * weight / 10, 80, 120);
  if (advert.IsWeatherUp()) gain = gain * WEATHER_PERCENT / 100;
  if (gain < 1 || fans + gain <= advert.effectMax_) return gain;

  const int trickle = Lib::Random(9) / 3;
  // With a reach of 100 the limit is 120: from 119 fans a trickle of 1 is kept, while 2 would make
  // 121 and gives 0.
  return fans + trickle > advert.effectMax_ * SATURATION_PERCENT / 100 ? 0 : trickle;
}

Array<Array<int>> RollNewFans(const Advert& advert) {
  // Copied for its shape; the weights are still read from the advert while the copy is
  // overwritten.
  Array<Array<int>> changes = advert.age_;
  for (int age = 0; age < changes.Length(); age++) {
    for (int gender = 0; gender < changes[age].Length(); gender++) {
      changes[age][gender] =
          RollNewFans(advert, advert.age_[age][gender], Resort().fan_[age][gender]);
    }
  }
  return changes;
}

void InitAdvertEffect(SubForm& menu) {
  if (menu.advert_) menu.qlist1_ = RollNewFans(*menu.advert_);
  for (const Array<int>& byGender : menu.qlist1_) {
    for (const int change : byGender) menu.State<FanChart>().anyChange |= change != 0;
  }
}

// Returns the fever levels that the new fans bring.
int ApplyChanges(const Array<Array<int>>& changes) {
  int gained = 0;
  for (int age = 0; age < changes.Length(); age++) {
    for (int gender = 0; gender < changes[age].Length(); gender++) {
      int& fans = Resort().fan_[age][gender];
      fans = std::clamp(fans + changes[age][gender], 0, Player::FAN_MAX);
      // Losses do not offset gains, and a gain counts in full even where the clamp cut it: changes
      // of +5 and -3 bring 5.
      gained += std::max(changes[age][gender], 0);
    }
  }
  return Resort().feverExp_.AddExp(gained);
}

void RunMilestoneEvents(const Advert& advert) {
  for (const Array<int>& milestone : advert.event_) {
    // Needs an exact match, so a milestone runs at that one count and not at later ones.
    if (milestone[0] == advert.exeNum_) SubForm::ExeEvent(milestone[1]);
  }
}

// A reward window grants when the player closes it, which these will not get to.
void GrantWaitingRewards(const SubForm& chart) {
  for (const Shared<FormBase>& form : chart.formMan_->FormsFromTop()) {
    const auto* window = dynamic_cast<const SubForm*>(form.get());
    if (!window) continue;

    if (window->type_ == SubForm::TYPE_GET_EVENT_2) Get::Add(window->list1_);
    if (window->type_ == SubForm::TYPE_LINK_GET) {
      for (const Array<int>& line : window->linkGet_) {
        if (const Reward reward = SubForm::EventToGet(line); !reward.empty()) Get::Add(reward);
      }
    }
  }
}

// True once the step has had its frames or the player cuts it short.
bool StepIsOver(SubForm& menu, int frames) {
  if (++menu.frame_ < frames && !SelectPressed()) return false;
  menu.frame_ = 0;
  return true;
}

bool ProAdvertEffect(SubForm& menu) {
  if (menu.qlist1_.empty()) {
    menu.SetSoftLabel(SOFT_NONE, SOFT_MODORU);
    return BackPressed() ? menu.Pop() : true;
  }

  FanChart& chart = menu.State<FanChart>();
  switch (menu.processStep_) {
    case FanChart::SHOW_CHANGES:
      if (!StepIsOver(menu, SHOW_FRAMES)) return true;
      if (chart.anyChange) App().PlaySe(SE_LEVEL_UP);
      menu.processStep_ = FanChart::GROW;
      return true;

    case FanChart::GROW:
      // The extra frame lets frame_ reach GROW_FRAMES, so the bars are drawn at full growth before
      // the table is applied.
      if (!StepIsOver(menu, FanChart::GROW_FRAMES + 1)) return true;
      // The step moves on in the same update, so the table is added to the fans only once.
      chart.fevers = ApplyChanges(menu.qlist1_);
      menu.processStep_ = FanChart::RESULT;
      return true;

    case FanChart::RESULT:
      if (!SelectPressed()) return true;
      if (menu.advert_) RunMilestoneEvents(*menu.advert_);
      if (chart.fevers < 1) return menu.Pop();
      menu.processStep_ = FanChart::START_FEVER;
      return true;

    case FanChart::START_FEVER:
      // Set before the message opens, so the next update of this window leaves instead of starting
      // the fevers again.
      menu.processStep_ = FanChart::LEAVE;
      for (int fever = 0; fever < chart.fevers; fever++) Resort().StartFever();
      return menu.Push(SubForm::MakeEvent(*App().evMessageList_[MESSAGE_FEVER], ""));

    default: GrantWaitingRewards(menu); return menu.formMan_->ChangeCurrentForm(App().frmGame_);
  }
}

void DrawAdvertEffect(SubForm& menu, Graphics& g) {
  DrawFanChart(menu, g, {});
}

}  // namespace

SubForm::Process FanChartWindow() {
  return {InitAdvertEffect, ProAdvertEffect, DrawAdvertEffect};
}

Shared<SubForm> CreateAdvertEffect(Advert& advert) {
  auto chart = SubForm::CreateLookFanList();
  // Has to be set before the initialiser runs, which rolls the changes only when there is an
  // advert.
  chart->advert_ = &advert;
  return chart;
}

std::string FansUntilFever() {
  const LvupObject& fever = Resort().feverExp_;
  return fever.IsLvMax() ? "--" : std::to_string(fever.GetNextExp());
}

}  // namespace game
