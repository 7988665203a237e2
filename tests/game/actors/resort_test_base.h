#pragma once

#include <gmock/gmock.h>

#include "game/actors/actor_tools.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/people/customer.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/state/player.h"
#include "support/game/game_test.h"

namespace game {

// The starting resort with nobody in it and the clock stopped, to be filled by hand.
class ResortTest : public support::GameTest {
 protected:
  // The first rows of the guest table: a man who skis, and a boy.
  static constexpr int STUDENT = 0;
  static constexpr int SCHOOLBOY = 1;
  // On the carpet in the middle of the hotel.
  static constexpr Point HALL{38, 54};

  void SetUp() override;

  static Map& TheMap() { return *Resort().map_; }
  static void SetClock(int month, int hour);

  static Array<Ptr<ChipModel>> HotelModels(int type);
  static ChipModel& PisteModel(int type);
  // These make finished buildings. The second finds room in the hotel; null when there is none.
  static Shared<Building> Place(const ChipModel& model, Point anchor, int dir = 1);
  static Shared<Building> PlaceInHotel(const ChipModel& model, int dir = 1);
  static void Demolish(Building& building);

  static Shared<HumanCustomer> AddGuest(Point cell = HALL, int kind = STUDENT);
  // With a ticket, dressed, and with one piece of foot gear of a Ski::Type.
  static Shared<HumanCustomer> AddSkier(Point cell, int gear = 0);
  static bool IsPresent(const HumanCustomer& guest);

  // Logic steps of the map and its actors alone.
  static void Step(int steps = 1);
  static testing::AssertionResult StepUntil(const std::function<bool()>& done, int limit = 3000);

  // Until each of the guests has been seen with that command at the head of its queue.
  static testing::AssertionResult StepUntilAllRun(Array<Shared<HumanCustomer>> guests, int opcode);

  static int64_t Cash();
};

}  // namespace game
