/*
 * Works the game's screens for the builder by setting what is pointed at or selected and then
 * sending the key press that acts on it. Menus are pushed onto the form manager and read through
 * until the wanted one is on top. Work on the map aims at a cell, presses, and closes with Finish,
 * which puts the map back in its main state. After OpenMenu, Open or Choose nothing is closed, so
 * the caller has to end with Finish itself.
 */
#include "playtest/builder/hands.h"

#include "game/data/facilities/chip_model.h"
#include "game/map/map.h"
#include "game/menus/main_menu/new_marks.h"
#include "game/screens/map/game_form.h"
#include "game/ui/form_manager.h"
#include "game/util/scroll_list.h"

namespace playtest {

using namespace game;

namespace {

constexpr int MOST_PRESSES = 400;
constexpr int FRAMES_TO_OPEN = 3;

}  // namespace

bool Hands::OpenMenu(int type) {
  if (!NewMarks::CheckFindItem(type)) return false;
  Open(MakeShared<SubForm>(type));
  return true;
}

void Hands::Open(const Shared<SubForm>& menu) {
  FormManager::GetInstance().Push(menu);
  ReadUntil(menu->type_);
}

// It looks before it presses, so the wanted menu never receives a key here. After 400 presses
// without it, it throws rather than loop on a screen that won't give way.
void Hands::ReadUntil(int menuType) {
  for (int press = 0; press < MOST_PRESSES; press++) {
    driver_.Skip(FRAMES_TO_OPEN);
    if (driver_.IsMenu(menuType)) return;
    Press();
  }
  throw support::GameError(fmt::format("menu {} did not come: {}", menuType, driver_.Describe()));
}

void Hands::Choose(const ListItem& row, int presses) {
  const Shared<SubForm> menu = SubForm::Top();
  for (int press = 0; press < presses; press++) {
    // Between two presses, whatever the first one opened is read away until the same type of menu
    // is back; the row is then looked up again, as its place may have changed.
    if (press > 0) ReadUntil(menu->type_);
    menu->scrollList_->select_ = menu->scrollList_->list_.IndexOf(row);
    Press();
  }
}

void Hands::Press(int keyId) {
  driver_.PressUnseen(keyId);
}

void Hands::Finish() {
  driver_.CloseWindows();
  GameForm& screen = driver_.Map();
  if (!screen.IsMainState()) screen.ChangeState(GameForm::STATE_MAIN);
  screen.buildCommand_ = nullptr;
}

void Hands::PointAt(const MapChip& cell) {
  GameForm& screen = driver_.Map();
  screen.DropFocus();
  screen.drugPos_.reset();
  screen.drugEndPos_ = cell.GetCellCenter();
}

// Once the camera has stopped gliding.
void Hands::PressOn(const MapChip& cell) {
  driver_.Play(2);
  PointAt(cell);
  Press();
}

// Does nothing when no bar is open or the bar lacks that button.
void Hands::PressButton(BuildCommand::Type type) {
  const Shared<BuildCommand> bar = driver_.Map().buildCommand_;
  if (!bar) return;

  const auto button = std::ranges::find(bar->command_, type, &BuildCommand::Command::type_);
  if (button != bar->command_.end()) Press(button->touch_);
}

void Hands::Build(ChipModel& model, MapChip& cell, int direction) {
  GameForm& screen = driver_.Map();
  PointAt(cell);
  screen.BuildMode(model.id_, -1);
  screen.buildRotate_ = direction;
  PressOn(cell);
  if (screen.buildDialog_) {
    ReadUntil(SubForm::TYPE_DIALOG);
    Press(orvo::Keys::KEYID_LEFT);  // from "否" to "是"
    Press();
    driver_.Play(2);
  }
  Finish();
}

void Hands::BuildLift(LiftModel& model, const LiftRoute& route) {
  driver_.Map().BuildLiftMode(model);
  for (const Point& cell : route) {
    // The addresses are compared, not the coordinates, so only the last element switches the mode,
    // just before the top station is placed.
    if (&cell == &route.back()) {
      driver_.Play(2);
      PressButton(BuildCommand::TYPE_MODE_CHANGE);
    }
    PressOn(GameForm::GetMap().ChipAt(cell.x, cell.y));
  }
  Finish();
}

void Hands::Command(MapChip& cell, BuildCommand::Type type) {
  // Selecting something may start a talk, which closes the bar.
  for (int attempt = 0; attempt < 2; attempt++) {
    driver_.Play(1);
    PointAt(cell);
    if (!driver_.Map().OpenCommandBar(cell)) return;
    // A talk pending after the first try sends it round to open the bar again; the second try
    // drops the script and presses regardless.
    if (attempt == 0 && !driver_.Map().script_.empty()) continue;
    driver_.Map().script_.clear();
    PressButton(type);
    break;
  }
  Finish();
}

}  // namespace playtest
