// In a program of its own, because the game does not start a second time.
#include <gtest/gtest.h>

#include "engine/system/clock.h"
#include "framework/io/property.h"
#include "game/core/app_data.h"
#include "game/online/screens/rank_form.h"
#include "game/ui/form_manager.h"
#include "support/game/game_online.h"

namespace game {
namespace {

// The score request is stalled, so the form is still busy when the game ends. The forms are
// removed before the workers are stopped, and the count is read last: by then the form manager and
// the worker must both have dropped the form, which leaves the test's own pointer as the one
// owner.
TEST(Quitting, DoesNotWaitForARequestThatIsUnderWay) {
  support::FakeService& service = support::BootWithService();
  support::GameDriver& driver = support::GameDriver::Get();
  service.server.Stall("regist_score.php");
  App().sysSave_->lngs[SYSSAVEL_HIGHSCORE] = 500;

  const auto ranking = MakeShared<RankForm>();
  driver.Open(ranking);
  driver.Press(support::Keys::KEYID_SELECT);
  ASSERT_TRUE(ranking->IsBusy());

  FormManager::GetInstance().RemoveAllForms();
  driver.SkipUntil("the end of the game", [&] { return driver.HasQuit(); });
  engine::Clock::StopWorkers();

  EXPECT_TRUE(ranking->IsBusy()) << "it never had an answer";
  EXPECT_EQ(ranking.use_count(), 1) << "the worker has let go of its screen";
}

}  // namespace
}  // namespace game
