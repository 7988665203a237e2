// Placing a facility: the checks, the question about what stands in the way, and the building.

#include "framework/app/canvas.h"
#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/wall_door.h"
#include "game/data/goods/harvest.h"
#include "game/ids/row_ids.h"
#include "game/ids/sound_ids.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/palette/build_command.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Takes a facility from the menu to the map. BuildMode stores the chosen model and resets the
// placement settings, then ProcessBuild hands each frame to the handler of the current state. In
// ProBuild a press runs BuildCheck, which approves, refuses, or leaves a question in buildDialog_
// with its cell in buildChip_; a later frame collects the answer. BuildAt then clears the site,
// pays and builds, and the model stays in hand as long as the state does.
constexpr int CAMERA_FRAMES = 5;
constexpr int BUILD_EFFECT_STEPS = 40;
constexpr int ANSWER_YES = 0;
constexpr int ANSWER_NO = 1;

// Entries of a model's material costs.
constexpr int HARVEST_ID = 0;
constexpr int AMOUNT = 1;

// The cell to look at when the cursor is nowhere near ground that suits the model.
Ptr<MapChip> FindSuitableGround(const Map& map, const ChipModel& model, const MapChip& cursor) {
  if (model.type_ == ChipModel::TYPE_PISTE_BUILD) {
    const bool onPiste = cursor.baseType_ == MapChip::BASE_TYPE_PISTE;
    return onPiste ? nullptr : map.GetMapChip(map.pisteEndX_, map.pisteEndY_);
  }

  // Relies on the order of the type ids: whatever lies between these two, both included, counts as
  // indoors.
  const bool indoors =
      model.type_ >= ChipModel::TYPE_FLOOR && model.type_ <= ChipModel::TYPE_HOTEL_BUILD;
  // Without an entrance min_element would return the end, which must not be dereferenced.
  if (!indoors || cursor.CheckBuildFloor() || map.entrance_.empty()) return nullptr;

  const auto nearest = std::ranges::min_element(map.entrance_, {}, [&](const auto& entrance) {
    return Lib::Length(cursor.ax_, cursor.ay_, entrance->ax_, entrance->ay_);
  });
  return (*nearest)->parent_;
}

// Entrances go by their own list of positions. Anything else has to pass CheckBuild and leave no
// chips without a way; the chip being moved is passed on for that second test.
bool FitsAt(const Map& map, const ChipModel& model, MapChip& chip, int dir, Ptr<MapChip> moving) {
  if (model.type_ == ChipModel::TYPE_ENTRANCE) {
    return map.GetEntranceBuildPos(model, dir).Contains(&chip);
  }
  return map.CheckBuild(model, chip.ax_, chip.ay_, dir) &&
         map.GetNoWayChips(model, chip.ax_, chip.ay_, dir, moving).empty();
}

// What the player lacks to build the model, as a message; empty for nothing.
std::string FindShortage(const ChipModel& model) {
  // Stops at the first shortage, in the order materials, money, stock, so the player sees one
  // message. Owning exactly the amount needed is enough.
  for (const Array<int>& cost : model.buildCostHarvest_) {
    const Harvest& material = *App().harvestList_[cost[HARVEST_ID]];
    if (material.GetNum() < cost[AMOUNT]) return LT("<0>不足", material.name_);
  }

  if (Resort().GetMoney() < model.buildCost_) return Player::GetLowCostText(Player::LOW_COST_MONEY);
  if (model.IsBuiltFromStock() && model.GetNum() <= 0) return LT("<0>没有", model.name_);
  return "";
}

// Takes the cost without looking at what is there, so FindShortage has to have passed before.
void Pay(const ChipModel& model) {
  Resort().AddMoney(Player::MONEY_TYPE_BUILD, -model.buildCost_);
  for (const Array<int>& cost : model.buildCostHarvest_) {
    App().harvestList_[cost[HARVEST_ID]]->Add(-cost[AMOUNT]);
  }
}

template <class Test>
bool AnyModel(const ChipList& anchors, Test test) {
  return std::ranges::any_of(
      anchors, [&](const MapChip* anchor) { return test(*anchor->building_->GetModel()); });
}

// Clears the site, then builds.
void BuildAt(GameForm& screen, Map& map, MapChip& chip) {
  ChipModel& model = *screen.GetBuildModel();
  // Saved before the clearing, so that the score effect covers the loss and the gain together.
  map.SaveOldScore();
  for (MapChip* covered : map.BuildArea(model, chip.ax_, chip.ay_, screen.buildRotate_)) {
    screen.DestructChip(covered, true, false);
  }
  screen.BuildChip(chip, model, 0, true);
  map.CreateScoreEffect();
  // Comes after the clearing because DestructChip starts the same effect on the cells it clears,
  // and only one cell is remembered.
  screen.StartBuildEffect(chip);

  if (screen.buildSpotID_ != -1) screen.Push(SubForm::CreateSpotDictionary(screen.buildSpotID_));
}

void ReturnToMenu(GameForm& screen) {
  // Fetched before ChangeState, since GetBuildModel answers null in STATE_MAIN.
  const Ptr<ChipModel> model = screen.GetBuildModel();
  screen.ChangeState(GameForm::STATE_MAIN);
  screen.Push(screen.buildSpotID_ == -1 ? SubForm::CreateReturnBuild(model)
                                        : SubForm::CreateSpotDictionary(screen.buildSpotID_));
}

}  // namespace

void GameForm::BuildMode(int no, int spotID) {
  buildNo_ = no;
  buildSpotID_ = spotID;
  buildFrame_ = 0;
  buildLightColor_ = 0;
  buildRotate_ = 1;
  buildExRotate_ = -1;
  buildEntrance_ = WallDoor::GetList(WallDoor::TYPE_DOOR)[0]->id_;
  ClearFloorCorner();

  ChipModel& model = *App().chipModelList_[no];
  model.ClearNewMark();
  // Floors get their own state, in which GetBuildModel returns null; the map info therefore takes
  // a tool instead of a model.
  if (model.type_ == ChipModel::TYPE_FLOOR) {
    ChangeState(STATE_BUILD_ROAD);
    Resort().UpdataMapInfo(MapTool::Floor, false);
  } else {
    ChangeState(STATE_BUILD);
    Resort().UpdataMapInfo(BuildChipInfo{&model, buildRotate_}, false);
  }

  const Ptr<MapChip> cursor = GetCursorChip();
  if (const Ptr<MapChip> target = cursor ? FindSuitableGround(GetMap(), model, *cursor) : nullptr) {
    AddCommandCamera(target->GetCellCenter().x, target->GetCellCenter().y, CAMERA_FRAMES);
  }
}

void GameForm::ProcessBuild() {
  MoveCursor();
  // Counts through BUILD_PUSH after BuildChip sets it to 0: with four entries it would become 1,
  // 2, 3 and be cleared on the fourth call.
  if (buildPush_ && ++*buildPush_ == BUILD_PUSH.Length()) buildPush_.reset();

  Map& map = GetMap();
  const Ptr<MapChip> chip = GetCursorChip();
  switch (state_) {
    case STATE_BUILD: ProBuild(map, chip); break;
    case STATE_DESTRUCT: ProDestruct(chip); break;
    case STATE_BUILD_ROAD: ProBuildRoad(chip); break;
    case STATE_REPLACE: ProReplace(map, chip); break;
    case STATE_DEVELOP: ProDevelop(map, chip); break;
    case STATE_BUILD_LIFT: ProBuildLift(map, chip); break;
    case STATE_DEVELOP_RESERVE: ProDevelopReserve(chip); break;
    default: break;
  }
}

void GameForm::ProBuild(Map& map, Ptr<MapChip> chip) {
  buildFrame_++;
  if (buildDialog_) {
    // Builds on the cell remembered with the question, not on the one now under the cursor. The
    // checks ran before the question was asked.
    if (const Ptr<MapChip> site = TakeBuildAnswer()) BuildAt(*this, map, *site);
    return;
  }

  if (BuildCommand::Run(*this, BuildCommand::Placing::Build)) return;

  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT) && chip) {
    if (BuildCheck(map, *GetBuildModel(), *chip, true, nullptr)) BuildAt(*this, map, *chip);
  } else if (AppData::IsPushSoftLabel(SOFT_MODORU)) {
    ReturnToMenu(*this);
  }
}

// True means build at once. False covers a refusal as well as a question still open, which
// ProBuild picks up through buildDialog_ on a later frame. Silent refusals come first, then the
// shortage, then what stands in the way, so with costCheck set nobody is asked about a swap they
// can't afford.
bool GameForm::BuildCheck(Map& map, const ChipModel& model, MapChip& chip, bool costCheck,
                          Ptr<MapChip> replaceChip) {
  // The grid and the cursor show these refusals already.
  if (!FitsAt(map, model, chip, buildRotate_, replaceChip)) return false;
  const ChipList covered = map.BuildArea(model, chip.ax_, chip.ay_, buildRotate_);
  if (AnyModel(covered, std::mem_fn(&ChipModel::IsFixed))) return false;

  if (const std::string shortage = costCheck ? FindShortage(model) : ""; !shortage.empty()) {
    App().ShowPopupNow(shortage);
    return false;
  }
  if (covered.empty()) return true;

  const auto isEntrance = [](const ChipModel& each) {
    return each.type_ == ChipModel::TYPE_ENTRANCE;
  };
  // An entrance may only give way to another entrance.
  if (!isEntrance(model) && AnyModel(covered, isEntrance)) {
    Push(SubForm::MakeDialog(LT("入口无法置换")));
  } else if (DestructCheck(covered, &model)) {
    // The facility stays in hand over the one just built, so with "是" first the key that built it
    // would, pressed twice more, tear it down and pay for it again.
    buildChip_ = &chip;
    buildDialog_ = SubForm::MakeDialog(LT("下面有设施，<br>要置换吗？"), SubForm::BUTTONSTR_HAI_IIE,
                                       ANSWER_NO);
    Push(buildDialog_);
  }
  return false;
}

// Needs buildDialog_ to be set. Both members are cleared whatever the answer, so the next frame
// reads keys again; any result but yes counts as no.
Ptr<MapChip> GameForm::TakeBuildAnswer() {
  const bool yes = std::exchange(buildDialog_, nullptr)->result_ == ANSWER_YES;
  const Ptr<MapChip> chip = std::exchange(buildChip_, nullptr);
  return yes ? chip : nullptr;
}

MapChip& GameForm::BuildChip(MapChip& chip, ChipModel& model, int8_t build, bool payMoney) {
  buildPush_ = 0;
  if (payMoney) Pay(model);
  // Stock goes down even when payMoney is false; DestructChip gives the unit back.
  if (model.IsBuiltFromStock()) model.Add(-1);

  // The building goes up at the cell computed here, which need not be the one passed in, so the
  // caller gets the anchor back.
  const Point cell = model.GetPisteBuildAryPos(chip.ax_, chip.ay_);
  MapChip& anchor = GetMap().ChipAt(cell.x, cell.y);
  anchor.Build(model.id_, build, static_cast<int8_t>(buildRotate_), buildLightColor_,
               buildExRotate_, false);

  App().PlaySe(SE_BUILD);
  Resort().UpdataMapInfo(BuildChipInfo{&model, buildRotate_}, true);
  return anchor;
}

void GameForm::StartBuildEffect(const MapChip& chip) {
  buildEffectX_ = chip.ax_;
  buildEffectY_ = chip.ay_;
  buildEffectWait_ = BUILD_EFFECT_STEPS;
}

Ptr<ChipModel> GameForm::GetBuildModel() const {
  if (state_ == STATE_BUILD && buildNo_ != -1) return App().chipModelList_[buildNo_];
  return state_ == STATE_REPLACE ? replaceModel_ : nullptr;
}

ChipList GameForm::GetNoWayChip() const {
  const Ptr<ChipModel> model = GetBuildModel();
  const Ptr<MapChip> chip = model ? GetCursorChip() : nullptr;
  if (!chip) return {};
  return GetMap().GetNoWayChips(*model, chip->ax_, chip->ay_, buildRotate_, GetReplaceChip());
}

// Goes by the footprint, blocked ways and fixed buildings. Cost and the rules of DestructCheck are
// left to BuildCheck, so true can still end in a refusal.
bool GameForm::IsBuildOverwrite() const {
  const Ptr<ChipModel> model = GetBuildModel();
  const Ptr<MapChip> chip = GetCursorChip();
  if (!model || !chip || !Resort().buildNoWay_.empty()) return false;

  const ChipList covered = GetMap().BuildArea(*model, chip->ax_, chip->ay_, buildRotate_);
  return GetMap().CheckBuild(*model, chip->ax_, chip->ay_, buildRotate_) && !covered.empty() &&
         !AnyModel(covered, std::mem_fn(&ChipModel::IsFixed));
}

std::optional<Rect> GameForm::GetBuildFrameInfo() const {
  const Ptr<MapChip> chip = GetCursorChip();
  if (!chip) return std::nullopt;

  if (const Ptr<ChipModel> model = GetBuildModel()) {
    return Map::GetFootprint(*model, chip->ax_, chip->ay_, buildRotate_);
  }
  if ((state_ == STATE_DESTRUCT && chip->building_ && chip->IsDestruct()) ||
      (state_ == STATE_REPLACE && CheckReplace(chip))) {
    return chip->building_->GetAryArea();
  }
  // A lift shows the start station while it has no nodes and the end station once liftEnd_ is set;
  // in between there is no frame.
  if (state_ == STATE_BUILD_LIFT && (editLift_->node_.empty() || liftEnd_)) {
    const int station = editLift_->node_.empty() ? FACILITY_LIFT_START : FACILITY_LIFT_END;
    return Map::GetFootprint(*App().chipModelList_[station], chip->ax_, chip->ay_, 1);
  }
  return std::nullopt;
}

}  // namespace game
