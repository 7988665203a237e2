/*
 * Plays the management menus with key presses in a running game and checks what they leave behind
 * in the money, the fans, the stock and the found lists. A test sets up the state behind Resort()
 * and App(), opens a window, and lets PressUntil read through whatever stands between it and the
 * window it expects. Order matters, because the money is read when a purchase is confirmed, so it
 * is set right before the press that should be refused or accepted.
 */
#include "game/menus/management/management.h"

#include <numeric>

#include "game/data/goods/harvest.h"
#include "game/data/goods/pumpkin.h"
#include "game/data/goods/ski.h"
#include "game/data/progress/achieve.h"
#include "game/data/progress/advert.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/rank.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/event_data.h"
#include "game/ids/flag_ids.h"
#include "game/map/map.h"
#include "game/menus/management/fan_chart.h"
#include "game/state/player.h"
#include "support/game/game_test.h"

namespace game {
namespace {

class ManagementTest : public support::GameTest {
 protected:
  // Presses nothing if the window is already on top, and gives up after 300 presses. A failed
  // ASSERT here ends only this helper, so the calling test still runs on.
  void PressUntil(int type) {
    for (int press = 0; press < 300 && !driver.IsMenu(type); press++) Select();
    ASSERT_TRUE(driver.IsMenu(type)) << driver.Describe();
    driver.Step(3);
  }

  // Reads the talks that stand in front of it.
  Shared<SubForm> Open(int type) {
    auto menu = MakeShared<SubForm>(type);
    driver.Open(menu, 4);
    PressUntil(type);
    return menu;
  }

  void Select() { driver.Press(Keys::KEYID_SELECT); }

  // Drops the sign, so that callers can compare this month's expense with a positive cost.
  static int64_t Spent(int type) {
    return std::abs(Resort().moneyTable_[type][Player::MONEY_MONTH][Player::MONEY_EXPENSE]);
  }
};

TEST_F(ManagementTest, AnAdvertIsPaidForAndWinsFans) {
  const Advert& advert = *App().advertList_[0];
  const int fans = Resort().GetFanNum();
  Open(SubForm::TYPE_ADVERT);

  // One short of the cost must bring a dialog and count no run; the exact cost further down must
  // be accepted and leave 0.
  Resort().money_ = advert.cost_ - 1;
  Select();
  EXPECT_TRUE(driver.IsMenu(SubForm::TYPE_DIALOG));
  EXPECT_EQ(advert.exeNum_, 0);

  PressUntil(SubForm::TYPE_ADVERT);
  Resort().money_ = advert.cost_;
  Select();
  PressUntil(SubForm::TYPE_ADVERT_EFFECT);
  PressUntil(SubForm::TYPE_ADVERT);
  EXPECT_EQ(Resort().money_, 0);
  EXPECT_EQ(Spent(Player::MONEY_TYPE_ADVERT), advert.cost_);
  EXPECT_EQ(advert.exeNum_, 1);
  // A lower bound in whole numbers: an effect of 10 asks for at least 8 * 10 * 80 / 100 = 64 new
  // fans.
  EXPECT_GE(Resort().GetFanNum() - fans, 8 * advert.effect_ * 80 / 100);
}

// Enter hammered faster than the game takes it in, as on a slow machine, reads the advert's talk
// and goes no further than its chart: the presses made while the talk was up buy nothing more.
TEST_F(ManagementTest, EnterHammeredThroughAnAdvertsTalkPaysForItOnce) {
  const Advert& advert = *App().advertList_[0];
  Open(SubForm::TYPE_ADVERT);
  const int64_t money = Resort().money_;

  driver.PressRapidly(Keys::KEYID_SELECT, 12, 1);
  driver.Step(40);
  EXPECT_EQ(advert.exeNum_, 1);
  EXPECT_EQ(Resort().money_, money - advert.cost_);
}

TEST_F(ManagementTest, AnAdvertAddsAlmostNothingPastItsReach) {
  Advert& advert = *App().advertList_[0];
  const int reach = advert.effectMax_;
  // Four groups on different sides of the reach. With a reach of 100 they hold FAN_MAX, 100, 120
  // and 0 fans, and the checks expect no gain, at most 2, no gain, and more than 2.
  Resort().fan_ = {{Player::FAN_MAX, reach}, {reach * 120 / 100, 0}, {0, 0}, {0, 0}};

  const auto chart = CreateAdvertEffect(advert);
  driver.Open(chart, 2);
  EXPECT_EQ(chart->qlist1_[0][0], 0);
  EXPECT_LE(chart->qlist1_[0][1], 2);
  EXPECT_EQ(chart->qlist1_[1][0], 0);
  EXPECT_GT(chart->qlist1_[1][1], 2);
}

// The chart first shows the fans as they were, grows the bars, and then holds the new figures
// until the player goes on.
TEST_F(ManagementTest, TheFanChartEndsOnTheFiguresFromAfterTheAdvert) {
  const int fans = Resort().GetFanNum();
  // Read before the chart opens, because the figure must later have dropped by exactly the fans
  // that were added.
  const int untilFever = std::stoi(FansUntilFever());
  const auto chart = CreateAdvertEffect(*App().advertList_[0]);
  driver.Open(chart, 2);
  int added = 0;
  for (const Array<int>& byGender : chart->qlist1_)
    added += std::accumulate(byGender.begin(), byGender.end(), 0);
  ASSERT_GT(added, 0);
  // The gains are already worked out in qlist1_ at this point, but the fan count must not move
  // until the chart reaches its result.
  EXPECT_EQ(Resort().GetFanNum(), fans);

  driver.StepUntil("the result", [&] { return chart->processStep_ == FanChart::RESULT; });
  EXPECT_EQ(Resort().GetFanNum(), fans + added);
  EXPECT_EQ(std::stoi(FansUntilFever()), untilFever - added);
  // A hundred frames without a key show that the chart does not close by itself.
  driver.Step(100);
  EXPECT_TRUE(driver.IsMenu(SubForm::TYPE_ADVERT_EFFECT));
}

TEST_F(ManagementTest, WithoutAdvertsSelectDoesNothing) {
  // Takes every advert off the list, so Select has nothing to act on.
  for (const auto& advert : App().advertList_) advert->find_ = 1;
  Open(SubForm::TYPE_ADVERT);

  Select();
  EXPECT_TRUE(driver.IsMenu(SubForm::TYPE_ADVERT));
  driver.PressBack();
  EXPECT_TRUE(driver.IsOnMap());
}

TEST_F(ManagementTest, AFeverClosesTheMenusButGrantsTheRewardsWaitingInThem) {
  const Harvest& material = *App().harvestList_[0];
  const int stock = material.GetNum();
  const int64_t money = Resort().money_;
  // The third group starts at 5 and is about to lose 9, so it must stop at 0 and not fall to -4.
  Resort().fan_ = {{0, 0}, {0, 0}, {5, 0}, {0, 0}};
  Resort().feverExp_.exp_ = 0;

  // Both reward windows are queued before the fans arrive, so the fever finds them still
  // unconfirmed. Their 3 materials and 700 money must be granted all the same.
  App().FormAdd(SubForm::CreateLinkget({{EventData::EVENT_TYPE_GET, Get::TYPE_HARVEST, 0, 3}}));
  App().FormAdd(SubForm::CreateGetEvent(Get::Money(700)));
  driver.Open(SubForm::CreateAddFan({{8000, 8000}, {0, 0}, {-9, 0}, {0, 0}}));
  PressUntil(SubForm::TYPE_EVENT);
  EXPECT_EQ(Resort().state_[Player::STATE_FEVER], 2 * Player::FEVER_MAX);
  EXPECT_EQ(Resort().fan_[2][0], 0);

  while (driver.IsMenu(SubForm::TYPE_EVENT)) Select();
  driver.StepUntil(
      "the map", [&] { return driver.IsOnMap(); }, 5);
  EXPECT_EQ(Resort().money_, money + 700);
  EXPECT_EQ(material.GetNum(), stock + 3);
}

TEST_F(ManagementTest, SigningBringsSamplesAndUsesUpTheOneContract) {
  Sponsor& first = *App().sponsorList_[0];
  Sponsor& second = *App().sponsorList_[1];
  first.SetFound();
  second.SetFound();
  Resort().EventFlagOn(FLAG_CHECK_OPEN_RALLY);
  ASSERT_TRUE(AppData::IsWinter());
  // Makes sure the sample is a ski, because its last entry is used below as an index into
  // skiList_.
  ASSERT_EQ(first.sample_[0][0], Sponsor::SAMPLE_SKI);

  Open(SubForm::TYPE_SPONSOR);
  Select();
  Select();
  PressUntil(SubForm::TYPE_CONTRACT_EVENT);
  PressUntil(SubForm::TYPE_GET_EVENT_2);
  PressUntil(SubForm::TYPE_SPONSOR);
  EXPECT_EQ(first.startMonth_, first.contractPeriod_ * HOURS_PER_MONTH);
  EXPECT_TRUE(App().skiList_[first.sample_[0].back()]->IsFound());

  // The first sponsor holds the only contract by now, so going through the same steps for the
  // second must not sign it.
  Select();
  driver.Press(Keys::KEYID_RIGHT);
  Select();
  EXPECT_FALSE(second.IsContract());
}

TEST_F(ManagementTest, ContractsAreSettledOneAfterAnother) {
  Sponsor& idle = *App().sponsorList_[0];
  Sponsor& busy = *App().sponsorList_[1];
  for (Sponsor* sponsor : {&idle, &busy}) {
    sponsor->SetFound();
    sponsor->Contract();
  }
  // Gives only this sponsor visits to its credit. The idle one then settles for 500, while this
  // one brings its donation, gift, inventions and event.
  busy.contractBuildVisit_ = busy.FriendshipMax() / 20;
  const Harvest& gift = *App().harvestList_[busy.harvest_[0][1]];
  const int stock = gift.GetNum();
  const int64_t money = Resort().money_;

  driver.Open(SubForm::CreateContractEndSort({&idle, &busy}));
  PressUntil(SubForm::TYPE_SPONSOR);
  EXPECT_FALSE(idle.IsContract());
  EXPECT_EQ(Resort().money_, money + 500);

  while (busy.IsContract()) driver.PressBack();
  PressUntil(SubForm::TYPE_SPONSOR);
  EXPECT_EQ(Resort().money_, money + 500 + busy.donations_);
  EXPECT_EQ(gift.GetNum(), stock + busy.harvest_[0][2]);
  for (const Array<int>& project : busy.invention_) {
    EXPECT_TRUE(App().inventionList_[project[1]]->IsFound());
  }
  EXPECT_TRUE(App().CheckEvent(busy.event_[0][1]));
}

TEST_F(ManagementTest, ARankNeedsItsFeeAndAllItsTerms) {
  Rank& rank = *App().rankList_[0];
  // Empties the rank's script for this test. The guard puts it back on every way out, a failed
  // ASSERT included, because the rank belongs to the shared game data.
  const auto script = std::exchange(rank.script_, {});
  const ScopeExit restore([&] { rank.script_ = script; });
  Map& map = *Resort().GetCurrentMap();
  Open(SubForm::TYPE_RANK_UP);

  struct Case {
    int moneyShort;
    int moodShort;
  };
  // Each round sets all the terms again, so at most one is missing: first money, then mood, then
  // none. The check at the top of a round also judges the press of the round before.
  for (const Case each : {Case{1, 0}, Case{0, 1}, Case{0, 0}}) {
    EXPECT_FALSE(rank.IsCleared());
    PressUntil(SubForm::TYPE_RANK_UP);
    Resort().money_ = rank.RequestCost() - each.moneyShort;
    map.mood_ = rank.mood_ - each.moodShort;
    map.popular_ = rank.Popular();
    Select();
  }
  EXPECT_TRUE(rank.IsCleared());
  // Exactly one fee, so the two refused tries cost nothing.
  EXPECT_EQ(Spent(Player::MONEY_TYPE_OTHER), rank.RequestCost());
  for (const int goal : rank.openAchieve_) EXPECT_TRUE(App().achieveList_[goal]->IsFound());
}

TEST_F(ManagementTest, PastTheLastRankTheWindowGivesWayToAMessage) {
  for (const auto& rank : App().rankList_) rank->SetCleared();
  const auto window = MakeShared<SubForm>(SubForm::TYPE_RANK_UP);
  driver.Open(window);
  EXPECT_TRUE(driver.IsMenu(SubForm::TYPE_DIALOG));
  Select();
  EXPECT_NE(driver.Top(), window);
}

TEST_F(ManagementTest, TheMerchantSellsFiveThingsAVisitAtHalfPrice) {
  Array<Pumpkin::Offer> offers;
  for (const auto& lineUp : App().pumpkinList_) {
    lineUp->SetFound();
    // Keeps the order of the line-ups, because the price below is summed over the first five
    // offers as the ones bought.
    for (const Pumpkin::Offer& offer : lineUp->GetLineupList()) offers.push_back(offer);
  }
  ASSERT_EQ(offers[0].kind, Pumpkin::LIST_HARVEST);
  const Harvest& material = *App().harvestList_[offers[0].index];
  const int stock = material.GetNum();
  Resort().state_[Player::STATE_PUMPKIN_HALF] = 0;
  Resort().money_ = 0;

  Open(SubForm::TYPE_PUMPKIN);
  Select();
  EXPECT_TRUE(driver.IsMenu(SubForm::TYPE_DIALOG));
  EXPECT_EQ(material.GetNum(), stock);

  Resort().money_ = 1'000'000;
  for (int press = 0; press < 300 && !driver.IsOnMap(); press++) Select();
  int price = 0;
  // Halves each price before adding, which matters for odd ones: two offers at 15 come to 7 + 7 =
  // 14, not 15.
  for (int bought = 0; bought < 5; bought++) price += offers[bought].price / 2;
  EXPECT_EQ(Spent(Player::MONEY_TYPE_OTHER), price);
  EXPECT_EQ(material.GetNum(), stock + offers[0].amount);
}

}  // namespace
}  // namespace game
