/*
 * Shows over each building what a change to the map did to its spots, combinations and values.
 * Map::SaveOldScore records the buildings before the change; Map::CreateScoreEffect, called after
 * it, turns each record into a difference and drops the reports with nothing to tell. From then on
 * ProScoreEffect moves the reports on by one step and DrawBackScoreEffect draws them, both looking
 * only at the front entry of the first list that isn't empty: spots, then combinations, then
 * values. Entries leave their list once played, and a report goes when its lists are empty.
 */
#include "game/map/drawing/score_effect.h"

#include "framework/base/maths/geometry.h"
#include "framework/graphics/graphics.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/spot.h"
#include "game/data/people/balloon_data.h"
#include "game/ids/event_ids.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/effect.h"
#include "game/ids/interface/game.h"
#include "game/map/buildings/build_combo.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

using Bonus = ScoreEffect::Bonus;
using ParamChange = ScoreEffect::ParamChange;

// A gained bonus plays all four phases. A lost one floats up for the first and bursts in the last.
enum BonusPhase { PHASE_SPARKLE, PHASE_RISE, PHASE_OPEN, PHASE_SHOW, PHASE_END };
constexpr int RISE_STEPS = 11;
constexpr int OPEN_STEPS = 6;
constexpr int SHOW_STEPS = 21;
constexpr int LOST_FLOAT_STEPS = 15;
constexpr int LOST_LABEL_STEPS = 10;

constexpr int PANEL_RISE = 50;
constexpr int LABEL_DROP = 5;
constexpr int LABEL_FONT_SIZE = 9;
constexpr int LABEL_COLOR = OpaqueColor(20, 20, 255);

// Indexed by ScoreEffect::Param, so the order must match that enum.
constexpr FixedArray<const char*, 4> PARAM_TYPE{"人气", "魅力", "氛围", "温暖"};

enum class BonusKind { Spot, Combo };

Array<Bonus> GetSpots(const Building& build) {
  Array<Bonus> spots;
  for (const Spot* spot : build.buildSpot_) {
    // A spot that isn't in spotParent_ gets a negative index, by which DrawBonus later greys its
    // label.
    spots.push_back({.id = spot->id_, .parentIndex = build.spotParent_.IndexOf(spot->id_)});
  }
  return spots;
}

Array<Bonus> GetCombos(const Building& build) {
  Array<Bonus> combos;
  for (const auto& entry : build.buildCombo_) {
    combos.push_back({.id = entry.combo->id_, .minus = !entry.combo->IsPlusCombo()});
  }
  return combos;
}

// Leaves in `recorded` what was lost, followed by what was gained.
void KeepDifference(Array<Bonus>& recorded, Array<Bonus> current) {
  Array<Bonus> gained;
  for (auto bonus = current.rbegin(); bonus != current.rend(); ++bonus) {
    // Entries pair off one to one by id, so duplicates count. With 3, 3, 5 recorded and 3, 7 now,
    // one 3 cancels out and 3, 5, 7 remain, the 7 marked as gained.
    const auto same = std::find_if(recorded.rbegin(), recorded.rend(),
                                   [&](const Bonus& old) { return old.id == bonus->id; });
    if (same != recorded.rend()) {
      // The base() of a reverse iterator points one past its element, so std::next is needed to
      // erase the element itself.
      recorded.erase(std::next(same).base());
    } else {
      bonus->lost = false;
      gained.push_back(*bonus);
    }
  }
  recorded.insert(recorded.end(), gained.begin(), gained.end());
}

int GetComboEffect(const Bonus& combo) {
  return combo.minus ? RESEFFECT_SEB_PARAM_DOWN : RESEFFECT_SEB_PARAM_UP;
}

int GetPhaseLength(const Bonus& bonus, BonusKind kind) {
  if (bonus.lost) {
    return bonus.phase == PHASE_SPARKLE ? LOST_FLOAT_STEPS
                                        : App().GetEffectMaxFrame(RESEFFECT_SEB_DOWN_SMOKE);
  }

  switch (bonus.phase) {
    case PHASE_SPARKLE:
      return kind == BonusKind::Spot ? App().resGame_->seb[RESGAME_SEB_BUILD_EFFECT]->GetMaxFrame()
                                     : App().GetEffectMaxFrame(GetComboEffect(bonus));
    case PHASE_RISE: return RISE_STEPS;
    case PHASE_OPEN: return OPEN_STEPS;
    default: return SHOW_STEPS;
  }
}

void AdvanceFirst(Array<Bonus>& list, BonusKind kind) {
  Bonus& bonus = list.front();
  // The counter runs from 0 to the length less one, so the drawing never sees the length itself.
  if (++bonus.counter < GetPhaseLength(bonus, kind)) return;

  bonus.counter = 0;
  // A lost bonus jumps from the first phase to PHASE_SHOW, where its smoke plays, and the next + 1
  // is PHASE_END.
  bonus.phase = bonus.lost && bonus.phase == PHASE_SPARKLE ? PHASE_SHOW : bonus.phase + 1;
  if (bonus.phase == PHASE_END) list.erase(list.begin());
}

void AdvanceFirst(Array<ParamChange>& list) {
  ParamChange& change = list.front();
  if (++change.counter < (change.phase == 0 ? OPEN_STEPS : SHOW_STEPS)) return;

  change.counter = 0;
  // Phase 0 opens the panel and phase 1 shows it, 6 + 21 = 27 steps in all.
  if (++change.phase > 1) list.erase(list.begin());
}

void DrawPanel(Graphics& g, int seb, int x, int y, int width) {
  Lib::DrawWide(g, *App().resEffect_, seb, x, y, width, ANCHOR_CENTER);
}

int GetOpeningWidth(int width, int step) {
  // Easing over OPEN_STEPS - 1 lets the last drawn step, 5, reach the full width.
  return Graph::Easing(0, width, OPEN_STEPS - 1, step, 100);
}

void DrawLabel(Graphics& g, const std::string& text, int x, int y, int color) {
  g.SetColor(color);
  BalloonData::DrawShadowString(g, text, x, y, LABEL_FONT_SIZE);
}

int GetLabelWidth(Graphics& g, const std::string& text) {
  // The width must be measured in the font size that DrawLabel uses, or the panel won't fit its
  // text.
  const FontScope font(g, LABEL_FONT_SIZE);
  return Lib::TagStringWidth(g, text);
}

void DrawBonus(Graphics& g, Point at, const Bonus& bonus, BonusKind kind) {
  const bool isSpot = kind == BonusKind::Spot;
  const std::string name = Lib::GetEraseTagStr(isSpot ? App().spotList_[bonus.id]->name_
                                                      : App().buildComboList_[bonus.id]->name_);
  const int panel = isSpot ? RESEFFECT_SEB_EFFECT_BALLOON_SP : RESEFFECT_SEB_EFFECT_BALLOON;
  const int width = GetLabelWidth(g, name) + 12;
  const int step = bonus.counter;

  if (bonus.lost && bonus.phase == PHASE_SPARKLE) {
    const int y = at.y - 20 + Lib::Bezier(0, -20, -50, step * 292);
    // From step 11 to 14 the panel has width 0 and no label.
    DrawPanel(g, panel, at.x, y, step <= LOST_LABEL_STEPS ? width : 0);
    if (step <= LOST_LABEL_STEPS) DrawLabel(g, name, at.x, y + LABEL_DROP, LABEL_COLOR);
  } else if (bonus.lost) {
    App().DrawEffect(g, at.x, at.y - 40, RESEFFECT_SEB_DOWN_SMOKE, step);
  } else if (bonus.phase == PHASE_SPARKLE && isSpot) {
    App().resGame_->DrawSeb(g, at.x - Map::STEP_X, at.y - Map::STEP_Y, RESGAME_SEB_BUILD_EFFECT,
                            step);
  } else if (bonus.phase == PHASE_SPARKLE) {
    App().DrawEffect(g, at.x, at.y, GetComboEffect(bonus), step);
  } else if (bonus.phase == PHASE_RISE) {
    // The factor fits the length: the last of the 11 steps gives 10 * 409 = 4090, and the lost
    // bonus above ends at 14 * 292 = 4088. Changing RISE_STEPS or LOST_FLOAT_STEPS means changing
    // its factor too.
    DrawPanel(g, panel, at.x, at.y - 20 + Lib::Bezier(0, -40, -30, step * 409), 0);
  } else if (bonus.phase == PHASE_OPEN) {
    DrawPanel(g, panel, at.x, at.y - PANEL_RISE, GetOpeningWidth(width, step));
  } else {
    const bool bystander = isSpot && bonus.parentIndex < 0;
    DrawPanel(g, panel, at.x, at.y - PANEL_RISE, width);
    DrawLabel(g, name, at.x, at.y - PANEL_RISE + LABEL_DROP,
              bystander ? COLOR_FONT_GRAY : LABEL_COLOR);
  }
}

void DrawParamChange(Graphics& g, Point at, const ParamChange& change) {
  const bool isHeat = change.type == ScoreEffect::PARAM_HEAT;
  const std::string label = LT(PARAM_TYPE[change.type]);
  const int labelWidth = GetLabelWidth(g, label);
  // Heat shows an arrow instead of an icon and a number, so its extra room is fixed. A label 18
  // wide gives a panel of 59, which starts 29 left of the centre.
  const int width = labelWidth + (isHeat ? 41 : 8 * Lib::GetNumWidth(change.value) + 50);
  const int top = at.y - PANEL_RISE;

  if (change.phase == 0) {
    DrawPanel(g, RESEFFECT_SEB_EFFECT_BALLOON, at.x, top, GetOpeningWidth(width, change.counter));
    return;
  }

  const int left = at.x - width / 2;
  const int labelLeft = left + (isHeat ? 7 : 26);
  const int valueLeft = labelLeft + labelWidth + 9;
  DrawPanel(g, RESEFFECT_SEB_EFFECT_BALLOON, at.x, top, width);
  DrawLabel(g, label, labelLeft + labelWidth / 2, top + LABEL_DROP, LABEL_COLOR);

  if (isHeat) {
    // AddParamEffect never queues a 0, so a value below 1 is a fall.
    App().resCom_->DrawSeb(g, valueLeft + 6, top + 3, RESCOM_SEB_UP_DOWN, change.value < 1 ? 1 : 0);
  } else {
    App().DrawManageIcon(g, left + 3, top + 2, change.type);
    Lib::DrawCommaNum(g, change.value, valueLeft + 2, top + LABEL_DROP, ANCHOR_LEFT, Lib::YES,
                      Lib::NO);
  }
}

// The first time a spot appears, the camera goes there and the secretary explains.
void HintAtFirstSpot(const Map& map) {
  if (App().CheckEvent(EV_MOVE_BUILD_COMPATI)) return;

  for (const ScoreEffect& report : map.scoreEffect_) {
    // all_of is also true for an empty list, so reports without spots are passed over along with
    // those that only lost some.
    if (std::ranges::all_of(report.spot_, &Bonus::lost)) continue;
    App().frmGame_->AddCommandToObject(map.GetCellCenter(report.ax_, report.ay_),
                                       EV_MOVE_BUILD_COMPATI, "");
    return;
  }
}

}  // namespace

// The values taken here are absolute; CheckActive later turns them into differences in the same
// fields.
ScoreEffect::ScoreEffect(const Building& build)
    : type_(build.GetModel()->type_ == ChipModel::TYPE_HOTEL_BUILD ? TYPE_POPULAR : TYPE_MOOD),
      ax_(build.ax_),
      ay_(build.ay_),
      modelID_(build.modelID_),
      combo_(GetCombos(build)),
      spot_(GetSpots(build)),
      popular_(build.GetPopular()),
      environment_(build.GetEnvironment()),
      heatLv_(build.heatLv_),
      mood_(build.GetPisteMood()) {}

void ScoreEffect::CheckActive(const Building& build) {
  // If another building stands there now, active_ is left alone and nothing is compared;
  // CreateScoreEffect drops whatever isn't active.
  if (build.modelID_ != modelID_ || build.ax_ != ax_ || build.ay_ != ay_) return;

  // Piste facilities have neither spots nor combinations.
  if (type_ == TYPE_MOOD) {
    // An old mood of 50 and a new one of 80 leave 30. A second call on the same report would
    // subtract that difference instead, so it may run only once.
    mood_ = build.GetPisteMood() - mood_;
    AddParamEffect(PARAM_MOOD, mood_);
    active_ = !param_.empty();
    return;
  }

  // Both run before the || below; called inside it, a changed spot would skip RemoveCombo, and
  // combinations that still exist would stay in the list.
  const bool spotsChanged = RemoveSpot(build);
  const bool combosChanged = RemoveCombo(build);
  popular_ = build.GetPopular() - popular_;
  environment_ = build.GetEnvironment() - environment_;
  heatLv_ = build.heatLv_ - heatLv_;
  AddParamEffect(PARAM_POPULAR, popular_);
  AddParamEffect(PARAM_CHARM, environment_);
  AddParamEffect(PARAM_HEAT, heatLv_);
  active_ = spotsChanged || combosChanged || !param_.empty();
}

bool ScoreEffect::RemoveSpot(const Building& build) {
  KeepDifference(spot_, GetSpots(build));
  return !spot_.empty();
}

bool ScoreEffect::RemoveCombo(const Building& build) {
  KeepDifference(combo_, GetCombos(build));
  return !combo_.empty();
}

void ScoreEffect::AddParamEffect(Param type, int value) {
  if (value != 0) param_.push_back({type, value});
}

bool ScoreEffect::Update() {
  if (!spot_.empty()) {
    AdvanceFirst(spot_, BonusKind::Spot);
  } else if (!combo_.empty()) {
    AdvanceFirst(combo_, BonusKind::Combo);
  } else if (!param_.empty()) {
    AdvanceFirst(param_);
  } else {
    // Reached one call after the last entry has left its list, as the call that erases it still
    // returns true.
    return false;
  }
  return true;
}

void ScoreEffect::DrawBack(Graphics& g, int ofsX, int ofsY, const Map& map) const {
  const Point at = map.GetCellCenter(ax_, ay_) + Point{ofsX, ofsY};
  if (!spot_.empty()) {
    DrawBonus(g, at, spot_.front(), BonusKind::Spot);
  } else if (!combo_.empty()) {
    DrawBonus(g, at, combo_.front(), BonusKind::Combo);
  } else if (!param_.empty()) {
    DrawParamChange(g, at, param_.front());
  }
}

void Map::SaveOldScore() {
  oldPopular_ = popular_;
  oldMood_ = mood_;
  // Reports that are still playing are cut off here.
  scoreEffect_.clear();
  for (const auto& building : buildAll_) scoreEffect_.emplace_back(*building);
}

void Map::CreateScoreEffect() {
  if (popular_ != oldPopular_ || mood_ != oldMood_) {
    App().frmGame_->pisteScoreEffect_ =
        GameForm::PisteScoreEffect{.oldPopular = oldPopular_,
                                   .popularChange = popular_ - oldPopular_,
                                   .oldMood = oldMood_,
                                   .moodChange = mood_ - oldMood_};
  }

  for (ScoreEffect& report : scoreEffect_) {
    if (const Ptr<Building> building = ChipAt(report.ax_, report.ay_).GetAnchoredBuilding()) {
      report.CheckActive(*building);
    }
  }
  // Reports without a change go first, so that HintAtFirstSpot looks only at those that will be
  // shown.
  std::erase_if(scoreEffect_, [](const ScoreEffect& report) { return !report.active_; });
  HintAtFirstSpot(*this);
}

void Map::ProScoreEffect() {
  for (ScoreEffect& report : scoreEffect_) report.active_ = report.Update();
  std::erase_if(scoreEffect_, [](const ScoreEffect& report) { return !report.active_; });
}

void Map::DrawBackScoreEffect(Graphics& g, int ofsX, int ofsY) const {
  for (const ScoreEffect& report : scoreEffect_) report.DrawBack(g, ofsX, ofsY, *this);
}

}  // namespace game
