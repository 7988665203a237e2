/*
 * Makes and reads the manual and the automatic save, printing a line after each stage so that a
 * reader knows how far the process came before it was killed. The loop and SaveOnce recognise a
 * save by the number in the resort's name, while SaveCut names its saves "earlier" and "later" and
 * kills the process from the device's write hook. SaveListing sets what the system record lists
 * beside what the slot's own records hold.
 */
#include "playtest/save_loop.h"

#include <csignal>
#include <cstdio>

#include "framework/base/maths/numbers.h"
#include "framework/io/property.h"
#include "framework/io/record_store.h"
#include "game/core/app_data.h"
#include "game/menus/menu_types.h"
#include "game/menus/sub_form.h"
#include "game/state/player.h"

namespace playtest {
namespace {

using namespace game;

// Stands for a name that is no whole number, such as "earlier"; the loop's own numbers start at 0.
constexpr int NOT_A_NUMBER = -1;

int NumberOf(const std::string& name) {
  return orvo::JInteger::TryParseInt(name).value_or(NOT_A_NUMBER);
}

// The manual save goes first, so a kill between the two can leave 8 by hand and 7 automatic.
void SaveBoth(int number) {
  Resort().saveName_ = std::to_string(number);
  App().SaveGame(false);
  App().SaveGame(true);
}

void Say(const std::string& line) {
  std::puts(line.c_str());
  // SIGKILL would discard a line still in the buffer.
  std::fflush(stdout);
}

const char* KindOf(bool automatic) {
  return automatic ? "automatic" : "manual";
}

std::string Listed(const orvo::Property& system, bool automatic) {
  const int date = system.ints[automatic ? SYSSAVEI_AUTO1_DATE : SYSSAVEI_SAVE1_DATE];
  if (date == -1) return "none";
  return fmt::format("{} {} {}", date,
                     system.strs[automatic ? SYSSAVES_AUTO1_MONEY : SYSSAVES_SAVE1_MONEY],
                     system.strs[automatic ? SYSSAVES_AUTO1_NAME : SYSSAVES_SAVE1_NAME]);
}

// Loads the save as the title does, before the resort has run on.
std::string Held(bool automatic) {
  // Tested before loading, so a missing record reads as "none".
  if (orvo::RecordStore::ReadRecord(RS_SYSTEM, automatic ? RSSYS_AUTO1 : RSSYS_SAVE1).empty()) {
    return "none";
  }
  App().LoadGame(0, automatic);
  const orvo::Property& save = *App().save_;
  return fmt::format("{} {} {}", AppData::GetSaveTime(save), save.lngs[SAVEL_MONEY],
                     save.strs[SAVES_NAME]);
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
    // Both listed numbers are taken before LoadGame, which stores the system record again.
    const int listedManual = NumberOf(listed[SYSSAVES_SAVE1_NAME]);
    const int listedAutomatic = NumberOf(listed[SYSSAVES_AUTO1_NAME]);
    // Read as the title does, before a resort runs on: the end of a month would save it again.
    App().LoadGame(0, false);
    // Read between the two loads, as the second replaces the resort.
    const int manual = NumberOf(Resort().saveName_);
    App().LoadGame(0, true);
    const int automatic = NumberOf(Resort().saveName_);

    Say(fmt::format("loaded {} {} {} {}", manual, automatic, listedManual, listedAutomatic));
    // Going on from the higher number keeps one already saved from being used again. With 8 by
    // hand and 7 automatic, play resumes from the automatic save and the next pair is 9.
    number = std::max(manual, automatic);
    driver.ContinueGame(0, true);
  }

  while (true) {
    driver.Play(1);
    SaveBoth(++number);
    // Printed only after both saves, so after a kill they may be ahead of the last number printed,
    // but should not be behind it.
    Say(fmt::format("saved {}", number));
  }
}

Report SaveOnce(support::GameDriver& driver) {
  Report report;
  driver.ContinueGame(0, false);
  const int number = NumberOf(Resort().saveName_);
  report.Add("loaded", number);
  // A loaded 41 is saved as 42. A name that is no number is reported as -1 and saved as 0.
  Resort().saveName_ = std::to_string(number + 1);

  // As the player saves: through the save window, and through the automatic save's notice.
  const Array<std::string> errors = driver.CollectErrors([&] {
    const auto window = MakeShared<SubForm>(SubForm::TYPE_SAVE);
    driver.Open(window);
    report.Add("manual", window->text_);
    driver.CloseWindows();

    App().AutoSave(nullptr);
    // Gives the notice time to appear; if no dialog is on top by then, "automatic" is reported
    // empty.
    driver.Step(12);
    const Shared<SubForm> top = SubForm::Top();
    report.Add("automatic", top && top->type_ == SubForm::TYPE_DIALOG ? top->text_ : "");
    driver.CloseWindows();
  });
  report.Add("errors_logged", errors.Length());
  return report;
}

std::function<void()> KillBeforeWrite(int cut) {
  // The count lives in the returned function. With a cut of 3, two writes go through and the third
  // never begins; a cut of 0 or less does not kill.
  return [cut, writes = 0]() mutable {
    if (++writes == cut) std::raise(SIGKILL);
  };
}

Report SaveCut(support::GameDriver& driver, const CutOptions& options) {
  if (options.firstStart) {
    // The start is over by now, so the hook is only taken off.
    driver.Device().beforeWrite = nullptr;
    Say("started");
    return {};
  }
  driver.StartNewGame();
  Resort().saveName_ = "earlier";
  if (options.overEarlier) App().SaveGame(options.automatic);
  Say("earlier " + Listed(*App().sysSave_, options.automatic));

  Resort().saveName_ = "later";
  // Set only now, so that the writes of starting the game and of the earlier save are not counted.
  driver.Device().beforeWrite = KillBeforeWrite(options.cut);
  App().SaveGame(options.automatic);
  driver.Device().beforeWrite = nullptr;
  Say("saved");
  return {};
}

Report SaveListing() {
  // Before loading, which stores the system record again.
  const orvo::Property system = *App().sysSave_;
  for (const bool automatic : {false, true}) {
    Say(fmt::format("listed-{} {}", KindOf(automatic), Listed(system, automatic)));
    Say(fmt::format("held-{} {}", KindOf(automatic), Held(automatic)));
  }
  return {};
}

}  // namespace playtest
