#include "playtest/follower/follower.h"

#include "content/core/build.h"
#include "content/tables/source/sheet.h"
#include "game/core/app_data.h"
#include "game/data/progress/achieve.h"
#include "game/map/map.h"
#include "game/menus/main_menu/main_menu.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "game/ui/form_manager.h"

namespace playtest {

using namespace game;

namespace {

// A player glances at the menu's tip some four times a day.
constexpr int HOURS_BETWEEN_TIPS = 6;
constexpr int SECONDS_PER_MINUTE = 60;

// The rows of one content table by name. The game knows them only by number.
std::map<std::string, int, std::less<>> RowNumbers(const std::string& table,
                                                   std::string_view idPrefix) {
  const content::Build build(SOURCE_TREE "/content", SOURCE_TREE "/src/game/ids");
  const content::Sheet sheet(build, table, idPrefix);
  std::map<std::string, int, std::less<>> numbers;
  for (const content::Row& row : sheet.Rows()) numbers.emplace(row.Key(), row.Id());
  return numbers;
}

int NumberOf(const std::map<std::string, int, std::less<>>& numbers, const Saying& saying) {
  const auto found = numbers.find(saying.key);
  if (found == numbers.end()) {
    const char* table = saying.kind == Saying::Kind::Event ? "event" : "achievement";
    throw support::GameError(fmt::format(
        "the follower listens for the {} {}, which the content lacks", table, saying.key));
  }
  return found->second;
}

// At normal speed the map takes a step in every frame.
double Minute(int steps) {
  return double(steps) / FormManager::FRAMES_PER_SECOND / SECONDS_PER_MINUTE;
}

}  // namespace

Follower::Follower(support::GameDriver& driver) : builder_(driver), hands_(driver) {
  const auto events = RowNumbers("events", "EV_");
  const auto achievements = RowNumbers("achievements", "");
  for (const auto& [key, id] : achievements) tipKeys_.emplace(id, key);
  for (const Saying& saying : Sayings()) {
    if (saying.kind == Saying::Kind::Event) {
      events_.push_back({&saying, NumberOf(events, saying)});
    } else {
      tips_.emplace(NumberOf(achievements, saying), &saying);
    }
  }
}

void Follower::Think(int steps) {
  Notice(steps);
  if (std::exchange(hour_, AppData::GetHour()) == AppData::GetHour()) return;

  if (hour_ % HOURS_BETWEEN_TIPS == 0) ReadTip(steps);
  builder_.Work(InForce());
}

// The steps of the opening, as the resort reaches them.
void Follower::Notice(int steps) {
  for (const Heard& event : events_) {
    if (!App().CheckEvent(event.id) || !heardEvents_.insert(event.id).second) continue;
    Reached(fmt::format("{} ({})", event.saying->key, event.saying->gist), steps);
  }
  if (!firstPlotStep_ && Resort().count_[Player::COUNT_DEVELOP] > 0) {
    firstPlotStep_ = steps;
    Reached("first plot cleared", steps);
  }
  if (!secondLiftStep_ && GameForm::GetMap().liftSet_.Length() >= 2) {
    secondLiftStep_ = steps;
    Reached("second lift built", steps);
  }
}

void Follower::Reached(const std::string& what, int steps) {
  fmt::print("minute {:5.1f}  {}\n", Minute(steps), what);
  std::fflush(stdout);
}

// Opens the main menu as a player does, reads the tip beside its tabs and closes it again.
void Follower::ReadTip(int steps) {
  hands_.Open(MakeShared<SubForm>(SubForm::TYPE_MAIN_MENU));
  const Ptr<Achieve> tip = SubForm::Top()->State<MainMenuState>().tip;
  hands_.Finish();
  if (!tip || !readTips_.insert(tip->id_).second) return;

  const auto known = tips_.find(tip->id_);
  if (known == tips_.end()) {
    Reached(fmt::format("tip {}: not in the follower's table", tipKeys_.at(tip->id_)), steps);
  } else {
    Reached(fmt::format("tip {} ({})", known->second->key, known->second->gist), steps);
  }
}

// What the talks held so far ask for, and the tips read whose goals are still open.
Jobs Follower::InForce() const {
  Jobs jobs;
  for (const Heard& event : events_) {
    if (heardEvents_.contains(event.id))
      jobs.insert(event.saying->jobs.begin(), event.saying->jobs.end());
  }
  for (const int goal : readTips_) {
    const auto known = tips_.find(goal);
    if (known == tips_.end() || App().achieveList_[goal]->IsCleared()) continue;
    jobs.insert(known->second->jobs.begin(), known->second->jobs.end());
  }

  // A permit in hand comes first: until the line is laid, nothing that can wait is paid for.
  if (jobs.contains(Job::NewLift) && Resort().GetBuildLiftNum() > 0) {
    for (const Job job : {Job::Rooms, Job::Piste, Job::Research, Job::Advert, Job::Goods}) {
      jobs.erase(job);
    }
  }
  return jobs;
}

void Follower::AddTo(Report& report) const {
  const auto minute = [](std::optional<int> steps) {
    return steps ? std::optional(Minute(*steps)) : std::nullopt;
  };
  report.AddTenths("first_plot_minute", minute(firstPlotStep_));
  report.AddTenths("second_lift_minute", minute(secondLiftStep_));
}

}  // namespace playtest
