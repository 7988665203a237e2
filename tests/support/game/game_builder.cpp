/*
 * Changes the map of a running game in two ways: directly on its cells, or through the keys, mouse
 * and modes that a player uses. The second way goes through the GameDriver, and most of its steps
 * end in Settle, so the next one finds the map on top with no script running. A lift is begun with
 * StartLift and closed with FinishLift, which relies on the command bar being open.
 */
#include "support/game/game_builder.h"

#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/map.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/palette/develop_terms.h"
#include "game/state/player.h"

namespace support {

using namespace game;

// Empty slots in the list are passed over, and the first model of that name wins.
ChipModel& MapBuilder::Facility(const std::string& name) {
  for (const auto& model : App().chipModelList_) {
    if (model && model->name_ == name) return *model;
  }
  throw GameError("no facility is called " + name);
}

MapChip& MapBuilder::Cell(Point cell) {
  return GameForm::GetMap().ChipAt(cell.x, cell.y);
}

// The building is fetched from the cell only after the map information has been brought up to
// date.
Building& MapBuilder::Place(const std::string& name, Point cell, int dir) {
  Cell(cell).Build(Facility(name).id_, 1, static_cast<int8_t>(dir), 0, -1, false);
  Resort().UpdataMapInfo(MapTool::None, true);
  return *Cell(cell).GetBuilding();
}

// Takes the first development site whose corner cell is piste and has nothing in the way of
// clearing it.
MapChip& MapBuilder::FindSite() {
  for (const Map::DevelopData& site : GameForm::GetMap().developData_) {
    MapChip& corner = Cell({site.ax_, site.ay_});
    if (corner.baseType_ == MapChip::BASE_TYPE_PISTE && !FindDevelopHindrance(corner))
      return corner;
  }
  throw GameError("no land can be cleared");
}

// The condition does work as well: before each frame it closes whatever windows are open, except
// during a camera move, which has to run out by itself.
void MapBuilder::Settle() {
  driver_.SkipUntil("the map to settle", [&] {
    if (!driver_.IsMenu(SubForm::TYPE_MOVE_CAMERA)) driver_.CloseWindows();
    return driver_.IsOnMap() && driver_.Map().script_.empty();
  });
  driver_.Skip(3);
}

void MapBuilder::PointAt(Point cell) {
  GameForm& screen = driver_.Map();
  const Point center = Cell(cell).GetCellCenter();
  // Focus and any drag left from earlier input are cleared before the cursor is set.
  screen.DropFocus();
  screen.drugPos_.reset();
  screen.drugEndPos_.reset();
  screen.cursorHideWait_ = 0;  // or a passing guest would be picked
  screen.SetCursor(center.x, center.y);
  driver_.Step();
}

void MapBuilder::Select(Point cell) {
  PointAt(cell);
  driver_.Press(Keys::KEYID_SELECT);
  Settle();
}

void MapBuilder::Tap(Point cell) {
  // Runs a frame before ToView reads the camera.
  driver_.Step();
  driver_.Tap(ToView(cell));
  Settle();
}

// Takes the camera off the cell's centre, scales the rest and adds the top of the view. At twice
// SCALE_NORMAL, a centre 50 to the right of the camera lands at x 100.
Point MapBuilder::ToView(Point cell) const {
  const GameForm& screen = driver_.Map();
  const Point inView = Cell(cell).GetCellCenter() - Point{screen.camX_, screen.camY_};
  return {inView.x * screen.scale_ / GameForm::SCALE_NORMAL,
          inView.y * screen.scale_ / GameForm::SCALE_NORMAL + GameForm::VIEW_Y};
}

// Does not settle afterwards; the caller has to.
void MapBuilder::Command(BuildCommand::Type type) {
  const Shared<BuildCommand> bar = driver_.Map().buildCommand_;
  if (!bar) throw GameError("no command bar is open");

  const auto command = std::ranges::find(bar->command_, type, &BuildCommand::Command::type_);
  if (command == bar->command_.end()) {
    throw GameError(fmt::format("the bar has no command {}", static_cast<int>(type)));
  }
  driver_.Press(command->touch_);
}

void MapBuilder::StartPlacing(const std::string& name) {
  ChipModel& model = Facility(name);
  if (model.IsBuiltFromStock()) model.Add(1);
  driver_.Map().BuildMode(model.id_, -1);
  Settle();
}

// The foot takes one selection and each tower another, so three towers make four.
void MapBuilder::StartLift(Point foot, int towers) {
  driver_.Map().BuildLiftMode(*App().liftModelList_[0]);
  Settle();
  Select(foot);
  for (int i = 0; i < towers; i++) SelectNextLiftNode();
}

void MapBuilder::FinishLift() {
  Command(BuildCommand::TYPE_MODE_CHANGE);
  Settle();
  SelectNextLiftNode();
}

// Picks the last of the places the game offers; back() needs the list not to be empty.
void MapBuilder::SelectNextLiftNode() {
  const ChipList free = driver_.Map().GetLiftSetPos(true);
  if (free.empty()) throw GameError("the lift cannot go on");
  Select({free.back()->ax_, free.back()->ay_});
}

}  // namespace support
