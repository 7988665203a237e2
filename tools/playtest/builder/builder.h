// A simple, sensible player. It pays every price and passes every check that a person would.
#pragma once

#include <map>

#include "playtest/builder/hands.h"

namespace game {
class Harvest;
class RallyData;
}  // namespace game

namespace playtest {

class Builder {
 public:
  explicit Builder(support::GameDriver& driver) : hands_(driver) {}

  // Called before every update of the map; it acts as each hour begins.
  void Think();
  // For a window that has opened unasked. False leaves it to be closed.
  bool Answer();

 private:
  using Materials = orvo::Array<orvo::Array<int>>;  // {material, amount}

  // ---- Money and materials (builder.cpp)

  // What is left once the coming bills and any rank's fee are put by.
  static int64_t Spare();
  // What one thing that can wait may cost, while the next wing of the hotel is saved for.
  static int64_t PocketMoney();
  // Processes what it can; what is still missing is remembered in wanted_.
  bool Gather(const Materials& materials);
  void Process(game::Harvest& product);
  void Shop();

  // ---- The office (office.cpp)

  void RankUp();
  void SignSponsor();
  void Research();
  void Advertise();
  void DevelopGoods();
  void Race();
  void RunRace(game::RallyData& tournament);

  // ---- The hotel (hotel.cpp)

  void Restock();
  void BuildHotel();
  bool BuildInHotel(game::ChipModel& model);

  // ---- The mountain (mountain.cpp)

  void ClearLand();
  void BuildPiste();
  void BuildLift();
  void ChangeLift(const game::LiftSet& line, game::LiftModel& model);

  Hands hands_;
  int hour_ = -1;
  int months_ = 0;
  std::set<int> wanted_;          // raw materials that something waits for
  std::map<int, int> lastRaced_;  // months_ by tournament
  orvo::Shared<game::SubForm> visitedShop_;
};

}  // namespace playtest
