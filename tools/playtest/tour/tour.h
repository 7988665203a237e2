#pragma once

#include <functional>
#include <set>
#include <string>

#include "playtest/report.h"
#include "support/game/game_driver.h"

namespace playtest {

// A walk through every screen, map mode and kind of menu, with a picture of each. Each area of the
// game lists its stops in a file of its own, and areas.cpp lists the areas.
class Tour {
 public:
  // Only the stops whose "area_name" holds `only` are visited.
  Tour(support::GameDriver& gameDriver, std::string folder, std::string only);

  // `visit` starts on the map of a running game, with nothing open, and leaves on the screen what
  // is to be pictured. Stops of one area share their game; an error spoils only its own stop.
  void Stop(const std::string& name, const std::function<void()>& visit);
  // The same for a screen that only has to be made and pushed.
  void Show(const std::string& name, const std::function<orvo::Shared<orvo::FormBase>()>& make);
  // The same, starting at the title's menu.
  void TitleStop(const std::string& name, const std::function<void()>& visit);
  // One more picture from within a stop, named after it and `detail`.
  void Picture(const std::string& detail);

  Report Run();

  support::GameDriver& driver;

 private:
  static constexpr int FRAMES_TO_APPEAR = 20;

  void Visit(const std::string& name, const std::function<void()>& prepare,
             const std::function<void()>& visit);
  void ReturnToMap();
  void ReportStrayControls(const std::string& detail);

  std::string folder_;
  std::string only_;
  std::string area_;
  std::string stop_;
  bool needsNewGame_ = true;
  int visits_ = 0;
  int screens_ = 0;
  std::set<int> menuKinds_;
  Report report_;
};

struct Area {
  const char* name;
  void (*visit)(Tour& tour);
};

orvo::Array<Area> Areas();

}  // namespace playtest
