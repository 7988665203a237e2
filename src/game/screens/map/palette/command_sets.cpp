// Which commands each kind of subject offers, and what they do.

#include "framework/locale/translate.h"
#include "framework/media/seb.h"
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/wall_door.h"
#include "game/data/land/develop_area.h"
#include "game/data/story/event_data.h"
#include "game/ids/event_ids.h"
#include "game/ids/flag_ids.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/palette/build_command.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

using enum BuildCommand::Type;
using enum BuildCommand::Unit;
using LiftPhase = BuildCommand::LiftPhase;

constexpr int CAMERA_FRAMES = 10;
constexpr int NO_EVENT = -1;

void CycleLampColor(int& color) {
  color = (color + 1) % Building::LAMP_COLOR.Length();
}

// When the next node fits nowhere, the camera still goes to where it would stand.
void ShowNextLiftNode(GameForm& screen) {
  ChipList candidates = screen.GetLiftSetPos(true);
  if (candidates.empty()) {
    // With false, spots that cannot be built on are kept, but those off the map are not, so the
    // list may still be empty.
    candidates = screen.GetLiftSetPos(false);
    App().ShowPopupNow(LT("下面有障碍物"));
  }
  if (!candidates.empty()) screen.PushMoveCamera(*candidates.front(), CAMERA_FRAMES);
}

// There is at least one node, since this command is not offered for StartStation. The camera goes
// first, as it needs the node that is then removed. An edited line may go back past its old nodes;
// those laid again up to the old count cost nothing.
void TakeBackLiftNode(GameForm& screen) {
  Array<Shared<LiftNode>>& nodes = screen.editLift_->node_;
  screen.PushMoveCamera(*nodes.back()->parent_, CAMERA_FRAMES);
  nodes.pop_back();

  if (nodes.Length() < 2) screen.liftEnd_ = false;
  if (nodes.empty()) screen.RefreshLiftMarks();
}

// The order fixes the keys: Back is on the pound key for FirstTower, on 6 for Towers and on 7 for
// EndStation. The commands change the screen, not the bar; the next Run sees the new phase and
// makes a new bar.
void AddLiftCommands(BuildCommand& bar, GameForm& screen, LiftPhase phase) {
  if (phase == LiftPhase::StartStation || phase == LiftPhase::EndStation) {
    bar.AddCommand(TYPE_ROTATE, [&screen] {
      screen.liftReverse_ = !screen.liftReverse_;
      screen.liftEnd_ ? ShowNextLiftNode(screen) : screen.RefreshLiftMarks();
    });
  }

  if (phase == LiftPhase::Towers || phase == LiftPhase::EndStation) {
    bar.AddCommand(TYPE_MODE_CHANGE, [&screen] {
      screen.liftEnd_ = !screen.liftEnd_;
      ShowNextLiftNode(screen);
    });
  }

  if (phase != LiftPhase::StartStation) {
    bar.AddCommand(TYPE_BACK, [&screen] { TakeBackLiftNode(screen); });
  }
}

// A model turns either through its direction sprites or through the frames of one.
void Rotate(GameForm& screen, ChipModel& model) {
  if (model.exRotate_ == 0) {
    screen.buildExRotate_ =
        Mod(std::max(screen.buildExRotate_, 0) + 1, model.GetSeb(Lib::DIR_RIGHT)->GetMaxFrame());
  } else {
    // Directions without a sprite are skipped: from 0, with sprites at 0 and 2, it stops at 2.
    // After one full circle it ends where it started.
    for (int turn = 0; turn < grid::DIRECTION_COUNT; turn++) {
      screen.buildRotate_ = (screen.buildRotate_ + 1) % grid::DIRECTION_COUNT;
      if (model.GetSebID(screen.buildRotate_) != -1) break;
    }
  }
  Resort().UpdataMapInfo(BuildChipInfo{&model, screen.buildRotate_}, false);
}

void AddLampSwitch(BuildCommand& bar, GameForm& screen, const ChipModel& model) {
  if (!model.IsLamp()) return;
  bar.AddCommand(TYPE_MODE_CHANGE, [&screen] { CycleLampColor(screen.buildLightColor_); });
}

void AddBuildCommand(BuildCommand& bar, GameForm& screen, ChipModel& model) {
  AddLampSwitch(bar, screen, model);

  const Array<Ptr<WallDoor>> doors = WallDoor::GetList(WallDoor::TYPE_DOOR);
  if (model.type_ == ChipModel::TYPE_ENTRANCE && doors.Length() > 1) {
    // The local doors is copied into the command, which runs after this function has ended. The
    // screen and the model are objects outside it, so capturing them by reference holds for as
    // long as they live.
    bar.AddCommand(TYPE_MODE_CHANGE,
                   [&screen, doors] { BuildCommand::ChangeWall(doors, screen.buildEntrance_); });
  }

  if (model.IsRotate()) bar.AddCommand(TYPE_ROTATE, [&] { Rotate(screen, model); });
}

// The door and both walls change together.
void AddEntranceCommands(BuildCommand& bar, GameForm& screen) {
  if (WallDoor::GetList(WallDoor::TYPE_DOOR).Length() < 2) return;

  // Unlike the choice made while building, this changes the resort's designs at once. Each list
  // wraps at its own length: with 3 doors and 2 inner walls, a pair comes back after 6 presses.
  bar.AddCommand(TYPE_MODE_CHANGE, [&screen] {
    auto& designs = Resort().state_;
    BuildCommand::ChangeWall(WallDoor::GetList(WallDoor::TYPE_DOOR), designs[Player::STATE_DOOR]);
    BuildCommand::ChangeWall(WallDoor::GetList(WallDoor::TYPE_IN_WALL),
                             designs[Player::STATE_IN_WALL]);
    BuildCommand::ChangeWall(WallDoor::GetList(WallDoor::TYPE_OUT_WALL),
                             designs[Player::STATE_OUT_WALL]);
    screen.ResetOffscreen();
  });
}

int GetGreetingEvent(const ChipModel& model) {
  switch (model.buildHotelType_) {
    case ChipModel::HOTEL_BUILD_TYPE_TUNEUP: return EV_TOUCH_TUNE_SHOP;
    case ChipModel::HOTEL_BUILD_TYPE_RENTAL: return EV_TOUCH_RENTAL_SHOP;
    case ChipModel::HOTEL_BUILD_TYPE_GOODS: return EV_TOUCH_GOODS_SHOP;
    case ChipModel::HOTEL_BUILD_TYPE_RESTAURANT: return EV_TOUCH_FOOD_SHOP;
    default: return model.IsInterestChip(false) ? EV_TOUCH_BUILD : NO_EVENT;
  }
}

// The first clerk speaks, or else the secretary.
void QueueGreeting(GameForm& screen, const Building& building) {
  const ChipModel& model = *building.GetModel();
  const int event = GetGreetingEvent(model);
  if (event == NO_EVENT) return;

  if (building.clerks_.empty()) {
    screen.AddCommandEvent(event, Talk::TYPE_OPERATOR, -1, model.name_);
  } else {
    screen.AddCommandEvent(event, Talk::TYPE_CLERK, building.clerks_[0]->modelID_, model.name_);
  }
}

void AddMonthlyFigures(BuildCommand& bar, const Shared<Building>& building) {
  const ChipModel& model = *building->GetModel();
  if (model.IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_LOBBY})) {
    bar.AddBuildInfo(LT("整体来客数"), UNIT_NINN,
                     [] { return Resort().count_[Player::COUNT_MONTH_GUEST]; });
    bar.AddBuildInfo(LT("整体利润"), UNIT_PLUS_G,
                     [] { return static_cast<int>(Resort().GetMonthProfit()); });
    return;
  }

  const bool sellsGoods = !model.foodList_.empty();
  if (!sellsGoods && !model.IsInterestChip(false) &&
      !model.IsHotelBuild(
          {ChipModel::HOTEL_BUILD_TYPE_TICKET, ChipModel::HOTEL_BUILD_TYPE_RENTAL})) {
    return;
  }

  // These are read anew at each update, and the copied pointer keeps the building alive for them.
  // A facility that sells goods gets four rows, others that come this far two.
  bar.AddBuildInfo(LT("来客人数"), UNIT_NINN, [=] { return building->GetGuestNum(); });
  bar.AddBuildInfo(LT("营业额"), UNIT_PLUS_G,
                   [=] { return static_cast<int>(building->monthlyProfit_); });
  if (!sellsGoods) return;

  bar.AddBuildInfo(LT("材料费"), UNIT_MINUS_G,
                   [=] { return static_cast<int>(building->monthlyCost_); });
  bar.AddBuildInfo(
      LT("在库"), UNIT_KO, [=] { return building->foodStockAllNum_; },
      [=] { return building->foodStockAllMax_; });
}

void AddUpgradeCommand(BuildCommand& bar, GameForm& screen, MapChip& chip) {
  if (!Resort().CheckEventFlag(FLAG_OPEN_SHOP_UPDATE)) return;
  bar.AddCommand(TYPE_UPDATE, [&] { screen.Push(SubForm::CreateChipAddResource(chip)); });
}

// Early returns decide what is offered: nothing for a fixed facility, designs alone for the
// entrance, and for a shop out of stock Supply with at most the upgrade before it. The rest end
// with Info, Move and Destruct; on a lamp with no upgrade these are on 6, 7 and 8, after the
// colour on the pound key.
void AddFacilityCommands(BuildCommand& bar, GameForm& screen, MapChip& chip) {
  const Shared<Building> building = chip.ShareBuilding();
  const ChipModel& model = *building->GetModel();
  if (model.IsFixed()) return;

  if (model.type_ == ChipModel::TYPE_ENTRANCE) {
    AddEntranceCommands(bar, screen);
    return;
  }

  // The stock of a shop under construction has not been counted yet.
  if (model.IsShopBuild() && building->IsFinished() && !building->IsShopStockOk()) {
    AddUpgradeCommand(bar, screen, chip);
    bar.AddCommand(TYPE_SUPPLY, [building] {
      building->ResetShopInfo();
      App().AddPopup(LT("补充了商品"));
    });
    return;
  }

  if (model.type_ == ChipModel::TYPE_HOTEL_BUILD) {
    // Queued while the bar is being filled, so once for each bar and not at each update.
    QueueGreeting(screen, *building);
    AddMonthlyFigures(bar, building);
  }

  if (model.IsLamp()) {
    bar.AddCommand(TYPE_MODE_CHANGE, [building] { CycleLampColor(building->lampColor_); });
  }
  if (model.IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_TUNEUP})) {
    bar.AddCommand(TYPE_TUNE, [&] { screen.Push(MakeShared<SubForm>(SubForm::TYPE_TUNE_LIST)); });
  }
  if (model.IsInterestChip(false)) AddUpgradeCommand(bar, screen, chip);

  bar.AddCommand(TYPE_INFO, [&] { screen.Push(SubForm::CreateMapChipInfo(chip)); });
  // Handing over the cell skips the picking step when the facility can be moved.
  bar.AddCommand(TYPE_MOVE, [&] { screen.ReplaceMode(&chip); });
  bar.AddCommand(TYPE_DESTRUCT, [&] { screen.Demolish(chip); });
}

void AddStationCommands(BuildCommand& bar, GameForm& screen, MapChip& chip) {
  screen.AddCommandEvent(EV_TOUCH_LIFT_LANDING, Talk::TALK_DEFAULT, 0, "");

  bar.AddCommand(TYPE_INFO, [&] { screen.Push(SubForm::CreateLiftInfo(chip)); });
  bar.AddCommand(TYPE_EDIT, [&] {
    App().eventList_[EV_FIRST_BUILD_LIFT]->ExeEvent();
    screen.EditLiftMode(*chip.GetLiftNode());
  });
  bar.AddCommand(TYPE_DESTRUCT, [&] {
    if (screen.DestructCheck(chip)) screen.DestructChip(&chip, true, false);
  });
}

// One crew takes the whole chain, the selected block last.
void SendCrew(GameForm& screen, MapChip& block) {
  // The cost is read before the selected block joins the list, just as IsActive reads it while
  // blocks are being reserved, so the sum taken is the sum that was tested.
  Resort().AddMoney(Player::MONEY_TYPE_DEVELOP, -screen.GetDevelopReserveCost());
  screen.developReserve_.push_back(&block);
  // exchange empties the screen's list as it hands the blocks over.
  Resort().AddWorker(std::exchange(screen.developReserve_, {}));
}

void AddLandCommands(BuildCommand& bar, GameForm& screen, MapChip& chip) {
  if (!Resort().CheckEventFlag(FLAG_OPEN_DEVELOP)) return;
  if (chip.baseType_ == MapChip::BASE_TYPE_ALWAYS_HARVEST) return;

  // Any cell of a block leads to its origin, so a block is listed by the same cell whichever was
  // pressed.
  MapChip& block = chip.map_->ChipAt(chip.GetDevelopAx(), chip.GetDevelopAy());
  bar.AddCommand(TYPE_DEVELOP, [&] { SendCrew(screen, block); });

  // Reserve is offered with none or one block listed, so these commands can reserve two; the one
  // selected for SendCrew makes three in a chain.
  if (screen.developReserve_.Length() <= 1 && !screen.GetDevelopReserveArea(&chip).empty()) {
    bar.AddCommand(TYPE_RESERVE, [&] {
      if (screen.developReserve_.empty()) screen.ChangeState(GameForm::STATE_DEVELOP_RESERVE);
      screen.developReserve_.push_back(&block);
    });
  }

  if (screen.state_ == GameForm::STATE_DEVELOP_RESERVE) {
    // These have no function: pressing one leaves its type in clickButtonType_ and makes Update
    // return true, for the caller to act on.
    bar.AddCommand(screen.developReserve_.empty() ? TYPE_CLOSE : TYPE_BACKSPACE);
  }
}

// Has one overload for each kind of subject, so a kind added to Subject needs one here as well for
// std::visit.
struct CommandChooser {
  void operator()(std::monostate /*nothing*/) const {}
  void operator()(LiftPhase phase) const { AddLiftCommands(bar, screen, phase); }
  void operator()(Ptr<ChipModel> model) const { AddLampSwitch(bar, screen, *model); }

  void operator()(BuildCommand::Placing /*mode*/) const {
    if (const Ptr<ChipModel> model = screen.GetBuildModel()) AddBuildCommand(bar, screen, *model);
  }

  void operator()(const Shared<HumanBase>& figure) const {
    const auto guest = DynamicCast<HumanCustomer>(figure);
    if (!guest || guest->school_) return;
    // Here form names the screen itself. Using the member directly would capture this chooser, a
    // temporary that is gone once Init has ended. The copied pointer keeps the guest alive for the
    // command.
    bar.AddCommand(TYPE_INFO,
                   [&form = screen, guest] { form.Push(SubForm::CreateCustomerDetail(guest)); });
  }

  void operator()(Ptr<MapChip> chip) const {
    // What stands on the cell comes first; the land commands are for a cell with neither a
    // building nor a lift node. Towers offer nothing.
    if (chip->GetBuilding()) {
      AddFacilityCommands(bar, screen, *chip);
    } else if (const Ptr<LiftNode> node = chip->GetLiftNode()) {
      if (!node->IsTower()) AddStationCommands(bar, screen, *chip);
    } else if (chip->develop_) {
      AddLandCommands(bar, screen, *chip);
    }
  }

  BuildCommand& bar;
  GameForm& screen;
};

}  // namespace

bool BuildCommand::Init(Subject subject) {
  obj_ = std::move(subject);
  // Visits obj_, as subject has been moved from. Commands are added to those already there, so a
  // bar is filled once; Run makes a new one for a new subject.
  std::visit(CommandChooser{*this, *parent_}, obj_);
  return !command_.empty();
}

void BuildCommand::ChangeWall(const Array<Ptr<WallDoor>>& list, int& id) {
  if (list.empty()) return;

  const auto current =
      std::ranges::find_if(list, [&](const WallDoor* each) { return each->id_ == id; });
  // An id not in the list counts as the first. With ids 4, 7 and 9, 7 leads to 9 and 9 to 4, while
  // 5 leads to 7.
  const auto place = current == list.end() ? 0 : current - list.begin();
  id = list[(place + 1) % list.Length()]->id_;
}

}  // namespace game
