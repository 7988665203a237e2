/*
 * Plays a new game one step at a time and turns what its observers saw into a report. In each step
 * of a month the builder or follower acts first, then the game moves, then the census, the
 * chronicle and the watch look at the result. A run after an ending plays two games, each with a
 * Playthrough of its own, and only the second fills the main figures. An exception during play
 * becomes an error in the report, which still gets its closing figures.
 */
#include "playtest/run.h"

#include "framework/io/codecs.h"
#include "framework/io/property.h"
#include "framework/io/record_store.h"
#include "game/core/app_data.h"
#include "game/data/people/customer.h"
#include "game/ids/flag_ids.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "playtest/builder/builder.h"
#include "playtest/chronicle.h"
#include "playtest/event_watch.h"
#include "playtest/follower/follower.h"
#include "playtest/guest_census.h"
#include "support/game/game_builder.h"

namespace playtest {
namespace {

using namespace game;

// A month is some 4,500 steps; scripted camera moves add a few.
constexpr int STEP_LIMIT_PER_MONTH = 10 * SECONDS_PER_MONTH / GameForm::SECONDS_PER_STEP;

// The players and observers of one game, with the steps it has taken. Window handlers refer to its
// builder, so it must outlive them.
struct Playthrough {
  void PlayMonth(support::GameDriver& driver) {
    const int month = AppData::GetMonth();
    // The limit is set on entry, at about 45,000 steps for a month of some 4,500, so a clock that
    // has stopped ends in an error and not in an endless loop.
    for (const int limit = steps + STEP_LIMIT_PER_MONTH; AppData::GetMonth() == month;) {
      if (steps == limit) throw support::GameError("time stands still on " + driver.Describe());
      // Time waits while the story offers a photograph.
      if (driver.Map().state_ == GameForm::STATE_CAPTURE) driver.PressBack();
      if (builder) builder->Think();
      if (follower) follower->Think(steps);
      driver.Play(1);
      // The follower was given the steps before this one; the census gets the count that includes
      // it.
      census.Observe(++steps);
      chronicle.Observe();
      if (watch) watch->Observe();
    }
  }

  // Within the month, so that the figures of the year stay those of its months.
  void PlayUntilHour(support::GameDriver& driver, int hour) {
    // Plays nothing if the clock already reads that hour. The follower and the observers are left
    // out, so their figures stay as they were, but the steps still count.
    for (const int limit = steps + STEP_LIMIT_PER_MONTH; AppData::GetHour() != hour;) {
      if (steps == limit) throw support::GameError("the clock never reads " + std::to_string(hour));
      if (driver.Map().state_ == GameForm::STATE_CAPTURE) driver.PressBack();
      if (builder) builder->Think();
      driver.Play(1);
      ++steps;
    }
  }

  std::optional<Builder> builder;
  std::optional<Follower> follower;
  std::optional<EventWatch> watch;
  GuestCensus census;
  Chronicle chronicle;
  int steps = 0;
};

// The builder plays a normal game through its fifteen years, to leave a carry-over behind.
void PlayToTheEnding(support::GameDriver& driver, const RunOptions& options, Report& report) {
  constexpr int CAMPAIGN_MONTHS = 180;
  Playthrough first;
  first.builder.emplace(driver);
  driver.SetWindowHandler([&first] { return first.builder->Answer(); });
  driver.StartNewGame(options.seed);
  for (int month = 0; month < CAMPAIGN_MONTHS; ++month) first.PlayMonth(driver);

  // A report of its own, because the second game's chronicle and census go into the main one.
  Report figures;
  first.chronicle.AddTo(figures);
  first.census.AddTo(figures);
  fmt::print("first game {}\n", figures.ToJson());
  report.Add("first_rank", Resort().rankNum_ + 1);
  report.Add("first_score", App().GetHighScore());
  // Checked after the figures are printed, so a game that falls short still shows how it went.
  if (!Resort().CheckEventFlag(FLAG_ENDING)) {
    throw support::GameError("the first game did not reach its ending");
  }
  // The record holds the best score, and the next game is to report its own.
  App().SetHighScore(0);
  driver.GoToTitle();
}

}  // namespace

std::string StateHash() {
  // Hashes the stored record and not the live objects, so only what a save keeps counts. This
  // overwrites the current slot. The play time is cleared because equal games can take different
  // real time.
  App().SaveGame();
  Property save;
  save.Load(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1 + App().currentSaveSlot_));
  save.ints[SAVEI_PLAY_TIME] = 0;
  return MD5::GetValue(save.ToByteArray());
}

namespace {

// Puts the camera where the options say, and lets the screen settle.
void Frame(support::GameDriver& driver, const RunOptions& options) {
  // A window left open would cover the map. Without a scale or a cell, the camera stays as the
  // game has it.
  driver.CloseWindows();
  if (options.scale) driver.Map().SetScale(*options.scale);
  if (options.lookAt) support::MapBuilder(driver).PointAt(*options.lookAt);
  driver.Step(2);
}

}  // namespace

Report Run(support::GameDriver& driver, const RunOptions& options) {
  Report report;
  Playthrough play;
  // Declared after play, so that it is destroyed first and the handler is gone before the builder
  // it uses.
  const ScopeExit forgetHandler([&driver] { driver.SetWindowHandler({}); });
  // A key that names no event is refused before anything is played.
  try {
    play.watch.emplace(options.events);
  } catch (const std::exception& error) {
    report.Error(MessageOf(error));
    return report;
  }

  try {
    if (options.afterEnding) PlayToTheEnding(driver, options, report);
    // Drops the handler that refers to the first game's Playthrough, which no longer exists here.
    driver.SetWindowHandler({});
    if (options.policy == Policy::Builder) {
      play.builder.emplace(driver);
      driver.SetWindowHandler([&play] { return play.builder->Answer(); });
    }
    if (options.policy == Policy::Follower) play.follower.emplace(driver);
    using Legacy = support::GameDriver::Legacy;
    driver.StartNewGame(options.seed, options.mode,
                        options.afterEnding ? Legacy::CarryOver : Legacy::None);
    // Counted before the first month, while play has not yet raised any level.
    report.Add("levels_carried", std::ranges::count_if(App().customerList_, [](const auto& kind) {
                 return kind->satisfactionLv_ > 1;
               }));
    for (int month = 1; month <= options.months; ++month) {
      play.PlayMonth(driver);
      if (options.afterMonth) options.afterMonth(month);
    }

    play.chronicle.AddTo(report);
    report.Add("money", Resort().GetMoney());
    report.Add("year", AppData::GetYear());
    report.Add("hard", AppData::IsHardMode() ? 1 : 0);
    // Taken before the game plays on for the picture, so asking for an hour changes neither the
    // hash nor the figures above.
    report.Add("state_hash", StateHash());
    if (options.screenshot) {
      if (options.hour) play.PlayUntilHour(driver, *options.hour);
      Frame(driver, options);
      driver.Screenshot(*options.screenshot);
    }
  } catch (const std::exception& error) {
    // Fields added before the failure stay, and those below are still added.
    report.Error(MessageOf(error));
  }

  for (const std::string& text : driver.Untranslated())
    fmt::print(stderr, "untranslated: {:?}\n", text);
  // Only a figure: untranslated texts do not make the run fail.
  report.Add("untranslated", Count(driver.Untranslated()));
  report.Add("steps", play.steps);
  play.census.AddTo(report);
  if (!options.events.empty()) play.watch->AddTo(report);
  if (play.follower) play.follower->AddTo(report);
  return report;
}

}  // namespace playtest
