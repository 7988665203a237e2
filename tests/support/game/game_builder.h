#pragma once

#include "game/map/map_fwd.h"
#include "game/screens/map/palette/build_command.h"
#include "support/game/game_driver.h"

namespace support {

// Works on the map of a running game. Cells are {column, row}.
class MapBuilder {
 public:
  // Free places on the map of a new game.
  static constexpr Point HOTEL_CORNER{36, 49};
  static constexpr Point MEADOW{30, 46};
  static constexpr Point LIFT_FOOT{41, 41};

  explicit MapBuilder(GameDriver& driver) : driver_(driver) {}

  // By its name in the language of the game.
  static game::ChipModel& Facility(const std::string& name);
  static game::MapChip& Cell(Point cell);
  // Puts a finished facility there, for nothing and without any check.
  static game::Building& Place(const std::string& name, Point cell, int dir = 1);
  // A block that a crew could start on.
  static game::MapChip& FindSite();

  // ---- As a player would. Talks are read, and camera moves waited for.

  void Settle();
  void PointAt(Point cell);
  // With the select key.
  void Select(Point cell);
  // With the mouse; the cell must be in view.
  void Tap(Point cell);
  Point ToView(Point cell) const;
  // Presses the key of a button of the command bar.
  void Command(game::BuildCommand::Type type);
  // Enters the mode that places the facility, with one more in stock.
  void StartPlacing(const std::string& name);
  // Lays a base station and so many towers of the first kind of lift, straight up the row.
  void StartLift(Point foot, int towers);
  void FinishLift();

 private:
  void SelectNextLiftNode();

  GameDriver& driver_;
};

}  // namespace support
