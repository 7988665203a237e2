// A simple, sensible player. It pays every price and passes every check that a person would.
#pragma once

#include <map>
#include <set>

#include "playtest/builder/hands.h"

namespace game {
class Harvest;
class RallyData;
}  // namespace game

namespace playtest {

class Builder {
 public:
  // What it sees to in its round of the resort, in the order in which it does them.
  enum class Job {
    Restock,    // shops whose stock has run out
    ClearLand,  // the cheapest plot, every hour
    Rooms,      // the hotel's rooms and ornaments, every other hour
    RankUp,     // from here on, every six hours
    Sponsor,
    Research,
    Advert,
    Lift,     // better lines, and once a day a new one that reaches higher than the rest
    NewLift,  // a new line that climbs some way, wherever a permit allows; the others stay
    Piste,    // snowmen, nets, lamps and the like
    Goods,
    Tournament,
  };
  using Jobs = std::set<Job>;
  static const Jobs EVERY_JOB;

  explicit Builder(support::GameDriver& driver) : hands_(driver) {}

  // Called before every update of the map; it acts as each hour begins.
  void Think() { Work(EVERY_JOB); }
  // The same round, doing only those jobs.
  void Work(const Jobs& jobs);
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
  enum class Reach { SomeWay, AboveTheRest };
  void LayLift(game::LiftModel& model, Reach reach);
  static orvo::Ptr<game::LiftModel> FinestLift();
  static bool CanAffordLift(const game::LiftModel& model, int nodes);
  void ChangeLift(const game::LiftSet& line, game::LiftModel& model);

  Hands hands_;
  int hour_ = -1;
  int months_ = 0;
  std::set<int> wanted_;          // raw materials that something waits for
  std::map<int, int> lastRaced_;  // months_ by tournament
  orvo::Shared<game::SubForm> visitedShop_;
};

}  // namespace playtest
