#include "playtest/save_loop.h"

#include <cstdio>

#include "game/core/app_data.h"

namespace playtest {
namespace {

void SaveBoth() {
  game::App().SaveGame(false);
  game::App().SaveGame(true);
}

}  // namespace

void SaveUntilKilled(support::GameDriver& driver, bool first) {
  if (first) {
    driver.StartNewGame();
    SaveBoth();
  } else {
    for (const bool automatic : {false, true}) driver.ContinueGame(0, automatic);
  }

  std::puts("saving");
  std::fflush(stdout);
  while (true) {
    driver.Play(1);
    SaveBoth();
  }
}

}  // namespace playtest
