/*
 * Covers two things laid over the title: the house banners, which change at each load, and the
 * connecting window, which closes on a static flag. The banner object is shared by the whole
 * program, so the test unloads it before and after.
 */
#include <set>

#include "game/online/game_banner.h"
#include "game/online/screens/connect_form.h"
#include "online_test.h"

namespace game {
namespace {

using Overlays = OnlineTest;

TEST_F(Overlays, TheHouseBannersTakeTurnsWithoutShowingOneTwiceInARow) {
  constexpr int BANNERS = 7, AD_OFF = 1;
  GameBanner& banner = GameBanner::GetInstance();
  ScopeExit unload([&] { banner.Unload(); });
  banner.Unload();
  banner.Load();
  ASSERT_EQ(banner.current_, 0) << "the friends' banner comes first";

  std::set<int> shown;
  for (int turn = 0; turn < 60; ++turn) {
    const int before = banner.current_;
    banner.Load();
    ASSERT_NE(banner.current_, GameBanner::NO_BANNER) << "turn " << turn;
    EXPECT_NE(banner.current_, before);
    shown.insert(banner.current_);
  }
  EXPECT_FALSE(shown.contains(AD_OFF)) << "not on the title";
  // Six different values in 60 turns: every banner but the excluded one gets its turn.
  EXPECT_EQ(shown.size(), BANNERS - 1);
}

TEST_F(Overlays, TheConnectingWindowStaysUntilItsWorkerSaysThatItIsDone) {
  driver.Open(MakeShared<ConnectForm>());
  driver.Step(20);
  ASSERT_FALSE(driver.IsOnTitle());

  // The flag is static, so the test can set it in the worker's place.
  ConnectForm::close_ = true;
  driver.Step(2);
  EXPECT_TRUE(driver.IsOnTitle()) << driver.Describe();
}

}  // namespace
}  // namespace game
