#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "framework/app/application.h"
#include "framework/app/dialog.h"
#include "framework/io/property.h"
#include "framework/io/record_store.h"
#include "framework/media/main_panel.h"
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

class TwiceSavedTitleTest : public TitleTest {
 protected:
  // Leaves the slot list open on the first slot, which holds a game's manual save and its
  // autosave. After an ending, a new game can carry over what it left.
  void HoldTwoSaves(bool ended) {
    driver.Reset();
    driver.StartNewGame();
    Resort().saveName_ = "First";
    App().SaveGame();
    App().SaveGame(true);
    if (ended) App().SaveNextGame();
    layout_ = *App().save_;
    driver.GoToTitle();
    driver.Press(Keys::KEYID_SELECT);
  }

  // New game, Yes to the question, and after an ending carry-over and a normal game; the name is
  // typed last.
  void BeginOver(std::optional<std::string> name) {
    driver.Device().typedTexts = {std::move(name)};
    driver.Press(Keys::KEYID_SOFT1);
    driver.Press(Keys::KEYID_SELECT);
    driver.Press(Keys::KEYID_LEFT);
    driver.Press(Keys::KEYID_SELECT);
    if (!App().IsTakeData()) return;
    EXPECT_THAT(static_cast<SubForm&>(*driver.Top()).text_, HasSubstr("周回存档"));
    driver.Press(Keys::KEYID_SELECT);
    EXPECT_TRUE(driver.IsMenu(SubForm::TYPE_START_GAME));  // the mode
    driver.Press(Keys::KEYID_SELECT);
  }

  // What leaving does, the autosave, and then the title of the next start with its slots open.
  void LeaveAndComeBack() {
    App().SaveGame(true);
    driver.GoToTitle();
    driver.Press(Keys::KEYID_SELECT);
  }

  // What the slot shown lists, autosave first as the screen has it: the resort's name, or "none".
  static std::string Listing() {
    const auto name = [](const SaveSlot& slot) {
      return slot.IsUsed() ? Typed(slot.Name()) : "none";
    };
    return name(AUTOMATIC) + " / " + name(MANUAL);
  }

  // The same of the records themselves.
  std::string Held() const {
    const auto name = [this](SystemRecord record) {
      const Bytes stored = RecordStore::ReadRecord(RS_SYSTEM, record);
      if (stored.empty()) return std::string("none");
      Property save = layout_;
      save.Load(stored);
      return Typed(save.strs[SAVES_NAME]);
    };
    return name(RSSYS_AUTO1) + " / " + name(RSSYS_SAVE1);
  }

  // Without the mark that ends a name typed in the game.
  static std::string Typed(std::string name) {
    std::erase(name, MainPanel::END_MARK);
    return name;
  }

  Property layout_;  // of a game save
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

// The question before the name says that the slot's saves will be lost, and that holds from the
// moment the new game begins: the slot lists that game alone, on the screen and on the disk, so
// that a save loaded from it afterwards cannot replace one of another game.
TEST_F(TwiceSavedTitleTest, ANewGameIsAllThatItsSlotListsOnceItBegins) {
  for (const bool ended : {false, true}) {
    SCOPED_TRACE(ended ? "after an ending" : "a first game");
    HoldTwoSaves(ended);
    ASSERT_EQ(Listing(), "First / First");

    BeginOver("Second");
    driver.SkipUntil("the map", [&] { return driver.IsOnMap(); });
    EXPECT_EQ(Listing(), "none / none");
    App().LoadSystem();
    EXPECT_EQ(Listing(), "none / none") << "on the disk";

    LeaveAndComeBack();
    EXPECT_EQ(Listing(), "Second / none");
    driver.Press(Keys::KEYID_SELECT);  // the marked manual card no longer loads the first game
    ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_DIALOG));
    EXPECT_THAT(static_cast<SubForm&>(*driver.Top()).text_, HasSubstr("将会消失"));
    driver.Press(Keys::KEYID_SELECT);  // No

    driver.Press(Keys::KEYID_UP);
    driver.Press(Keys::KEYID_SELECT);
    driver.SkipUntil("the map", [&] { return driver.IsOnMap(); });
    EXPECT_EQ(Typed(Resort().saveName_), "Second");
    LeaveAndComeBack();
    EXPECT_EQ(Listing(), "Second / none");
    EXPECT_EQ(Held(), "Second / none");

    // A list rebuilt from the records has nothing of the earlier game to bring back.
    Bytes system = Deref(OrvoPlugin::GetPreference("0000"));
    system[system.Length() / 2] ^= 1;
    OrvoPlugin::PutPreference("0000", system);
    App().LoadSystem();
    EXPECT_TRUE(App().systemSaveLost_);
    EXPECT_EQ(Listing(), "Second / none") << "listed from the records";
    App().systemSaveLost_ = false;
  }
}

// Until the new game has begun, the slot's saves stay listed: when the name box is left, and when
// the start is cut short at any of its writes, as a full disk or a crash would end it. A later
// write of the settings must not drop them either.
TEST_F(TwiceSavedTitleTest, TheSlotKeepsItsSavesUntilTheNewGameBegins) {
  HoldTwoSaves(false);
  BeginOver(std::nullopt);
  driver.Step(10);
  EXPECT_EQ(driver.Describe(), "TitleForm:1");
  EXPECT_EQ(Listing(), "First / First");

  int cutsShort = 0;
  for (int cut = 1;; cut++) {
    SCOPED_TRACE(fmt::format("cut at write {}", cut));
    HoldTwoSaves(false);
    const int newGames = App().sysSave_->ints[SYSSAVEI_NEW_GAME_COUNT];
    int writes = 0;
    driver.Device().beforeWrite = [&] {
      if (++writes == cut) throw DiskFullException("cut short");
    };
    driver.CollectErrors([&] {
      BeginOver("Second");
      driver.SkipUntil("the end of the start", [&] {
        return driver.IsOnMap() || App().frmTitle_->state_ == TitleForm::STATE_MENU;
      });
    });
    driver.Device().beforeWrite = nullptr;
    if (driver.IsOnMap()) break;

    cutsShort++;
    ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_DIALOG));
    EXPECT_EQ(static_cast<SubForm&>(*driver.Top()).text_, "游戏开始失败");
    EXPECT_EQ(Listing(), "First / First");
    EXPECT_EQ(App().sysSave_->ints[SYSSAVEI_NEW_GAME_COUNT], newGames) << "no game began";
    App().SaveSystem();
    App().LoadSystem();
    EXPECT_EQ(Listing(), "First / First") << "after a later write";
    EXPECT_EQ(Held(), "First / First");
  }
  EXPECT_GE(cutsShort, 1);
}

// The new game's write fails, and before the worker has heard of it another thread has the system
// save written, as the online service does: that write stores its own change and nothing of the
// start, so the slot keeps its saves.
TEST_F(TwiceSavedTitleTest, AWriteRightAfterAFailedStartKeepsTheSlotsSaves) {
  HoldTwoSaves(false);
  const int newGames = App().sysSave_->ints[SYSSAVEI_NEW_GAME_COUNT];
  const int padMode = 1 - App().sysSave_->ints[SYSSAVEI_PADMODE];
  bool cut = false;
  driver.Device().beforeWrite = [&] {
    if (std::exchange(cut, true)) return;
    std::thread([padMode] {
      IApplication::GetCurrentApp()->RunOnUiThread(
          [padMode] {
            App().sysSave_->ints[SYSSAVEI_PADMODE] = padMode;
            App().SaveSystem();
          },
          false);
    }).join();
    throw DiskFullException("cut short");
  };
  driver.CollectErrors([&] {
    BeginOver("Second");
    driver.SkipUntil("the end of the start", [&] {
      return driver.IsOnMap() || App().frmTitle_->state_ == TitleForm::STATE_MENU;
    });
  });
  driver.Device().beforeWrite = nullptr;

  ASSERT_TRUE(cut);
  EXPECT_EQ(static_cast<SubForm&>(*driver.Top()).text_, "游戏开始失败");
  EXPECT_EQ(Held(), "First / First");
  for (const char* where : {"in memory", "on the disk"}) {
    SCOPED_TRACE(where);
    EXPECT_EQ(Listing(), "First / First");
    EXPECT_EQ(App().sysSave_->ints[SYSSAVEI_NEW_GAME_COUNT], newGames);
    EXPECT_EQ(App().sysSave_->ints[SYSSAVEI_PADMODE], padMode);
    App().LoadSystem();
  }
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
