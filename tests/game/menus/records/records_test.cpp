/*
 * Plays the record windows with keys, taps and the wheel, then compares their fields with the game
 * state behind them. The state is mostly set by hand in App() and Resort() first, and Open then
 * returns the window so that its page, value and list can be read after each key. FinishTheGame
 * takes a game through its clear score; the tests of the best score and of the next game build on
 * it and look at what outlasts the finished game.
 */
#include "game/menus/records/records.h"

#include "framework/io/property.h"
#include "game/actors/human_customer.h"
#include "game/data/people/customer.h"
#include "game/data/progress/achieve.h"
#include "game/data/progress/rank.h"
#include "game/data/progress/ranking.h"
#include "game/data/story/event_data.h"
#include "game/ids/event_ids.h"
#include "game/ids/flag_ids.h"
#include "game/state/player.h"
#include "game/ui/game_view.h"
#include "support/game/game_test.h"

namespace game {
namespace {

class RecordsTest : public support::GameTest {
 protected:
  Shared<SubForm> Open(int type) {
    auto menu = MakeShared<SubForm>(type);
    driver.Open(menu, 4);
    return menu;
  }

  void TapKey(int keyId) { driver.Tap(GameView::ID_KEYCLICK, keyId); }

  // The button "continue" is tapped, or pressed with select.
  void FinishTheGame(bool withSelect = false) {
    // Other windows can lie over the sheet, so select is pressed until this very object is on top.
    const auto sheet = Open(SubForm::TYPE_CLEAR_POINT);
    while (driver.Top() != sheet) driver.Press(Keys::KEYID_SELECT);
    driver.Step(90);
    if (withSelect) {
      driver.Press(Keys::KEYID_SELECT);
    } else {
      TapKey(Keys::KEYID_1);
    }
    driver.CloseWindows();
  }
};

TEST_F(RecordsTest, TheInformationPagesGoRoundAndOnlyTheBooksHaveAPeriod) {
  const auto menu = Open(SubForm::TYPE_ALL_INFO);
  // Five presses go once round, from page 0 back to 4 and down to 0. Down leaves value1_ at 0 on
  // page 4 and at 1 on page 3; after that it has to stay 1.
  for (const int page : {4, 3, 2, 1, 0}) {
    driver.Press(Keys::KEYID_LEFT);
    EXPECT_EQ(menu->page_, page);
    driver.Press(Keys::KEYID_DOWN);
    EXPECT_EQ(menu->value1_, page == 4 ? 0 : 1);
  }

  TapKey(Keys::KEYID_1);
  EXPECT_TRUE(driver.IsMenu(SubForm::TYPE_RANKING));
  driver.PressBack();
  driver.Press(Keys::KEYID_SELECT);  // presses the same button
  EXPECT_TRUE(driver.IsMenu(SubForm::TYPE_RANKING));
}

// A list without a ScrollList of its own follows the wheel with its bar: here month and year.
TEST_F(RecordsTest, TheWheelOverTheBooksTurnsTheirPeriod) {
  const auto books = Open(SubForm::TYPE_BALANCE_TABLE);
  const Shared<TouchComponent> bar =
      GameView::GetInstance().GetComponentId(GameView::ID_VSCROLLBAR);
  ASSERT_TRUE(bar);
  // 80 to the left of the bar, so that the wheel turns over the table and not over the bar itself.
  const Point overTheTable{bar->x - 80, bar->y + bar->height / 2};
  const int month = books->value1_;

  driver.Wheel(overTheTable, -1);
  EXPECT_NE(books->value1_, month);
  // This asks for three steps more. One step back then returns to the first month, so the value
  // had stopped just one step away from it.
  driver.Wheel(overTheTable, -3);
  EXPECT_NE(books->value1_, month) << "no further than the last";
  driver.Wheel(overTheTable, 1);
  EXPECT_EQ(books->value1_, month);
  EXPECT_EQ(driver.Top(), books);
}

TEST_F(RecordsTest, AResortIsRankedOnlyAboveSomeRival) {
  int64_t lowest = std::numeric_limits<int64_t>::max();
  for (const auto& rival : App().rankingList_) {
    lowest = std::min(lowest, rival->GetValue(Ranking::TYPE_MONEY));
  }
  const int rivals = App().rankingList_.Length();

  // A tie with the lowest rival is not enough. With 10 rivals, a lead of 0 gives 10 rows with the
  // first selected; a lead of 1 gives 11 rows with the resort at index 9, just above the last
  // rival.
  for (const int lead : {0, 1}) {
    Resort().seasonInfo().moneyProfit_ = lowest + lead;
    const auto menu = CreateRanking(Ranking::TYPE_MONEY);
    driver.Open(menu, 2);
    EXPECT_EQ(menu->scrollList_->list_.Length(), rivals + lead);
    EXPECT_EQ(menu->scrollList_->select_, lead == 0 ? 0 : rivals - 1);
  }
}

// The rows are the ranks after the first, so the rank shown rises with each one reached, the last
// one included, and the final score's line counts one less.
TEST_F(RecordsTest, TheRankShownRisesWithEveryRankReached) {
  const int rows = App().rankList_.Length();
  for (int reached = 0; reached <= rows; reached++) {
    SCOPED_TRACE(fmt::format("{} reached", reached));
    // A clear_ of 0 means reached. The step below lets the game count again: two ranks reached
    // give a rankNum_ of 2 and a shown rank of 3.
    for (int row = 0; row < rows; row++) App().rankList_[row]->clear_ = row < reached ? 0 : 1;
    driver.Step(1);
    EXPECT_EQ(Resort().rankNum_, reached);
    EXPECT_EQ(ShownRank(), reached + 1);
  }
}

TEST_F(RecordsTest, TheGoalListOpensAtAGoalThatWasMetUnannounced) {
  // The last goal is taken so that a list which simply opens at its top does not pass.
  Achieve& goal = *App().achieveList_.back();
  ASSERT_FALSE(goal.IsFound());
  goal.SetCleared();

  const auto menu = SubForm::CreateAchieve(goal);
  driver.Open(menu, 2);
  EXPECT_EQ(menu->scrollList_->GetSelectItem<Achieve>().get(), &goal);
}

TEST_F(RecordsTest, TheSeasonResultWaitsForItsRowsAndLeadsToTheRankings) {
  Resort().seasonInfo().moneyProfit_ = 1'000'000'000;
  Open(SubForm::TYPE_SEASON_END);
  // The rank is settled as soon as the window opens, and 0 is the first place.
  EXPECT_EQ(Resort().seasonInfo().rankMoney_, 0);

  // After 60 steps select must not leave yet; after 130 in all the keys work.
  driver.Step(60);
  driver.Press(Keys::KEYID_SELECT);
  ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_SEASON_END));

  driver.Step(70);
  TapKey(Keys::KEYID_8);
  ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_RANKING));
  EXPECT_EQ(SubForm::Top()->value1_, Ranking::TYPE_MOOD);

  driver.PressBack();
  driver.Press(Keys::KEYID_SELECT);
  EXPECT_TRUE(driver.IsOnMap());
}

TEST_F(RecordsTest, TheClearScoreIsKeptOnlyWhenItIsABetterOne) {
  Resort().count_[Player::COUNT_TOTAL_GUEST] = 1234;
  FinishTheGame();
  const int64_t best = App().GetHighScore();
  // Each kind of guest and each food found adds 100: with 3 and 2 of them the score is 1234 + 500
  // = 1734.
  EXPECT_EQ(best,
            1234 + 100 * (EventData::alreadyCustomerFindNum_ + EventData::alreadyFoodFindNum_));
  EXPECT_TRUE(App().CheckEvent(EV_ENDING_HIGH_SCORE));
  EXPECT_TRUE(Resort().CheckEventFlag(FLAG_ENDING));
  EXPECT_TRUE(App().IsTakeData());

  // The second game ends under another name with the guest count set back to 1234, so it cannot
  // beat the first, and the old holder must stay.
  const std::string holder = std::exchange(Resort().saveName_, "another");
  Resort().count_[Player::COUNT_TOTAL_GUEST] = 1234;
  FinishTheGame(true);
  EXPECT_TRUE(App().CheckEvent(EV_ENDING_LOW_SCORE));
  EXPECT_EQ(App().sysSave_->strs[SYSSAVES_HIGHSCORE_NAME], holder);
}

TEST_F(RecordsTest, TheNextGameStartsFromWhatTheGuestsHaveLearnt) {
  Customer& kind = *App().customerList_[0];
  kind.satisfactionLv_ = 7;
  Resort().money_ = 1'000'000;
  FinishTheGame();
  // Overwritten after the end, so that the 7 found later can only come from what finishing the
  // game kept.
  kind.satisfactionLv_ = 1;

  driver.GoToTitle();
  for (int press = 0; press < 200 && !driver.IsOnMap(); press++) {
    // Each question on the way is answered with yes, whichever answer it opened with.
    if (driver.IsMenu(SubForm::TYPE_DIALOG)) SubForm::Top()->select_ = SubForm::ANSWER_YES;
    driver.Press(Keys::KEYID_SELECT);
  }
  ASSERT_TRUE(driver.IsOnMap()) << driver.Describe();
  EXPECT_EQ(kind.satisfactionLv_, 7);
  EXPECT_LT(Resort().money_, 1'000'000);
  EXPECT_FALSE(Resort().CheckEventFlag(FLAG_ENDING));
}

TEST_F(RecordsTest, TheGuestListPagesRoundTheKinds) {
  const auto menu = Open(SubForm::TYPE_CUSTOMER_LIST);
  TapKey(Keys::KEYID_LEFT);
  EXPECT_EQ(menu->customerPage_, SubForm::CUSTOMER_PAGE_SKILL);

  driver.Press(Keys::KEYID_SELECT);
  driver.Press(Keys::KEYID_LEFT);
  EXPECT_EQ(menu->human_->GetModel(), menu->scrollList_->list_.back().As<Customer>());

  const int explained = menu->value1_;
  driver.Press(Keys::KEYID_SOFT1);  // the next row of the detail is explained
  EXPECT_EQ(menu->value1_, explained + 1);
}

TEST_F(RecordsTest, WithoutKnownGuestsSelectDoesNothing) {
  // A find_ of 1 means not yet known, which leaves the list empty. Had select opened a detail, a
  // single back would not reach the map.
  for (const auto& kind : App().customerList_) kind->find_ = 1;
  Open(SubForm::TYPE_CUSTOMER_LIST);

  driver.Press(Keys::KEYID_SELECT);
  driver.PressBack();
  EXPECT_TRUE(driver.IsOnMap());
}

}  // namespace
}  // namespace game
