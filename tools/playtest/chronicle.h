#pragma once

#include "playtest/report.h"

namespace playtest {

// Prints a line of figures as each year of the resort closes.
class Chronicle {
 public:
  // After every update of the map.
  void Observe();
  void AddTo(Report& report) const;

 private:
  // The books are cleared as a year turns, so these are the figures of the step before.
  struct Year {
    int number = 0;
    int guests = 0;
    int64_t income = 0;
    int64_t otherIncome = 0;
    int64_t upkeep = 0;
    int64_t invested = 0;
    int64_t lowestMoney = INT64_MAX;
    int peak = 0;
  };

  void Print() const;

  Year year_;
  int guestsPeak_ = 0;
};

}  // namespace playtest
