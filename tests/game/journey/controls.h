#pragma once

#include "game/screens/map/palette/build_command.h"
#include "game/util/list_item.h"
#include "support/game/game_driver.h"

namespace game {

// What a player does, whether with the mouse alone or with the keys alone.
class Controls {
 public:
  explicit Controls(support::GameDriver& driver) : driver_(driver) {}
  virtual ~Controls() = default;

  // Reads on through talks and notices until the top screen has something else to offer.
  void ReadOn();
  // Scrolls to the cell and selects it.
  void Select(const MapChip& cell);
  // From the map, by way of the main menu.
  void ChooseFromBuildMenu(const ListItem& entry);

  virtual void SoftKey(int keyId) = 0;
  virtual void Acknowledge() = 0;
  // Makes `index` the top screen's value of that kind, and confirms it.
  virtual void Choose(int kind, int index, int keyToMoveOn = Keys::KEYID_DOWN) = 0;
  virtual void Command(BuildCommand::Type type) = 0;
  virtual void SetFastSpeed() = 0;

 protected:
  // In map pixels; nothing once the cell can be confirmed.
  virtual Point DistanceTo(const MapChip& cell) const;
  virtual void Confirm(const MapChip& cell) = 0;
  // By about that many map pixels.
  virtual void MoveCursor(Point distance) = 0;
  virtual void ChooseBuildCell(int tab, int index) = 0;

  int KeyOf(BuildCommand::Type type) const;

  support::GameDriver& driver_;
};

std::unique_ptr<Controls> MakeMouseControls(support::GameDriver& driver);
std::unique_ptr<Controls> MakeKeyControls(support::GameDriver& driver);

}  // namespace game
