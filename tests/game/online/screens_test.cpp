/*
 * Drives the online screens from the title against the fake service and checks what was sent, what
 * is shown and where the player ends up. A test first gives the service or the device its answers,
 * then opens the screen and presses keys, since a reply must be in place before the request that
 * needs it. The ranking tests share a form and a best score of 500; the others build their own
 * screens. Dialogs are read and closed through the fixture, so that the next step starts from a
 * known window.
 */
#include <filesystem>

#include "framework/io/property.h"
#include "game/online/install/install_form.h"
#include "game/online/orvo_service.h"
#include "game/online/screens/keyboard_form.h"
#include "game/online/screens/lineup_form.h"
#include "game/online/screens/match_form.h"
#include "game/online/screens/rank_form.h"
#include "game/online/sns_share_util.h"
#include "online_test.h"

namespace game {
namespace {

using support::FakeService, support::HttpReply, support::HttpRequest, support::Keys;
using testing::ElementsAre, testing::HasSubstr, testing::Not, testing::StartsWith;

class Ranking : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    Best() = 500;
    driver.Open(form);
  }

  static int64_t& Best() { return App().sysSave_->lngs[SYSSAVEL_HIGHSCORE]; }

  // Built anew with the fixture for each test, so no state or rows carry over from another ranking
  // test.
  const Shared<RankForm> form = MakeShared<RankForm>();
};

TEST_F(Ranking, RegisteringShowsThePlacesAndAdoptsAHigherScoreOfOld) {
  // The first line holds two pairs of place and total, the second an earlier score. So 3|40 is
  // shown as 3名/40名, and 800 replaces the stored 500 because it is higher.
  service.OnSigned("regist_score.php", FakeService::Ok("3|40,12|900\n800"));
  Ask();

  EXPECT_EQ(LastSent("regist_score.php", "s"), "500");
  EXPECT_EQ(form->state_, RankForm::STATE_MY_RANK);
  EXPECT_THAT(form->myRank_, ElementsAre(StartsWith("3名/40名"), StartsWith("12名/900名")));
  EXPECT_EQ(Best(), 800);
}

TEST_F(Ranking, ABadReplyIsReportedAndChangesNothing) {
  // In order: one pair of places is missing, the score line is missing, the score is no number,
  // the service refuses with its own message, and the server fails outright. The last has an empty
  // text to look for, which matches anything, so there only the presence of a dialog is checked.
  const std::pair<HttpReply, const char*> CASES[] = {
      {FakeService::Ok("3|40\n800"), "出现错误"},
      {FakeService::Ok("3|40,12|900"), "出现错误"},
      {FakeService::Ok("3|40,12|900\nmany"), "出现错误"},
      {FakeService::Failure(7, "closed today"), "closed today"},
      {{.body = "<html>", .status = 500}, ""},
  };
  for (const auto& [reply, message] : CASES) {
    service.OnSigned("regist_score.php", reply);
    Ask();
    EXPECT_THAT(TakeDialog(), AllOf(HasSubstr(message), Not(StartsWith("no dialog"))))
        << reply.body;
    // Being back at the top also lets the next case start its request with the same key.
    EXPECT_EQ(form->state_, RankForm::STATE_TOP);
    EXPECT_EQ(Best(), 500);
  }
}

TEST_F(Ranking, PagesAreFetchedUntilThereIsNoNext) {
  // The handler answers by the page asked for. The first line's second number is the next page,
  // and -1 there means that none follows.
  service.OnSigned("ranking.php", [](const HttpRequest& request) {
    return FakeService::Ok(request.query.at("p") == "0" ? "0,1\n1|900|WXVraQ==,2|800|QWtp"
                                                        : "1,-1\n3|7|QWtp");
  });
  driver.Press(Keys::KEYID_DOWN);
  Ask();
  Ask();
  ASSERT_EQ(form->rankData_.Length(), 2);
  EXPECT_THAT(form->rankData_[0].name, StartsWith("Yuki"));

  Ask(Keys::KEYID_DOWN);
  Ask(Keys::KEYID_DOWN);
  EXPECT_EQ(form->rankData_[0].score, 7);
  // Two presses of Down, yet two requests in all: the second page's single row has replaced the
  // first page's two, and nothing was asked for beyond the -1.
  EXPECT_EQ(service.SignedRequests("ranking.php").Length(), 2);
}

using OnlineScreens = OnlineTest;

TEST_F(OnlineScreens, AnEmptyLineupCanBeLeft) {
  driver.Open(MakeShared<LineupForm>());
  driver.Press(Keys::KEYID_SELECT);
  EXPECT_TRUE(driver.IsOnTitle());
}

TEST_F(OnlineScreens, ARecommendedGameOpensItsPageOnceItHasBeenRevealed) {
  service.ServeAppList(1, "0,12\n1,1");
  service.ServeLineup("1\tRun a harbour<br>of your own!@net.example.harbour@@1@0,1",
                      engine::gpu::Bitmap(60, 60).EncodePng());
  support::LogIn(driver);
  MyLineup::GetInstance().Start();
  driver.Open(MakeShared<LineupForm>(), 1);
  driver.Press(Keys::KEYID_SELECT);
  // The key that leaves an empty lineup does not leave this one, and the page opens only after the
  // 50 steps below.
  ASSERT_FALSE(driver.IsOnTitle());

  driver.Step(50);
  driver.Press(Keys::KEYID_UP);
  driver.Press(Keys::KEYID_SELECT);
  EXPECT_THAT(driver.Device().openedUrls, ElementsAre(HasSubstr("net.example.harbour")));
}

TEST_F(OnlineScreens, AVersionCheckThatIsOutdatedOrFailsLeadsNowhere) {
  // Opens the check with the ranking as the screen to go on to, and returns once the check is no
  // longer on top, whether a dialog or another screen took its place.
  const auto check = [this] {
    const Shared<SubForm> window = SubForm::CreateCheckVersion(MakeShared<RankForm>());
    driver.Open(window, 1);
    driver.SkipUntil("the answer", [&] { return driver.Top() != window; });
    driver.Step(4);
  };

  service.OnSigned("version.php", FakeService::Ok("105"));
  check();
  EXPECT_THAT(TakeDialog(), HasSubstr("有最新版"));
  // The dialog was closed with its preselected answer, so neither the ranking nor an update page
  // may have come up.
  EXPECT_TRUE(driver.IsOnTitle()) << "later is preselected";

  service.OnSigned("version.php", FakeService::Failure(7, "closed today"));
  check();
  EXPECT_THAT(TakeDialog(), HasSubstr("closed today"));
  EXPECT_TRUE(driver.IsOnTitle()) << driver.Describe();
}

TEST_F(OnlineScreens, MatchingSaysThatItIsNotOpenYet) {
  driver.Open(MakeShared<MatchForm>());
  support::AwaitReplies(driver);
  EXPECT_EQ(TakeDialog(), "施工中");
  driver.PressBack();
  EXPECT_TRUE(driver.IsOnTitle());
}

TEST_F(OnlineScreens, TheKeyboardTellsConfirmingFromGoingBack) {
  // The empty second value stands for going back. Then the form must report no change and still
  // give the old text, Aki; a missing result becomes an empty text, which has neither prefix and
  // fails.
  for (const std::optional<std::string>& typed : {std::optional<std::string>("Haru"), {}}) {
    driver.Device().typedTexts.push_back(typed);
    const Shared<KeyboardForm> keyboard = KeyboardForm::MakeKeyboardForm(1, "name", "Aki", 8);
    driver.Open(keyboard);

    EXPECT_TRUE(driver.IsOnTitle());
    EXPECT_EQ(keyboard->isChange_, typed.has_value());
    EXPECT_THAT(keyboard->resultText_.value_or(""), StartsWith(typed.value_or("Aki")));
  }
}

TEST_F(OnlineScreens, TheInstallExchangeWithoutItsCompanionReturnsToTheGame) {
  // A game has to be running, because the exchange is expected to return to the map and not to the
  // title.
  driver.StartNewGame();
  driver.Open(MakeShared<InstallForm>());
  support::AwaitReplies(driver);
  driver.CloseWindows();
  EXPECT_TRUE(driver.IsOnMap());
}

TEST_F(OnlineScreens, ASharedPictureIsSavedWhereThePlayerIsTold) {
  SNSShareUtil::ShareScreenshot("look", "", nullptr);
  driver.StepUntil("the notice", [&] { return !driver.Device().toasts.empty(); });

  // Takes the first entry of the folder as the picture, so nothing else may have been saved there
  // before.
  const std::filesystem::directory_entry picture =
      *std::filesystem::directory_iterator(driver.DataFolder() + "/brantel");
  EXPECT_THAT(driver.Device().toasts[0], HasSubstr(picture.path().string()));
}

}  // namespace
}  // namespace game
