#pragma once

#include <map>
#include <set>

#include "playtest/report.h"

namespace game {
class HumanCustomer;
}

namespace playtest {

// Follows every guest from arrival to departure.
class GuestCensus {
 public:
  // `step` counts the map's updates.
  void Observe(int step);
  void AddTo(Report& report) const;

 private:
  struct Record {
    orvo::Point position;
    int lastMoved = 0;
    int lastSeen = 0;
    bool skied = false;
    bool stuck = false;
  };

  void Observe(const game::HumanCustomer& guest, int step);

  std::map<int, Record> guests_;             // by actor id
  std::map<int, std::set<int>> liftRiders_;  // actor ids by lift id
  int latestStep_ = 0;
};

}  // namespace playtest
