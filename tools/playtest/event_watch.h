#pragma once

#include <string>
#include <vector>

#include "playtest/report.h"

namespace playtest {

// Prints a line each time one of the events that a run was asked about starts, so that whoever
// adds an event can see when the campaign reaches it. Events are named by their keys in
// content/tables/events.
class EventWatch {
 public:
  // Fails when a key names no event of the content.
  explicit EventWatch(const std::vector<std::string>& keys);

  // After every update of the map.
  void Observe();
  // `event_starts`: how often each event started, in the order of the keys.
  void AddTo(Report& report) const;

 private:
  struct Watched {
    std::string key;
    int id;  // the row's number in its table
    int starts = 0;
  };

  orvo::Array<Watched> events_;
};

}  // namespace playtest
