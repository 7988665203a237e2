#pragma once

#include "game/menus/sub_form.h"
#include "game/screens/map/palette/build_command.h"
#include "support/game/game_driver.h"

namespace game {
class LiftModel;
}

namespace playtest {

// The cells of a lift's base station, towers and top station.
using LiftRoute = orvo::Array<orvo::Point>;

// Works the game's screens. It points and chooses without walking the cursor there, but whatever
// costs or earns anything is done by the key that a person would press.
class Hands {
 public:
  explicit Hands(support::GameDriver& driver) : driver_(driver) {}

  // False when the main menu does not offer it yet.
  bool OpenMenu(int type);
  // Reads whatever the secretary says first.
  void Open(const orvo::Shared<game::SubForm>& menu);
  // Selects the row of the open menu's list and presses select.
  void Choose(const game::ListItem& row, int presses = 1);
  void Press(int keyId = orvo::Keys::KEYID_SELECT);
  void ReadUntil(int menuType);
  void Finish();

  // It replaces whatever stands there.
  void Build(game::ChipModel& model, game::MapChip& cell, int direction);
  void BuildLift(game::LiftModel& model, const LiftRoute& route);
  // A button of the cell's command bar, if it has it.
  void Command(game::MapChip& cell, game::BuildCommand::Type type);

  support::GameDriver& Driver() const { return driver_; }

 private:
  void PointAt(const game::MapChip& cell);
  void PressOn(const game::MapChip& cell);
  void PressButton(game::BuildCommand::Type type);

  support::GameDriver& driver_;
};

}  // namespace playtest
