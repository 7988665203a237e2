/*
 * Checks the screens and overlays that several parts of the game use: house banners, the
 * connecting window, the general request screen and the language screen. The tests change state
 * that outlives them, such as the loaded banner, the asset root, the log's target and the language
 * pack, so those that do put it back through a scope guard, which also runs when an assertion ends
 * the test early. Answers from the service or the device are queued before the screen that
 * consumes them is opened.
 */
#include <filesystem>
#include <set>

#include "engine/core/files.h"
#include "engine/system/assets.h"
#include "engine/system/debug_log.h"
#include "framework/formats/archive_format.h"
#include "framework/formats/data_sums.h"
#include "framework/formats/scramble.h"

#include "game/online/game_banner.h"
#include "game/online/orvo_service.h"
#include "game/online/screens/connect_form.h"
#include "game/online/screens/http_form.h"
#include "game/online/screens/language_form.h"
#include "online_test.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using SharedScreens = OnlineTest;

TEST_F(SharedScreens, TheHouseBannersTakeTurnsWithoutShowingOneTwiceInARow) {
  constexpr int BANNERS = 7, AD_OFF = 1;
  GameBanner& banner = GameBanner::GetInstance();
  ScopeExit unload([&] { banner.Unload(); });
  // Unloaded first, so that the load below is a first one and starts at banner 0 whatever ran
  // before.
  banner.Unload();
  banner.Load();
  ASSERT_EQ(banner.current_, 0) << "the friends' banner comes first";

  std::set<int> shown;
  for (int turn = 0; turn < 60; ++turn) {
    const int before = banner.current_;
    banner.Load();
    ASSERT_NE(banner.current_, GameBanner::NO_BANNER) << "turn " << turn;
    // Checked at every turn against the banner before it, since the set below would not show a
    // repeat.
    EXPECT_NE(banner.current_, before);
    shown.insert(banner.current_);
  }
  EXPECT_FALSE(shown.contains(AD_OFF)) << "not on the title";
  EXPECT_EQ(shown.size(), BANNERS - 1);
}

TEST_F(SharedScreens, ABannerThatIsNoPictureIsNamedAsTheDamageOfItsArchive) {
  namespace fs = std::filesystem;
  const std::string realRoot = engine::Assets::Root();
  support::TempFolder copy;
  const std::string data = copy.Path() + "/Data/";
  fs::copy(realRoot + "/Data", data, fs::copy_options::recursive);

  // An archive that the list leaves out, whose only banner is no picture.
  const ArchiveEntry entries[] = {{"friend_banner.txt", ToBytes("friends")},
                                  {"friend_banner_00.png", ToBytes("no picture at all")}};
  Bytes archive = PackArchive(entries);
  // Packed and scrambled like a real archive, so that it opens and the damage found is that of the
  // picture inside.
  Scramble(archive, KeyBytes(DEFAULT_RECORD_KEY));
  engine::files::Write(data + "banner.dat", archive);
  const std::string list = data + std::string(DATA_SUMS_FILE);
  if (fs::exists(list)) {
    DataSums sums = Deref(ReadDataSums(AsText(Deref(engine::files::Read(list)))));
    // The listed sum belongs to the original archive and would not match the new one. Without its
    // entry the archive gets as far as having its picture read.
    sums.erase("banner.dat");
    engine::files::Write(list, AsBytes(WriteDataSums(sums)));
  }

  std::vector<std::string> told;
  engine::RedirectDebugLog([&](std::string_view line) { told.emplace_back(line); });
  GameBanner& banner = GameBanner::GetInstance();
  // Declared after the list of lines and the temporary folder, so it runs before either is
  // destroyed: the log stops writing into the list, and the root leaves the folder while that
  // still exists.
  const ScopeExit restore([&] {
    engine::RedirectDebugLog(nullptr);
    engine::Assets::SetRoot(realRoot);
    banner.Unload();
  });
  engine::Assets::SetRoot(copy.Path());
  banner.Unload();
  banner.Load();
  // The second load meets the same damage again, but the message may appear only once, as the
  // count below checks.
  banner.Load();

  EXPECT_EQ(banner.current_, GameBanner::NO_BANNER);
  const std::string named = "vantorra: " + data +
                            "banner.dat: damaged: not a PNG, JPEG or GIF picture; the game goes on "
                            "without its banners";
  EXPECT_EQ(std::ranges::count(told, named), 1) << testing::PrintToString(told);
}

TEST_F(SharedScreens, TheConnectingWindowStaysUntilItsWorkerSaysThatItIsDone) {
  driver.Open(MakeShared<ConnectForm>());
  driver.Step(20);
  ASSERT_FALSE(driver.IsOnTitle());

  ConnectForm::close_ = true;
  driver.Step(2);
  EXPECT_TRUE(driver.IsOnTitle()) << driver.Describe();
}

TEST_F(SharedScreens, ARequestScreenHandsOverItsOutcomeOrShowsTheError) {
  struct Case {
    bool fails;
    bool processError;
    bool resultCalled;
    const char* dialog;
  };
  // A success always reaches the result callback. A failure reaches it only when the form does not
  // process errors itself; otherwise the form shows the dialog and the callback is left out.
  constexpr Case CASES[] = {
      {false, true, true, "no dialog"},
      {true, true, false, "closed today"},
      {true, false, true, "no dialog"},
  };
  service.OnSigned("version.php", support::FakeService::Failure(7, "closed today"));
  for (const Case& c : CASES) {
    std::optional<HttpForm::ResultData> outcome;
    const auto connect = [&c](HttpForm&, HttpForm::ResultData& data) {
      // Added before the request can fail, to show that what was gathered up to then still reaches
      // the result callback.
      data.Add("asked", 1);
      if (c.fails) OrvoService::GetInstance().CheckAppliVersion();
    };
    const auto result = [&outcome](HttpForm&, HttpForm::ResultData& data) { outcome = data; };
    const Shared<HttpForm> form = MakeShared<HttpForm>(connect, result);
    // Set before the form is opened, because the request starts from there.
    form->ProcessError = c.processError;
    driver.Open(form, 1);
    support::AwaitReplies(driver);

    ASSERT_EQ(outcome.has_value(), c.resultCalled) << c.fails << c.processError;
    if (outcome) {
      EXPECT_EQ(outcome->Succeed, !c.fails);
      EXPECT_TRUE(outcome->HasKey("asked"));
      EXPECT_EQ(outcome->Exception != nullptr, c.fails);
      EXPECT_EQ(outcome->Error.empty(), !c.fails);
    }
    EXPECT_THAT(TakeDialog(), testing::StartsWith(c.dialog));
  }
}

TEST_F(SharedScreens, TheLanguageScreenSwitchesOnlyToAnotherPack) {
  const std::optional<std::string> before = Language::GetLanguagePackFile();
  ScopeExit restore([&] { Language::SetLanguagePack(before, std::nullopt, false); });
  const Array<OfferedPack> packs = Language::GetSystemLanguagePackFiles();
  const auto current = std::ranges::find(packs, before, &OfferedPack::file);
  ASSERT_NE(current, packs.end());
  const int here = static_cast<int>(current - packs.begin());
  // The next pack, going round at the end: with three packs and the last in use, (2 + 1) % 3 gives
  // 0. With a single pack it would be the same one, and the assertion below stops the test.
  const int other = (here + 1) % packs.Length();
  ASSERT_NE(packs[other].file, before);

  // Queues the panel's answer, opens the screen and gives the pack in use afterwards. An answer is
  // a pack's index as text, a negative number for a special button, or nothing when the panel is
  // dismissed.
  const auto choose = [&](const std::optional<std::string>& choice) {
    driver.Device().languageAnswers.push_back({choice, ""});
    driver.Open(MakeShared<LanguageForm>());
    EXPECT_TRUE(driver.IsOnTitle()) << driver.Describe();
    return Language::GetLanguagePackFile();
  };
  EXPECT_EQ(choose(std::nullopt), before) << "nothing chosen";
  EXPECT_EQ(choose(std::to_string(here)), before);
  EXPECT_EQ(driver.Device().languagePanels.back().index, here);
  EXPECT_EQ(choose("-3"), before) << "the help page";
  EXPECT_THAT(driver.Device().openedUrls,
              testing::ElementsAre(testing::HasSubstr("/language_pack_en.html")));
  // Comes last because it really switches the pack; the checks above all compare with the one in
  // use at the start.
  EXPECT_EQ(choose(std::to_string(other)), packs[other].file);
}

TEST_F(SharedScreens, AFailedDownloadOpensTheLanguagePanelAgainAfterTheError) {
  // A loopback port on which nothing is expected to listen, so the download fails without leaving
  // the machine.
  const std::string address = "http://127.0.0.1:1/pack.csv";
  driver.Device().languageAnswers.push_back({"-1", address});
  driver.Open(MakeShared<LanguageForm>());
  support::AwaitReplies(driver);
  EXPECT_THAT(TakeDialog(), testing::Not(testing::StartsWith("no dialog")));

  driver.Step(4);
  EXPECT_TRUE(driver.IsOnTitle()) << driver.Describe();
  const Array<LanguagePanelRequest>& panels = driver.Device().languagePanels;
  // One panel that gave the address and one after the error. The second must carry the failed
  // address, so that the player need not type it again.
  ASSERT_EQ(panels.Length(), 2);
  EXPECT_EQ(panels[1].mode, LanguagePanelRequest::MODE_DOWNLOAD_FAILED);
  EXPECT_EQ(panels[1].customPackLocation, address);
}

}  // namespace
}  // namespace game
