/*
 * Puts the running game through failed starts, errors in play, reboots and resource reloads, and
 * checks how it answers. Most errors come from a form whose Update throws, or from an asset root
 * moved to a copy of the data with one damaged archive. The tests then read three places: the
 * device's native dialogs, the error string in the system save, and the flags in Main that decide
 * the exit status. App(), Main and FormManager outlive a single test, so whatever a test changes
 * there has to be put back before the next one relies on it.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/system/assets.h"
#include "engine/system/debug_log.h"
#include "engine/system/preferences.h"
#include "framework/app/dialog.h"
#include "framework/base/jsystem.h"
#include "framework/base/text/string_ex.h"
#include "framework/io/errors.h"
#include "framework/io/property.h"
#include "framework/io/stream_util.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound.h"
#include "game/core/app_data.h"
#include "game/ids/interface/com.h"
#include "game/ids/sound_ids.h"
#include "game/menus/sub_form.h"
#include "game/online/friends/friend_data.h"
#include "game/online/install/install_manager.h"
#include "game/online/orvo_service.h"
#include "game/screens/startup/boot_form.h"
#include "game/screens/startup/main_app.h"
#include "game/screens/startup/record_store_resume.h"
#include "game/ui/form_manager.h"
#include "support/game/game_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using support::GameTest;
using support::TitleTest;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Throws a copy of its member with the static type Error, so handlers see exactly that type, and
// the form would throw again on a further update.
template <class Error>
struct FailingForm : FormBase {
  explicit FailingForm(Error failure) : FormBase(FORMID_PRINT), error(std::move(failure)) {}
  bool Update() override { throw error; }
  Error error;
};

// Holds the error as an exception_ptr, so that one table can list errors of unrelated types;
// rethrowing keeps the original type, which a throw through a common base would lose.
struct RethrowingForm : FormBase {
  explicit RethrowingForm(std::exception_ptr failure)
      : FormBase(FORMID_PRINT), error(std::move(failure)) {}
  bool Update() override { std::rethrow_exception(error); }
  std::exception_ptr error;
};

// Looks up sysSave_ at every call, so after LoadSystem it gives the text of the system save that
// is current then.
std::string& ErrorLog() {
  return App().sysSave_->strs[SYSSAVES_ERROR];
}

TEST_F(GameTest, AnErrorInPlayIsSavedWithTheOpenScreensAndOfferedToSupport) {
  // With 1000 characters already there, only 24 more fit below the limit of 1024. The exact length
  // shows that the text was cut to the limit, and the search for "boom:" shows that the new error
  // survived the cut.
  ErrorLog() = std::string(1000, 'x');
  driver.Device().dialogAnswers = {Dialog::BUTTON_NO};
  driver.CollectErrors(
      [&] { driver.Open(MakeShared<FailingForm<IOException>>(IOException("boom")), 1); });

  // Loads the system save again, so the checks below read what was stored and not merely what was
  // in memory.
  App().LoadSystem();
  EXPECT_EQ(StringEx::Length(ErrorLog()), 1024);
  EXPECT_THAT(ErrorLog(), HasSubstr("boom:GamemForm:"));
  EXPECT_TRUE(Main::GetInstance().EndedInError()) << "so that the process fails";

  // Sending the report does not make the game's end a success.
  Main::GetInstance().NoteEndedInError(false);
  driver.Device().dialogAnswers = {Dialog::BUTTON_YES};
  driver.CollectErrors(
      [&] { driver.Open(MakeShared<FailingForm<IOException>>(IOException("again")), 2); });
  // After Yes the support screen is the sole form left, so there is no game screen beneath it to
  // return to.
  EXPECT_EQ(driver.Describe(), "SpForm:0");
  EXPECT_EQ(FormManager::GetInstance().GetFormsNum(), 1);
  // The flag was cleared after the first error, so it can only have been set again by the second.
  EXPECT_TRUE(Main::GetInstance().EndedInError()) << "so that the process fails";
}

TEST_F(TitleTest, ADeniedStorageIsExplainedAndNotLogged) {
  const NotPermitException denied(PermissionType::Storage, "denied");
  driver.Open(MakeShared<FailingForm<NotPermitException>>(denied), 1);

  // ElementsAre with a single matcher also requires that no second dialog followed.
  EXPECT_THAT(driver.Device().dialogs, ElementsAre(HasSubstr("无法启动")));
  EXPECT_EQ(ErrorLog(), "");
  EXPECT_FALSE(driver.Top()->CheckUsable());
  EXPECT_TRUE(Main::GetInstance().CouldNotStart()) << "so that the process fails";
}

// Before a game is in play, an error of the saves is said in the save windows' words, with what the
// player can do about it; a read that failed, or any other error, has no words of the game.
TEST_F(TitleTest, AnErrorOfTheSavesBeforeAGameSaysWhyTheGameCannotStart) {
  // The dialog is the complete text and is compared for equality, so a case that expects only the
  // first line also proves that no explanation was added.
  struct Case {
    std::exception_ptr error;
    std::string dialog;
  };
  // The first five errors get a reason and a remedy, the last four only the general line. A plain
  // IOException is explained as a save file that cannot be written, while EOFException, a read
  // that came up short, is not.
  const Case cases[] = {
      {std::make_exception_ptr(DiskFullException("saves.sqlite: database or disk is full")),
       "错误: 发生了错误。\n游戏无法启动。磁盘已满。\n请腾出一些磁盘空间后重新启动。"},
      {std::make_exception_ptr(engine::UnauthorizedAccessException("saves.sqlite: read-only")),
       "错误: "
       "发生了错误。\n游戏无法启动。无法写入存档文件夹。\n请让存档文件夹可以写入后重新启动。"},
      {std::make_exception_ptr(IOException("saves.sqlite: disk I/O error")),
       "错误: 发生了错误。\n游戏无法启动。无法写入存档文件。\n请让存档文件夹可以写入后重新启动。"},
      {std::make_exception_ptr(engine::UnusableStoreException(
           engine::UnusableStoreException::Problem::Damaged, "saves.sqlite", "not a database")),
       "错误: 发生了错误。\n游戏无法启动。存档文件已损坏。\n请重新启动。"},
      {std::make_exception_ptr(FileGoneException("saves.sqlite: moved")),
       "错误: 发生了错误。\n游戏无法启动。存档文件已被删除或移走。\n请重新启动。"},
      {std::make_exception_ptr(EOFException("com.dat: cut short")), "错误: 发生了错误。"},
      {std::make_exception_ptr(IllegalFileException("save1: checksum")), "错误: 发生了错误。"},
      {std::make_exception_ptr(
           DamagedDataException("com.dat", "cannot be read: Permission denied")),
       "错误: 发生了错误。"},
      {std::make_exception_ptr(IndexOutOfRangeException("3")), "错误: 发生了错误。"},
  };
  for (const Case& each : cases) {
    // Each case starts with no dialogs and with the flag cleared; otherwise the count of one
    // dialog, or CouldNotStart, could be met by the case before it.
    driver.Reset();
    ASSERT_FALSE(App().save_) << "no game is in play";
    Main::GetInstance().NoteCouldNotStart(false);
    const Array<std::string> logged =
        driver.CollectErrors([&] { driver.Open(MakeShared<RethrowingForm>(each.error), 1); });

    // The error is still reported once to the collected errors, although it leaves nothing in the
    // saved error string, which is kept for errors of a game.
    EXPECT_EQ(logged.Length(), 1) << each.dialog;
    ASSERT_EQ(driver.Device().dialogs.Length(), 1);
    EXPECT_EQ(driver.Device().dialogs[0], each.dialog);
    EXPECT_EQ(ErrorLog(), "") << "not an error of a game";
    EXPECT_TRUE(Main::GetInstance().CouldNotStart()) << each.dialog;
  }
}

TEST_F(TitleTest, TheMusicComesBackTwentyOneUpdatesAfterAJingle) {
  const auto musicVolume = [] {
    return SoundPlayer::GetInstance().GetVolume(SoundBase::TYPE_MUSIC);
  };
  Main::SetJingle(App().resSound_->sound[SE_FANFARE]);  // not playing, so already over
  // Twenty updates leave the music silent and the next one brings it to 3 * 51 = 153, so the two
  // checks together pin the return to a single update.
  driver.Skip(20);
  EXPECT_EQ(musicVolume(), 0);
  driver.Skip();
  EXPECT_EQ(musicVolume(), 3 * 51);
}

TEST_F(TitleTest, AFailedWriteIsRetriedWithFewerResourcesWhichThenComeBack) {
  int attempts = 0;
  // The first run throws with attempts at 1 and the second returns with attempts at 2, so one
  // retry is enough for success.
  EXPECT_TRUE(RecordStoreResume::OnWriteRecordError([&] {
    if (++attempts < 2) throw IOException();
  }));
  // This action never succeeds, so the result is false. It leaves attempts alone, and the 2
  // checked below therefore counts the runs of the first action only.
  EXPECT_FALSE(RecordStoreResume::OnWriteRecordError([] { throw IOException(); }));
  EXPECT_EQ(attempts, 2);
  // The resources given up for the retry have to be back even after the call that failed for good.
  EXPECT_TRUE(App().resCom_->seb[RESCOM_SEB_ARROW]);
}

TEST_F(TitleTest, TheServiceRecordEndsWithTheOnlineManagersBlocks) {
  MyFriend& friends = MyFriend::GetInstance();
  MyInstall& bonuses = MyInstall::GetInstance();
  friends.friendHistory_ = {{"12", 40, Friend::STATE_FRIEND}};
  bonuses.installList_ = {{7, 1234}};
  // The blocks are taken before the system save is written, from the same lists, so that they can
  // be compared byte for byte with what SaveSystem stores.
  const Bytes friendBlock = friends.Write();
  const Bytes bonusBlock = bonuses.Write();

  ByteArrayOutputStream tail;
  // The order is part of the format: an empty block, the friends, the lineup, the bonuses and
  // another empty block. Only the end of the record is compared, so what comes before these five
  // is left open.
  for (const Bytes& block :
       {Bytes(), friendBlock, MyLineup::GetInstance().Write(), bonusBlock, Bytes()}) {
    StreamUtil::WriteBlock(tail, block);
  }
  App().SaveSystem();
  EXPECT_TRUE(
      AsText(*App().sysSave_->bins[SYSSAVEB_ORVO_SERVICE]).ends_with(AsText(tail.ToByteArray())));

  // Both lists are emptied first, so the 40 and the 1234 read below can only come from Load.
  friends.friendHistory_.clear();
  bonuses.installList_.clear();
  friends.Load(friendBlock);
  bonuses.Load(bonusBlock);
  // The exchange reads the loaded list and leaves an empty one in the manager, which is shared
  // with later tests.
  EXPECT_EQ(std::exchange(friends.friendHistory_, {})[0].minute_, 40);
  EXPECT_EQ(std::exchange(bonuses.installList_, {})[0].gottenTime_, 1234);
}

// The boot reads while it pauses, but shows nothing of it before the pause is over, and then the
// gauge and the whole splash.
TEST_F(TitleTest, ABootKeepsItsPauseAndItsSplashAndThenHasEverythingAnew) {
  constexpr int64_t PAUSE_MILLIS = 500;
  constexpr int64_t SPLASH_MILLIS = 700;
  constexpr int64_t FRAME_MILLIS = 50;
  // Holding the old managers keeps them alive, so a new one cannot be given the same address and
  // the comparisons at the end are reliable.
  const Shared<ResourceManager> common = App().resCom_;
  const Shared<ResourceManager> sounds = App().resSound_;
  const BootForm& boot = *App().frmBoot_;

  const int64_t start = JSystem::CurrentTimeMillis();
  FormManager::GetInstance().ChangeCurrentForm(App().frmBoot_);
  driver.Skip();
  while (boot.state_ == BootForm::STATE_BOOT) {
    // Until the pause is over the game has to go on using the old resources, even if new ones have
    // already been read.
    ASSERT_EQ(App().resCom_, common);
    driver.Skip();
  }
  const int64_t loading = JSystem::CurrentTimeMillis() - start;
  EXPECT_GE(loading, PAUSE_MILLIS);
  // The pause may overrun by two frames at most, so with these figures loading takes between 500
  // and 600 ms, and the title cannot appear before 1200 ms.
  EXPECT_LE(loading, PAUSE_MILLIS + 2 * FRAME_MILLIS);

  driver.SkipUntil("the title", [&] { return driver.IsOnTitle(); });
  EXPECT_GE(JSystem::CurrentTimeMillis() - start, PAUSE_MILLIS + SPLASH_MILLIS);
  EXPECT_GT(boot.loadCnt_, boot.loadMax_);
  EXPECT_NE(App().resCom_, common);
  EXPECT_NE(App().resSound_, sounds);
  EXPECT_TRUE(App().resSound_->sound[RESSND_BGM_TITLE]);
}

// Each keeps its file, so that a picture costs its decoded pixels only while it is in use.
TEST_F(TitleTest, EveryPictureOfTheArchivesComesBackFromItsFileAfterLeavingMemory) {
  const AppData& hub = App();
  for (const Shared<ResourceManager>& archive :
       {hub.resCom_, hub.resGame_, hub.resWindow_, hub.resChip_, hub.resSeason_, hub.resWear_,
        hub.resHead_, hub.resSki_, hub.resBody_, hub.resHisyo_, hub.resNude_, hub.resShop_}) {
    for (const Shared<Image>& picture : archive->img) {
      // An archive's table may have empty entries, which have no picture to test.
      if (!picture) continue;
      SCOPED_TRACE(picture->ToString());
      picture->Use();
      ASSERT_TRUE(picture->GetImage());
      picture->Unuse();
      EXPECT_FALSE(picture->GetImage());
      // The check above has shown that no pixels are in memory, so this Use has to decode the
      // picture again from its file.
      picture->Use();
      EXPECT_TRUE(picture->GetImage());
    }
  }
}

// Boots again from a copy of the data in which one archive is damaged.
class DamagedBootTest : public TitleTest {
 protected:
  // The game reads its files from then on from a copy in which `archive` is damaged.
  void UseDamaged(const std::string& archive) {
    // The copy is complete and the archive overwritten before the root moves, so the game never
    // reads from a half-made folder. Call it once per test: the recursive copy is not told to
    // overwrite and fails on files that are already there.
    fs::copy(realRoot_ + "/Data", copy_.Path() + "/Data", fs::copy_options::recursive);
    engine::files::Write(copy_.Path() + "/Data/" + archive, AsBytes("damaged"));
    engine::Assets::SetRoot(copy_.Path());
  }

  // Runs the boot form again until it reports its error state, then steps on so that the dialog or
  // menu that follows has time to appear.
  void BootWithDamaged(const std::string& archive) {
    UseDamaged(archive);

    driver.CollectErrors([&] {
      FormManager::GetInstance().ChangeCurrentForm(App().frmBoot_);
      driver.Skip();
      driver.SkipUntil("the failure",
                       [] { return App().frmBoot_->state_ == BootForm::STATE_ERROR; });
    });
    driver.Step(5);
  }

  // The root has to be restored before the boot runs again. The plain form in between makes sure
  // that the boot form is really left and entered anew, even if the failed boot is still the
  // current form. Reaching the title this way must also clear the flag of the failed start.
  void TearDown() override {
    engine::Assets::SetRoot(realRoot_);
    FormManager::GetInstance().ChangeCurrentForm(MakeShared<FormBase>(FORMID_PRINT));
    driver.Skip();
    FormManager::GetInstance().ChangeCurrentForm(App().frmBoot_);
    driver.SkipUntil("the title", [&] { return driver.IsOnTitle(); });
    EXPECT_FALSE(Main::GetInstance().CouldNotStart());
  }

 private:
  // Taken when the fixture is built, before a test moves the root.
  const std::string realRoot_ = engine::Assets::Root();
  support::TempFolder copy_;
};

TEST_F(DamagedBootTest, ALateFailureShowsInTheGamesOwnWindow) {
  BootWithDamaged("shop.dat");
  EXPECT_TRUE(driver.IsMenu(SubForm::TYPE_DIALOG));
  EXPECT_TRUE(driver.Device().dialogs.empty());
  EXPECT_TRUE(Main::GetInstance().CouldNotStart());  // the process ends with a failing status
}

TEST_F(DamagedBootTest, AFailureBeforeTheMenusAreLoadedUsesNativeDialogs) {
  // The earlier, good boot left this archive loaded. Without dropping it the failure would still
  // find it there and would not count as one before the menus.
  App().resHisyo_ = nullptr;
  driver.Device().dialogAnswers = {Dialog::BUTTON_YES};
  BootWithDamaged("hisyo.dat");
  EXPECT_THAT(driver.Device().dialogs, ElementsAre(HasSubstr("读取失败。\n错误代码(0)")));
  EXPECT_TRUE(Main::GetInstance().CouldNotStart());
  EXPECT_THAT(ErrorLog(), HasSubstr("http_err:"));

  driver.Press(Keys::KEYID_SELECT);  // "send all", which has to ask natively too
  EXPECT_THAT(driver.Device().dialogs.back(), EndsWith("发送所有的数据"));
}

// The map is read only when a game starts, long after the boot.
TEST_F(DamagedBootTest, ADamagedMapIsNamedAndTheNewGameGoesBackToTheTitle) {
  // Measured while the root still points to the intact data, because the message has to name the
  // original size beside the 7 bytes of "damaged".
  const uintmax_t written = fs::file_size(engine::Assets::Root() + "/Data/map.dat");
  UseDamaged("map.dat");
  std::vector<std::string> told;
  engine::RedirectDebugLog([&](std::string_view line) { told.emplace_back(line); });
  // Declared after told, so it is destroyed first and the log stops writing to the vector before
  // the vector is gone.
  const ScopeExit restoreLog([] { engine::RedirectDebugLog(nullptr); });

  driver.Device().typedTexts = {"Damaged"};
  const Array<std::string> errors = driver.CollectErrors([&] {
    driver.Press(Keys::KEYID_SELECT);
    driver.Press(Keys::KEYID_SELECT);
    driver.SkipUntil("the failure", [&] { return driver.IsMenu(SubForm::TYPE_DIALOG); });
  });
  EXPECT_THAT(errors, ElementsAre("DamagedData:starting a game"));
  EXPECT_THAT(told, ElementsAre(fmt::format("vantorra: {}/Data/map.dat: damaged: 7 bytes where {} "
                                            "were written; the game goes back to its title "
                                            "without starting the game",
                                            engine::Assets::Root(), written)));
  EXPECT_FALSE(App().save_);
}

}  // namespace
}  // namespace game
