#include "playtest/bench.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "engine/window/screen.h"
#include "game/core/app_data.h"
#include "game/data/people/customer.h"
#include "game/map/map.h"
#include "game/screens/startup/title_form.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"
#include "support/temp_folder.h"

extern char** environ;

namespace playtest {
namespace {

using namespace game;

constexpr int TIMED_STEPS = 2000;
constexpr int TIMED_FRAMES = 100;
constexpr int TIMED_SAVES = 5;
constexpr int TIMED_LOADS = 3;
constexpr int TIMED_LAUNCHES = 3;
constexpr int FRAME_GUESTS = 100;
constexpr int LONGEST_FILLING = 20'000;  // steps
constexpr int MONTHS_PER_YEAR = 12;
// How long the title is looked at, and the late game then played, for its memory: as a player who
// has just loaded it might look at the map before doing anything.
constexpr int TITLE_SECONDS = 5;
constexpr int LATE_PEAK_SECONDS = 25;
constexpr int64_t BYTES_PER_MEGABYTE = 1024 * 1024;

int64_t Time(const std::function<void()>& work) {
  const int64_t start = RealMicros();
  work();
  return RealMicros() - start;
}

int64_t Mean(const Array<int64_t>& times) {
  return std::accumulate(times.begin(), times.end(), int64_t{0}) / times.Length();
}

int64_t Median(Array<int64_t> times) {
  std::ranges::sort(times);
  return times[times.Length() / 2];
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

void FillCrowd(support::GameDriver& driver, int guests) {
  for (int step = 0; CountGuests() < guests; ++step) {
    if (step == LONGEST_FILLING)
      throw support::GameError(fmt::format("no room for {} guests", guests));
    KeepCrowd(guests);
    driver.Play(1);
  }
}

Array<int64_t> TimeSteps(support::GameDriver& driver, int guests) {
  FillCrowd(driver, guests);
  Array<int64_t> times;
  while (times.Length() < TIMED_STEPS) {
    KeepCrowd(guests);
    driver.CloseWindows();
    times.push_back(Time([&] { driver.Skip(); }));
  }
  std::ranges::sort(times);
  return times;
}

int64_t CpuMicros(int who) {
  rusage usage{};
  getrusage(who, &usage);
  const auto micros = [](const timeval& time) { return time.tv_sec * 1'000'000 + time.tv_usec; };
  return micros(usage.ru_utime) + micros(usage.ru_stime);
}

struct FrameTimes {
  int64_t real = 0;  // microseconds a frame
  int64_t cpu = 0;   // of every thread, the rasteriser's among them
  int64_t mainCpu = 0;
};

// Each frame updates the resort too, as a player's does. On a busy machine the real time says
// more of the neighbours than of the game, and the processor's time shows what the frame costs.
FrameTimes TimeFrames(support::GameDriver& driver, int guests) {
  FillCrowd(driver, guests);
  Array<int64_t> times;
  const int64_t cpuStart = CpuMicros(RUSAGE_SELF);
  const int64_t mainStart = CpuMicros(RUSAGE_THREAD);
  while (times.Length() < TIMED_FRAMES) {
    KeepCrowd(guests);
    driver.CloseWindows();
    times.push_back(Time([&] { driver.Step(); }));
  }
  return {Mean(times), (CpuMicros(RUSAGE_SELF) - cpuStart) / TIMED_FRAMES,
          (CpuMicros(RUSAGE_THREAD) - mainStart) / TIMED_FRAMES};
}

int64_t TimeSaves() {
  Array<int64_t> times;
  while (times.Length() < TIMED_SAVES) times.push_back(Time([] { App().SaveGame(); }));
  return Median(times);
}

// From the player's choice of the saved game on the title to the first picture of its map.
int64_t TimeLoad(support::GameDriver& driver) {
  driver.GoToTitle();
  driver.PressUnseen(Keys::KEYID_SELECT);
  if (App().frmTitle_->selectSave_ != App().currentSaveSlot_) {
    driver.PressUnseen(Keys::KEYID_RIGHT);
  }

  const int64_t time = Time([&] {
    driver.PressUnseen(Keys::KEYID_SELECT);
    driver.SkipUntil("the map", [&] { return driver.IsOnMap(); });
    driver.Step();
  });
  driver.CloseWindows();
  return time;
}

int64_t TimeLoads(support::GameDriver& driver) {
  Array<int64_t> times;
  while (times.Length() < TIMED_LOADS) times.push_back(TimeLoad(driver));
  return Median(times);
}

int64_t Megabytes(int64_t bytes) {
  return (bytes + BYTES_PER_MEGABYTE / 2) / BYTES_PER_MEGABYTE;
}

// A figure of /proc/self/status that is given in kilobytes.
int64_t StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return Megabytes(std::stoll(line.substr(field.size())) * 1024);
  }
  throw support::GameError(fmt::format("/proc/self/status has no {}", field));
}

// This process's environment, less the variables named `unset`.
std::vector<char*> EnvironmentWithout(std::string_view unset) {
  std::vector<char*> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (!std::string_view(*variable).starts_with(std::string(unset) + "=")) {
      variables.push_back(*variable);
    }
  }
  variables.push_back(nullptr);
  return variables;
}

// Starts this program again with `arguments` and gives back the first line that it prints, once it
// has ended well.
std::string FirstLineOfChild(std::vector<std::string> arguments, const std::string& what,
                             char* const* environment = environ) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw support::GameError("no pipe for " + what);
  const ScopeExit closeReading([&] { close(pipeEnds[0]); });

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const ScopeExit freeActions([&] { posix_spawn_file_actions_destroy(&actions); });
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);

  std::string program = "/proc/self/exe";
  std::vector<char*> pointers{program.data()};
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  pid_t child = 0;
  const int failure =
      posix_spawn(&child, program.c_str(), &actions, nullptr, pointers.data(), environment);
  close(pipeEnds[1]);
  if (failure != 0) throw support::GameError("cannot start the game again for " + what);

  std::string line;
  for (char letter = 0; read(pipeEnds[0], &letter, 1) == 1 && letter != '\n';) line += letter;

  char rest[256];
  while (read(pipeEnds[0], rest, sizeof rest) > 0) {
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw support::GameError(fmt::format("the game started again for {} failed", what));
  }
  return line;
}

// The number that follows `prefix` on `line`.
int64_t NumberAfter(std::string_view prefix, const std::string& line, const std::string& what) {
  const std::string start = std::string(prefix) + " ";
  if (!line.starts_with(start)) throw support::GameError("the game started again " + what);
  return std::stoll(line.substr(start.size()));
}

// Until the frame that first showed the title, which the child names in its first line.
int64_t TimeOneLaunch(const std::string& size) {
  const int64_t start = RealMicros();
  const std::string line = FirstLineOfChild({"--size", size, "launch"}, "its launch");
  const int64_t shown = NumberAfter(LAUNCHED, line, "did not reach the title");
  if (shown < start) throw support::GameError("the launch that was timed showed no title");
  return shown - start;
}

// In a copy of the data folder, so that the saves stay as the bench left them. The software
// rasteriser gets as many threads as it gives a player's game, each with bins of its own, whatever
// LP_NUM_THREADS says for the timings.
int64_t PeakOfLateGame(const std::string& size, const std::string& dataFolder) {
  const support::TempFolder copy;
  std::filesystem::copy(dataFolder, copy.Path(), std::filesystem::copy_options::recursive);
  const std::vector<char*> environment = EnvironmentWithout("LP_NUM_THREADS");
  const std::string line =
      FirstLineOfChild({"--size", size, "--data-dir", copy.Path(), "late-peak"},
                       "the memory of its late game", environment.data());
  return NumberAfter(PEAKED, line, "did not load the late game");
}

}  // namespace

int64_t ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0;
  int64_t resident = 0;
  statm >> size >> resident;
  return Megabytes(resident * sysconf(_SC_PAGESIZE));
}

int64_t ResidentCodeMegabytes() {
  return StatusMegabytes("RssFile:");
}

// Not getrusage's maximum, which a process started by a large one takes over from it.
int64_t PeakMegabytes() {
  return StatusMegabytes("VmHWM:");
}

int64_t RealMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t TimeLaunch(const std::string& size) {
  Array<int64_t> times;
  while (times.Length() < TIMED_LAUNCHES) times.push_back(TimeOneLaunch(size));
  return Median(times) / 1000;
}

void PrintLatePeak(support::GameDriver& driver) {
  const auto frames = [](int seconds) { return seconds * engine::Screen::TargetFrameRate(); };
  driver.Step(frames(TITLE_SECONDS));
  // Start, then the saved game that the title offers first.
  driver.Press(Keys::KEYID_SELECT);
  driver.Press(Keys::KEYID_SELECT);
  driver.StepUntil("the map", [&] { return driver.IsOnMap(); });
  driver.Step(frames(LATE_PEAK_SECONDS));
  fmt::print("{} {}\n", PEAKED, PeakMegabytes());
  std::fflush(stdout);
}

Report Bench(support::GameDriver& driver, const RunOptions& before, const std::string& size,
             int64_t launchMillis) {
  Array<int64_t> yearly;
  RunOptions late = before;
  late.afterMonth = [&](int month) {
    if (before.afterMonth) before.afterMonth(month);
    if (month % MONTHS_PER_YEAR == 0) yearly.push_back(ResidentMegabytes());
  };
  Report report = Run(driver, late);
  if (report.Failed()) return report;

  try {
    report.Add("launch_ms", launchMillis);
    report.Add("save_ms", TimeSaves() / 1000);
    report.Add("load_ms", TimeLoads(driver) / 1000);
    report.Add("step_us_100", Mean(TimeSteps(driver, 100)));
    const FrameTimes frames = TimeFrames(driver, FRAME_GUESTS);
    report.Add("frame_ms", frames.real / 1000);
    report.Add("frame_cpu_ms", frames.cpu / 1000);
    report.Add("frame_main_cpu_ms", frames.mainCpu / 1000);

    // Before the crowd that no resort of the campaign draws.
    report.Add("rss_mb_session", PeakMegabytes());
    report.Add("rss_mb_by_year", yearly);
    report.Add("rss_code_mb", ResidentCodeMegabytes());

    const Array<int64_t> crowded = TimeSteps(driver, 500);
    report.Add("step_us_500", Mean(crowded));
    report.Add("step_us_500_p99", crowded[crowded.Length() * 99 / 100]);
    report.Add("bench_hash", StateHash());
    report.Add("rss_mb", PeakOfLateGame(size, driver.DataFolder()));
  } catch (const std::exception& error) {
    report.Error(MessageOf(error));
  }
  return report;
}

}  // namespace playtest
