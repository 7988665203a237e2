// In a program of its own, because the game does not start a second time: only the last test
// leaves.
#include <gtest/gtest.h>

#include "engine/system/debug_log.h"
#include "framework/app/dialog.h"
#include "framework/io/property.h"
#include "game/core/app_data.h"
#include "game/data/story/event_data.h"
#include "game/ids/event_ids.h"
#include "game/menus/sub_form.h"
#include "game/screens/startup/main_app.h"
#include "game/ui/form_manager.h"
#include "support/game/game_driver.h"
#include "support/test_window.h"

namespace game {
namespace {

using support::GameDriver;

constexpr int FRAMES_PER_SECOND = 20;
// Longer than a closed window gives the game to leave.
constexpr int PAST_THE_TIME_LIMIT = 15 * FRAMES_PER_SECOND;
constexpr int SETTLE_FRAMES = 3;
constexpr const char* QUESTION = "保存失败。磁盘已满。<br>不保存就结束游戏吗？";

void CloseWindow(GameDriver& /*driver*/) {
  support::CloseTestWindow();
}

struct Way {
  const char* name;
  void (*leave)(GameDriver& driver);
};

constexpr Way WAYS[] = {
    {"escape", [](GameDriver& driver) { driver.QuitWithEscape(); }},
    {"system menu", [](GameDriver& driver) { driver.QuitFromSystemMenu(); }},
    {"closed window", CloseWindow},
};

// Leaves with the disk full, and returns once the question is up.
void LeaveWithoutRoom(GameDriver& driver, const Way& way) {
  driver.Device().failWrites = true;
  driver.CollectErrors([&] {
    way.leave(driver);
    driver.StepUntil(
        "the question", [&] { return driver.IsMenu(SubForm::TYPE_DIALOG); }, 100);
  });
  driver.Step(SETTLE_FRAMES);  // a new window ignores the keys for its first updates
}

GameDriver& StartGame() {
  GameDriver& driver = GameDriver::Get();
  driver.StartNewGame();
  for (const int tutorial : {EV_MENU_OPEN, EV_FIRST_OPEN_BUILD}) {
    App().eventList_[tutorial]->exeNum_++;
  }
  return driver;
}

// However the player leaves, a save that fails asks first; No, which is what Enter answers, goes
// back to the game in play, where the player can make room and save.
TEST(Leaving, ASaveThatFailsOnTheWayOutAsksAndNoPlaysOn) {
  GameDriver& driver = StartGame();
  const int listed = App().sysSave_->ints[SYSSAVEI_AUTO1_DATE];

  for (const Way& way : WAYS) {
    SCOPED_TRACE(way.name);
    LeaveWithoutRoom(driver, way);
    EXPECT_EQ(SubForm::Top()->text_, QUESTION);
    EXPECT_EQ(SubForm::Top()->selectButtons_[SubForm::Top()->select_], "否");

    driver.Press(Keys::KEYID_SELECT);
    EXPECT_TRUE(driver.IsOnMap() || driver.IsMenu(SubForm::TYPE_MAIN_MENU)) << driver.Describe();
    EXPECT_EQ(App().sysSave_->ints[SYSSAVEI_AUTO1_DATE], listed) << "no save is listed that failed";
    driver.Device().failWrites = false;  // the player makes room
    driver.Step(PAST_THE_TIME_LIMIT);
    EXPECT_FALSE(driver.HasQuit());
    driver.CloseWindows();
  }

  const auto save = MakeShared<SubForm>(SubForm::TYPE_SAVE);
  driver.Open(save);
  EXPECT_EQ(save->text_, "游戏保存完成");
  driver.CloseWindows();
  EXPECT_FALSE(Main::GetInstance().LeftUnsaved());
}

// Yes leaves without the save, and the process says so with its exit status, and on standard
// error in the game's words and then the system's.
TEST(Leaving, YesLeavesWithoutTheSave) {
  GameDriver& driver = StartGame();
  const int listed = App().sysSave_->ints[SYSSAVEI_AUTO1_DATE];
  LeaveWithoutRoom(driver, WAYS[2]);
  ASSERT_EQ(SubForm::Top()->text_, QUESTION);

  std::vector<std::string> told;
  engine::RedirectDebugLog([&](std::string_view line) { told.emplace_back(line); });
  const ScopeExit restoreLog([] { engine::RedirectDebugLog(nullptr); });
  driver.CollectErrors([&] {
    driver.Press(Keys::KEYID_LEFT);
    driver.Press(Keys::KEYID_SELECT);
    driver.StepUntil(
        "the end of the game", [&] { return driver.HasQuit(); }, 100);
  });
  EXPECT_EQ(FormManager::GetInstance().GetFormsNum(), 0) << "it ended by itself";
  EXPECT_EQ(App().sysSave_->ints[SYSSAVEI_AUTO1_DATE], listed);
  EXPECT_TRUE(Main::GetInstance().LeftUnsaved());
  EXPECT_EQ(told, (std::vector<std::string>{
                      "The game could not be saved, and the player chose to end it without its "
                      "autosave.",
                      "vantorra: database or disk is full"}));
}

}  // namespace
}  // namespace game
