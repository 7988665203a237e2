#include "playtest/run.h"

#include "framework/io/codecs.h"
#include "framework/io/property.h"
#include "framework/io/record_store.h"
#include "game/core/app_data.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "playtest/guest_census.h"

namespace playtest {
namespace {

using namespace game;

// A month is some 4,500 steps; scripted camera moves add a few.
constexpr int STEP_LIMIT_PER_MONTH = 10 * SECONDS_PER_MONTH / GameForm::SECONDS_PER_STEP;

void PlayMonth(support::GameDriver& driver, const Policy& policy, GuestCensus& census, int& steps) {
  const int month = AppData::GetMonth();
  for (const int limit = steps + STEP_LIMIT_PER_MONTH; AppData::GetMonth() == month;) {
    if (steps == limit) throw support::GameError("time stands still on " + driver.Describe());
    if (policy) policy(driver);
    driver.Play(1);
    census.Observe(++steps);
  }
}

// Of everything that a save holds, apart from the real time played.
std::string StateHash() {
  App().SaveGame();
  Property save;
  save.Load(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1 + App().currentSaveSlot_));
  save.ints[SAVEI_PLAY_TIME] = 0;
  return MD5::GetValue(save.ToByteArray());
}

}  // namespace

Report Run(support::GameDriver& driver, const RunOptions& options) {
  Report report;
  GuestCensus census;
  int steps = 0;
  try {
    driver.StartNewGame(options.seed);
    for (int month = 0; month < options.months; ++month)
      PlayMonth(driver, options.policy, census, steps);

    report.Add("money", Resort().GetMoney());
    report.Add("year", AppData::GetYear());
    report.Add("state_hash", StateHash());
    if (options.screenshot) {
      driver.Step(2);
      driver.Screenshot(*options.screenshot);
    }
  } catch (const std::exception& error) {
    report.Error(MessageOf(error));
  }

  report.Add("steps", steps);
  census.AddTo(report);
  return report;
}

}  // namespace playtest
