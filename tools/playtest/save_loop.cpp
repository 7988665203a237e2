#include "playtest/save_loop.h"

#include <cstdio>

#include "framework/base/maths/numbers.h"
#include "framework/io/property.h"
#include "game/core/app_data.h"
#include "game/menus/menu_types.h"
#include "game/menus/sub_form.h"
#include "game/state/player.h"

namespace playtest {
namespace {

using namespace game;

constexpr int NOT_A_NUMBER = -1;

int NumberOf(const std::string& name) {
  return orvo::JInteger::TryParseInt(name).value_or(NOT_A_NUMBER);
}

void SaveBoth(int number) {
  Resort().saveName_ = std::to_string(number);
  App().SaveGame(false);
  App().SaveGame(true);
}

void Say(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

}  // namespace

void SaveUntilKilled(support::GameDriver& driver, bool first) {
  int number = 0;
  if (first) {
    driver.StartNewGame();
    SaveBoth(number);
    Say("loaded 0 0 0 0");
  } else {
    const Array<std::string>& listed = App().sysSave_->strs;
    const int listedManual = NumberOf(listed[SYSSAVES_SAVE1_NAME]);
    const int listedAutomatic = NumberOf(listed[SYSSAVES_AUTO1_NAME]);
    driver.ContinueGame(0, false);
    const int manual = NumberOf(Resort().saveName_);
    driver.ContinueGame(0, true);
    const int automatic = NumberOf(Resort().saveName_);

    Say(fmt::format("loaded {} {} {} {}", manual, automatic, listedManual, listedAutomatic));
    number = std::max(manual, automatic);
  }

  while (true) {
    driver.Play(1);
    SaveBoth(++number);
    Say(fmt::format("saved {}", number));
  }
}

Report SaveOnce(support::GameDriver& driver) {
  Report report;
  driver.ContinueGame(0, false);
  const int number = NumberOf(Resort().saveName_);
  report.Add("loaded", number);
  Resort().saveName_ = std::to_string(number + 1);

  // As the player saves: through the save window, and through the automatic save's notice.
  const Array<std::string> errors = driver.CollectErrors([&] {
    const auto window = MakeShared<SubForm>(SubForm::TYPE_SAVE);
    driver.Open(window);
    report.Add("manual", window->text_);
    driver.CloseWindows();

    App().AutoSave(nullptr);
    driver.Step(12);
    const Shared<SubForm> top = SubForm::Top();
    report.Add("automatic", top && top->type_ == SubForm::TYPE_DIALOG ? top->text_ : "");
    driver.CloseWindows();
  });
  report.Add("errors_logged", errors.Length());
  return report;
}

}  // namespace playtest
