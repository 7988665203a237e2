#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "framework/app/dialog.h"
#include "framework/io/record_store.h"
#include "framework/platform/device/orvo_plugin.h"
#include "game/menus/sub_form.h"
#include "game/screens/startup/boot_form.h"
#include "game/screens/startup/save_slot.h"
#include "game/screens/startup/title_form.h"
#include "game/state/player.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_view.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using support::TitleTest;
using testing::ElementsAre;
using testing::HasSubstr;

const SaveSlot MANUAL{0, false};
const SaveSlot AUTOMATIC{0, true};

// On the slot list, with a game in the first manual slot.
class SavedTitleTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    App().SaveGame();
    AUTOMATIC.Date() = SaveSlot::EMPTY;
    driver.GoToTitle();
    driver.Press(Keys::KEYID_SELECT);
  }

  void PressButton(TitleForm::MarkedButton button) {
    driver.Tap(GameView::ID_RECT, GameView::VALUE_PAGE | button);
    driver.Tap(GameView::ID_RECT, GameView::VALUE_PAGE | button);
  }
};

// On the slot list, with a game in the first slot's autosave and its manual save empty.
class AutosavedTitleTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    driver.Device().typedTexts = {"Second"};
    App().SaveGame(true);
    MANUAL.Date() = SaveSlot::EMPTY;
    driver.GoToTitle();
    driver.Press(Keys::KEYID_SELECT);
  }
};

TEST_F(TitleTest, AFirstStartLeavesASystemSaveAndFourEmptySlots) {
  const RecordStore store(RS_SYSTEM);
  ASSERT_EQ(store.GetNumRecords(), 5);
  EXPECT_FALSE(store.ReadRecord(RSSYS_SYSSAVE).empty());
  EXPECT_EQ(App().sysSave_->ints[SYSSAVEI_VER], APPLI_VERSION);
}

TEST_F(TitleTest, AnArrowMovesToTheHighScoresAndBack) {
  driver.Press(Keys::KEYID_RIGHT);
  driver.Press(Keys::KEYID_SELECT);
  ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_HI_SCORE));
  driver.PressBack();

  driver.Press(Keys::KEYID_DOWN);
  driver.Press(Keys::KEYID_SELECT);
  EXPECT_EQ(driver.Describe(), "TitleForm:1");  // the slot list
}

TEST_F(TitleTest, LeavingTheNameEntryStartsNothing) {
  driver.Device().typedTexts = {std::nullopt};
  driver.Press(Keys::KEYID_SELECT);
  driver.Press(Keys::KEYID_SELECT);
  driver.Step(10);
  EXPECT_EQ(driver.Describe(), "TitleForm:1");
}

TEST_F(SavedTitleTest, OnlyYesDeletesASave) {
  PressButton(TitleForm::BUTTON_DELETE);
  ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_DIALOG));
  driver.Press(Keys::KEYID_LEFT);
  driver.PressBack();
  EXPECT_TRUE(MANUAL.IsUsed());

  PressButton(TitleForm::BUTTON_DELETE);
  driver.Press(Keys::KEYID_SELECT);
  EXPECT_TRUE(MANUAL.IsUsed());

  PressButton(TitleForm::BUTTON_DELETE);
  driver.Press(Keys::KEYID_LEFT);
  driver.Press(Keys::KEYID_SELECT);
  App().LoadSystem();
  EXPECT_FALSE(MANUAL.IsUsed());
}

TEST_F(SavedTitleTest, TheLeftSoftKeyMarksTheButtonsInTurnAndSelectPressesThem) {
  auto& title = static_cast<TitleForm&>(*driver.Top());
  for (const int marked : {TitleForm::BUTTON_RESTART, TitleForm::BUTTON_DELETE,
                           TitleForm::BUTTON_NONE, TitleForm::BUTTON_RESTART}) {
    driver.Press(Keys::KEYID_SOFT1);
    EXPECT_EQ(title.page_, marked);
  }
  driver.Press(Keys::KEYID_SOFT1);
  EXPECT_TRUE(
      GameView::CheckMarker(GameView::ID_RECT, GameView::VALUE_PAGE | TitleForm::BUTTON_DELETE));
  driver.Press(Keys::KEYID_SELECT);
  ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_DIALOG));
  driver.Press(Keys::KEYID_LEFT);
  driver.Press(Keys::KEYID_SELECT);
  App().LoadSystem();
  EXPECT_FALSE(MANUAL.IsUsed());
}

TEST_F(SavedTitleTest, StartingOverAsksFirstAndThenTakesAName) {
  driver.Device().typedTexts = {"Second"};
  PressButton(TitleForm::BUTTON_RESTART);
  driver.Press(Keys::KEYID_LEFT);
  driver.Press(Keys::KEYID_SELECT);
  driver.SkipUntil("the map", [] { return App().resTitle_ == nullptr; });
  EXPECT_THAT(Resort().saveName_, HasSubstr("Second"));
}

// Its first save would replace the autosave, whichever way the new game is begun.
TEST_F(AutosavedTitleTest, BeginningOverAnAutosaveAsksFirst) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"the empty slot", [&] { driver.Press(Keys::KEYID_SELECT); }},
      {"New game",
       [&] {
         driver.Press(Keys::KEYID_SOFT1);
         driver.Press(Keys::KEYID_SELECT);
       }},
  };
  const Bytes autosave = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_AUTO1);
  for (const auto& [way, begin] : ways) {
    SCOPED_TRACE(way);
    ASSERT_EQ(App().frmTitle_->selectSaveType_, TitleForm::CARD_MANUAL);
    begin();
    ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_DIALOG));
    EXPECT_THAT(static_cast<SubForm&>(*driver.Top()).text_, HasSubstr("将会消失"));
    driver.Press(Keys::KEYID_SELECT);  // No is marked first
    driver.Step(5);
    EXPECT_EQ(driver.Describe(), "TitleForm:1");  // back on the slot list
    EXPECT_TRUE(AUTOMATIC.IsUsed());
    EXPECT_EQ(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_AUTO1), autosave);
  }

  driver.Press(Keys::KEYID_SELECT);
  driver.Press(Keys::KEYID_LEFT);
  driver.Press(Keys::KEYID_SELECT);
  driver.SkipUntil("the map", [] { return App().resTitle_ == nullptr; });
  EXPECT_THAT(Resort().saveName_, HasSubstr("Second"));
}

TEST_F(SavedTitleTest, AnEmptyAutomaticSlotCannotBeSelected) {
  driver.Press(Keys::KEYID_UP);
  EXPECT_EQ(App().frmTitle_->selectSaveType_, TitleForm::CARD_MANUAL);
}

TEST_F(SavedTitleTest, AGameLoadsFromAFullDisk) {
  driver.Device().failWrites = true;
  const ScopeExit roomAgain([&] { driver.Device().failWrites = false; });
  driver.Press(Keys::KEYID_SELECT);
  driver.SkipUntil("the map", [&] { return driver.IsOnMap(); });
  EXPECT_THAT(driver.Device().dialogs, ElementsAre());
}

TEST_F(SavedTitleTest, ADamagedSaveLeadsBackToTheMenuOrToSupport) {
  RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, AsBytes("not a save"));
  const auto tryToContinue = [&](int answer) {
    driver.Device().dialogAnswers = {answer};
    driver.CollectErrors([&] {
      driver.Press(Keys::KEYID_SELECT);
      driver.SkipUntil("the question", [&] { return driver.Device().dialogAnswers.empty(); });
      driver.Step();
    });
  };

  tryToContinue(Dialog::BUTTON_NO);
  EXPECT_THAT(driver.Device().dialogs, ElementsAre(HasSubstr("读取失败")));
  EXPECT_EQ(driver.Describe(), "TitleForm:0");
  EXPECT_EQ(App().save_, nullptr);

  driver.Press(Keys::KEYID_SELECT);
  tryToContinue(Dialog::BUTTON_YES);
  EXPECT_EQ(driver.Describe(), "SpForm:0");
  EXPECT_THAT(App().sysSave_->strs[SYSSAVES_ERROR], HasSubstr("错误代码:"));
}

// The system save holds what the title lists; the games themselves are in their slots.
TEST_F(SavedTitleTest, ADamagedSystemSaveIsToldOfAndItsGamesCanStillBePlayed) {
  Bytes system = Deref(OrvoPlugin::GetPreference("0000"));
  system[system.Length() / 2] ^= 1;
  OrvoPlugin::PutPreference("0000", system);
  driver.CollectErrors([&] {
    FormManager::GetInstance().ChangeCurrentForm(App().frmBoot_);
    driver.SkipUntil("the notice", [&] { return driver.IsMenu(SubForm::TYPE_DIALOG); });
  });
  EXPECT_THAT(static_cast<SubForm&>(*driver.Top()).text_, HasSubstr("系统存档已损坏"));
  EXPECT_THAT(driver.Device().dialogs, ElementsAre());

  driver.Step(5);
  driver.Press(Keys::KEYID_SELECT);
  driver.Step(5);
  EXPECT_EQ(driver.Describe(), "TitleForm:0");  // told once
  driver.Press(Keys::KEYID_SELECT);
  ASSERT_TRUE(MANUAL.IsUsed());
  driver.Press(Keys::KEYID_SELECT);
  driver.SkipUntil("the map", [&] { return driver.IsOnMap(); });
}

}  // namespace
}  // namespace game
