/*
 * Looks up the row number of each watched event once, when it is made, and after every map update
 * compares that event's run counter with the value it saw last. A changed counter prints a line
 * with the game's date, and the stored values later go into the report in the order of the keys.
 */
#include "playtest/event_watch.h"

#include "content/core/build.h"
#include "content/tables/source/sheet.h"
#include "game/core/app_data.h"
#include "game/data/story/event_data.h"
#include "support/game/game_driver.h"

namespace playtest {

using namespace game;

EventWatch::EventWatch(const std::vector<std::string>& keys) {
  if (keys.empty()) return;
  const content::Build build(SOURCE_TREE "/content", SOURCE_TREE "/src/game/ids");
  const content::Sheet sheet(build, "events", "EV_");
  for (const std::string& key : keys) {
    const content::Row* row = sheet.Find(key);
    if (!row) throw support::GameError(fmt::format("the content has no event {}", key));
    events_.push_back({.key = key, .id = row->Id()});
  }
}

void EventWatch::Observe() {
  for (Watched& event : events_) {
    // The count goes up as the event starts, whether its conditions or the code started it.
    const int starts = App().eventList_[event.id]->exeNum_;
    // The first comparison is with 0, so an event that has already run is printed at the first
    // call.
    if (starts == event.starts) continue;
    event.starts = starts;
    fmt::print("event {} starts: year {}, month {}, hour {}\n", event.key, AppData::GetYear(),
               AppData::GetMonth(), AppData::GetHour());
    std::fflush(stdout);
  }
}

void EventWatch::AddTo(Report& report) const {
  orvo::Array<int64_t> starts;
  for (const Watched& event : events_) starts.push_back(event.starts);
  report.Add("event_starts", starts);
}

}  // namespace playtest
