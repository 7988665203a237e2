// A newcomer who does what the game tells it and nothing more: what the talks that have been held
// ask for, and the tip that the main menu gives beside its tabs. What each of them makes it do is
// the table in sayings.cpp.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "playtest/builder/builder.h"
#include "playtest/report.h"

namespace playtest {

using Job = Builder::Job;
using Jobs = Builder::Jobs;

// Something that the game says, named by its row in the content: an event, whose talks have been
// held once it has run, or an achievement, whose hint is the menu's tip.
struct Saying {
  enum class Kind { Event, Tip };
  Kind kind;
  const char* key;
  const char* gist;  // what the follower understood, for its log
  Jobs jobs;
};

// What the talks and tips say, and so what the follower does.
const orvo::Array<Saying>& Sayings();

class Follower {
 public:
  // Fails when the table names a row that the content lacks.
  explicit Follower(support::GameDriver& driver);

  // Called before every update of the map, with the updates so far; it acts as each hour begins.
  void Think(int steps);
  // The minutes at which it reached the steps of the opening.
  void AddTo(Report& report) const;

 private:
  struct Heard {
    const Saying* saying;
    int id;  // the row's number in its table
  };

  void Notice(int steps);
  void Reached(const std::string& what, int steps);
  void ReadTip(int steps);
  Jobs InForce() const;

  Builder builder_;
  Hands hands_;
  orvo::Array<Heard> events_;
  std::map<int, const Saying*> tips_;   // by achievement
  std::map<int, std::string> tipKeys_;  // every achievement's row, for those the table lacks
  std::set<int> heardEvents_;           // rows of events_
  std::set<int> readTips_;              // achievements whose hint it has read
  int hour_ = -1;
  std::optional<int> firstPlotStep_;
  std::optional<int> secondLiftStep_;
};

}  // namespace playtest
