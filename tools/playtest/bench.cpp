#include "playtest/bench.h"

#include <sys/resource.h>

#include <chrono>
#include <numeric>

#include "game/core/app_data.h"
#include "game/data/people/customer.h"
#include "game/map/map.h"
#include "game/state/player.h"
#include "game/util/lib.h"

namespace playtest {
namespace {

using namespace game;

constexpr int TIMED_STEPS = 2000;
constexpr int TIMED_FRAMES = 100;
constexpr int LONGEST_FILLING = 20'000;  // steps

int64_t Time(const std::function<void()>& work) {
  const int64_t start = RealMicros();
  work();
  return RealMicros() - start;
}

int64_t Mean(const Array<int64_t>& times) {
  return std::accumulate(times.begin(), times.end(), int64_t{0}) / times.Length();
}

int CountGuests() {
  return App().humans_[HUMAN_CUSTOMER].Length();
}

// They come in as any day guest does, and go about their own business.
void KeepCrowd(int guests) {
  Player& resort = Resort();
  if (CountGuests() + resort.customerReserve_.Length() >= guests) return;

  const MapChip& entry = *Lib::Random(Lib::Random(resort.map_->appearPos_));
  resort.AddCustomerReserve({Lib::Random(App().customerList_)->id_}, entry.ax_, entry.ay_, false);
}

Array<int64_t> TimeSteps(support::GameDriver& driver, int guests) {
  for (int step = 0; CountGuests() < guests; ++step) {
    if (step == LONGEST_FILLING)
      throw support::GameError(fmt::format("no room for {} guests", guests));
    KeepCrowd(guests);
    driver.Play(1);
  }

  Array<int64_t> times;
  while (times.Length() < TIMED_STEPS) {
    KeepCrowd(guests);
    driver.CloseWindows();
    times.push_back(Time([&] { driver.Skip(); }));
  }
  std::ranges::sort(times);
  return times;
}

int64_t TimeFrames(support::GameDriver& driver) {
  Array<int64_t> times;
  while (times.Length() < TIMED_FRAMES) {
    driver.CloseWindows();
    times.push_back(Time([&] { driver.Step(); }));
  }
  return Mean(times);
}

}  // namespace

int64_t PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

int64_t RealMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

Report Bench(support::GameDriver& driver, const RunOptions& before, int64_t launchMillis) {
  const Report start = Run(driver, before);
  if (start.Failed()) return start;

  Report report;
  report.Add("launch_ms", launchMillis);
  report.Add("step_us_100", Mean(TimeSteps(driver, 100)));
  report.Add("frame_ms", TimeFrames(driver) / 1000);
  report.Add("save_ms", Time([] { App().SaveGame(); }) / 1000);
  driver.GoToTitle();
  report.Add("load_ms", Time([&] { driver.ContinueGame(); }) / 1000);

  const Array<int64_t> crowded = TimeSteps(driver, 500);
  report.Add("step_us_500", Mean(crowded));
  report.Add("step_us_500_p99", crowded[crowded.Length() * 99 / 100]);
  report.Add("rss_mb", PeakMegabytes());
  return report;
}

}  // namespace playtest
