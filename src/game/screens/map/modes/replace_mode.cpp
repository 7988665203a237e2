// Moving a facility. It is pulled down and built anew for nothing, and keeps its month's business.

#include "framework/app/canvas.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/palette/build_command.h"
#include "game/state/player.h"

namespace game {
namespace {

// What is not copied here stays as BuildChip left it in the new building.
void CarryBusiness(const Building& from, Building& to) {
  to.guestNum_ = from.guestNum_;
  to.monthlyProfit_ = from.monthlyProfit_;
  to.monthlyCost_ = from.monthlyCost_;
  to.foodProfit_ = from.foodProfit_;
  to.foodCost_ = from.foodCost_;
  to.foodStock_ = from.foodStock_;
  to.harvestTime_ = from.harvestTime_;
}

void ForgetPick(GameForm& screen) {
  screen.replaceX_ = -1;
  screen.replaceY_ = -1;
  // A null model is how ProReplace knows that nothing is picked yet.
  screen.replaceModel_ = nullptr;
}

void MoveTo(GameForm& screen, Map& map, MapChip& site) {
  // Taken first because GetReplaceChip needs both the pick and STATE_REPLACE, which are given up
  // at the end. The shared pointer keeps the old building alive after its demolition, so its
  // figures can still be copied.
  const Shared<Building> old = screen.GetReplaceChip()->ShareBuilding();
  ChipModel& model = *old->GetModel();

  for (MapChip* covered : map.BuildArea(model, site.ax_, site.ay_, screen.buildRotate_)) {
    screen.DestructChip(covered, true, model.type_ == ChipModel::TYPE_ENTRANCE);
  }
  map.SaveOldScore();
  screen.DestructChip(old->parent_, true, true);

  CarryBusiness(*old, *screen.BuildChip(site, model, old->build_, false).GetBuilding());
  map.CreateScoreEffect();

  ForgetPick(screen);
  screen.ChangeState(GameForm::STATE_MAIN);
}

}  // namespace

void GameForm::ReplaceMode(Ptr<MapChip> chip) {
  ClearFloorCorner();
  ForgetPick(*this);
  ChangeState(STATE_REPLACE);
  // When called with a facility that can be moved, placing starts at once; otherwise the marks for
  // picking one are shown.
  if (!SetReplaceInfo(chip)) Resort().UpdataMapInfo(MapTool::Replace, false);
}

void GameForm::ProReplace(Map& map, Ptr<MapChip> chip) {
  // An open dialog takes the whole turn, so no key or command is read here until it is gone.
  if (buildDialog_) {
    if (const Ptr<MapChip> site = TakeBuildAnswer()) MoveTo(*this, map, *site);
    return;
  }

  if (replaceModel_) BuildCommand::Run(*this, BuildCommand::Placing::Replace);

  if (!canvas_->CheckKeyPulse(Canvas::KEY_SELECT) || !chip) {
    if (AppData::IsPushSoftLabel(SOFT_MODORU)) ChangeState(STATE_MAIN);
  } else if (!replaceModel_) {
    // A cell that cannot be moved leaves the pick empty, so the next press tries again.
    SetReplaceInfo(chip);
  } else if (BuildCheck(map, *replaceModel_, *chip, false, GetReplaceChip())) {
    MoveTo(*this, map, *chip);
  }
}

// What cannot be pulled down cannot be moved either.
bool GameForm::CheckReplace(Ptr<const MapChip> chip) {
  return chip && chip->GetBuilding() && chip->IsDestruct();
}

bool GameForm::SetReplaceInfo(Ptr<MapChip> chip) {
  if (!CheckReplace(chip)) return false;

  const Building& building = *chip->GetBuilding();
  // The building's own cell is kept, not the one pressed, so any cell of it picks the same spot.
  replaceX_ = building.ax_;
  replaceY_ = building.ay_;
  replaceModel_ = building.GetModel();
  buildRotate_ = building.dir_;
  buildExRotate_ = building.exDir_;
  buildLightColor_ = building.lampColor_;
  buildEntrance_ = Resort().state_[Player::STATE_DOOR];

  Resort().UpdataMapInfo(BuildChipInfo{replaceModel_, buildRotate_}, false);
  return true;
}

Ptr<MapChip> GameForm::GetReplaceChip() const {
  return state_ == STATE_REPLACE ? GetMap().GetMapChip(replaceX_, replaceY_) : nullptr;
}

}  // namespace game
