// In a program of its own, because the game does not start a second time.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/system/debug_log.h"
#include "framework/app/dialog.h"
#include "framework/io/record_store.h"
#include "framework/platform/device/orvo_plugin.h"
#include "game/core/app_data.h"
#include "game/screens/startup/main_app.h"
#include "support/game/game_driver.h"

namespace game {
namespace {

using support::Keys;
using testing::ElementsAre;

// A save that cannot be loaded offers to send a report. No goes back to the title, from which the
// game ends as ever; Yes opens the support screen in place of every other, and leaving it ends the
// game in that error: the exit status fails, and standard error says why, once.
TEST(SupportLeaving, TheSupportScreenAfterAFailedLoadEndsTheGameInThatError) {
  support::GameDriver& driver = support::GameDriver::Get();
  driver.StartNewGame();
  App().SaveGame();
  const std::string key = orvo::RecordStore::GetFileName(RS_SYSTEM, RSSYS_SAVE1);
  Bytes save = Deref(OrvoPlugin::GetPreference(key));
  save[save.Length() / 2] ^= 1;
  OrvoPlugin::PutPreference(key, save);
  driver.GoToTitle();

  std::vector<std::string> told;
  engine::RedirectDebugLog([&](std::string_view line) { told.emplace_back(line); });
  const ScopeExit restoreLog([] { engine::RedirectDebugLog(nullptr); });
  const auto tryToContinue = [&](int answer) {
    driver.Press(Keys::KEYID_SELECT);  // the save slots, with the first slot's manual save chosen
    driver.Device().dialogAnswers = {answer};
    driver.CollectErrors([&] {
      driver.Press(Keys::KEYID_SELECT);
      driver.SkipUntil("the question", [&] { return driver.Device().dialogAnswers.empty(); });
      driver.Step();
    });
  };
  const Main& app = Main::GetInstance();

  tryToContinue(Dialog::BUTTON_NO);
  EXPECT_EQ(driver.Describe(), "TitleForm:0");
  EXPECT_THAT(told, ElementsAre());
  EXPECT_FALSE(app.EndedInError());

  tryToContinue(Dialog::BUTTON_YES);
  ASSERT_EQ(driver.Describe(), "SpForm:0");
  const std::vector<std::string> why = {
      "vantorra: record " + key + " is damaged; the game ends when its Support screen is left"};
  EXPECT_EQ(told, why);

  driver.PressBack();
  driver.StepUntil("the end of the game", [&] { return driver.HasQuit(); });
  EXPECT_TRUE(app.EndedInError()) << "so that the process fails";
  EXPECT_EQ(told, why);
  EXPECT_FALSE(app.CouldNotStart());
}

}  // namespace
}  // namespace game
