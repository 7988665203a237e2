/*
 * Sends one request from the ranking screen and one from the friend application, with no fake
 * service set up here to answer. Each has to end in a dialog with some text, and closing the
 * windows has to lead back to the title.
 */
#include "framework/io/property.h"
#include "game/menus/sub_form.h"
#include "game/online/friends/friend_form.h"
#include "game/online/screens/rank_form.h"
#include "support/game/game_online.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using NoService = support::TitleTest;

TEST_F(NoService, ARequestFailsWithAMessageAndItsScreenCanBeLeft) {
  App().sysSave_->lngs[SYSSAVEL_HIGHSCORE] = 500;
  MyFriend::GetInstance().SetFriendName("Aki");
  const Shared<FormBase> screens[] = {
      MakeShared<RankForm>(),
      MakeShared<FriendForm>(FriendForm::TYPE_APPLY, Friend::Parse("1|Yuki")),
  };

  for (const Shared<FormBase>& screen : screens) {
    driver.Open(screen);
    driver.Press(support::Keys::KEYID_SELECT);
    support::AwaitReplies(driver);
    // Asserted rather than expected, because the next line reads the top window as a dialog.
    ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_DIALOG)) << driver.Describe();
    EXPECT_NE(SubForm::Top()->text_, "");

    driver.CloseWindows();
    EXPECT_TRUE(driver.IsOnTitle());
  }
}

}  // namespace
}  // namespace game
