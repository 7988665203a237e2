// The books, the ski seasons, ranks and sponsors.

#include "game/data/facilities/chip_model.h"
#include "game/data/progress/rank.h"
#include "game/data/progress/ranking.h"
#include "game/data/progress/sponsor.h"
#include "game/ids/flag_ids.h"
#include "game/map/buildings/building.h"
#include "game/menus/sub_form.h"
#include "game/state/state_test_base.h"
#include "support/game/game_showroom.h"

namespace game {
namespace {

using Seasons = StateTest;
using Sponsors = StateTest;

// Moves the resort through month ends and contracts and compares the books, places and bonuses
// with figures worked out beforehand. Most tests set the state directly, call the update that
// derives the rest, and only then read the result. Where a save is involved, the game is loaded
// again so that the checks see what was stored.
constexpr int APRIL = 4;
constexpr int JULY = 7;
constexpr int OCTOBER = 10;

TEST_F(Seasons, MoneyIsBookedByTypeAndCountsForTheSeasonOnlyInWinter) {
  Player& resort = Resort();
  const int64_t start = resort.GetMoney();
  resort.AddMoney(Player::MONEY_TYPE_OTHER, 300);
  resort.AddMoney(Player::MONEY_TYPE_OTHER, -100);
  // Debug money reaches the balance but neither the month's profit, 300 - 100 = 200, nor the high
  // score, which stays at the peak of start + 300.
  resort.AddMoney(Player::MONEY_TYPE_DEBUG, 500000);
  EXPECT_EQ(resort.GetMonthProfit(), 200);
  EXPECT_EQ(App().GetMoneyHighScore(), start + 300);

  SetClock(JULY, 12);
  // Starts a new month but keeps the year: income becomes 300 + 40 = 340 while the month's profit
  // is 40 alone.
  resort.InitMoneyTable(true);
  resort.EventFlagOn(FLAG_ENDING);
  resort.AddMoney(Player::MONEY_TYPE_OTHER, 40);

  const auto& book = resort.moneyTable_[Player::MONEY_TYPE_OTHER];
  EXPECT_EQ(book[Player::MONEY_YEAR][Player::MONEY_INCOME], 340);
  EXPECT_EQ(book[Player::MONEY_YEAR][Player::MONEY_EXPENSE], 100);
  EXPECT_EQ(resort.GetMonthProfit(), 40);
  EXPECT_EQ(resort.GetMoney(), start + 500240);
  // July's 40 is left out of the season. Costs are negative here, though the book above holds the
  // expense as a positive 100.
  EXPECT_EQ(resort.seasonInfo().moneyProfit_, 300);
  EXPECT_EQ(resort.seasonInfo().moneyCost_, -100);
  EXPECT_EQ(App().GetMoneyHighScore(), start + 300);
}

TEST_F(Seasons, EachWinterIsRankedInMayAndComparedWithTheOneBefore) {
  // Places count from 0, so the number of rivals is the place behind all of them.
  const int unplaced = App().rankingList_.Length();
  CloseMonth(APRIL);
  driver.StepUntil("the season's results", [&] { return driver.IsMenu(SubForm::TYPE_SEASON_END); });
  driver.CloseWindows();
  const SeasonInfo first = Resort().seasonInfo();
  EXPECT_EQ(first.rankMoney_, unplaced);
  // With no earlier season to compare with, the result is -1 and not one of the three directions
  // below.
  EXPECT_EQ(Resort().GetSubOldRank(Ranking::TYPE_MONEY), -1);

  // November's running costs are the first entry of the new season.
  CloseMonth(OCTOBER);
  ASSERT_EQ(Resort().seasonInfoList_.Length(), 2);
  // The old season's cost is unchanged, which shows that the new month's costs went to the new
  // entry only.
  EXPECT_EQ(Resort().GetOldSeasonInfo()->moneyCost_, first.moneyCost_);
  EXPECT_EQ(Resort().seasonInfo().moneyCost_, -Deref(Resort().monthlyReport_).cost);
  EXPECT_EQ(Resort().seasonInfo().popular_, Resort().map_->popular_);
  EXPECT_EQ(Resort().seasonInfo().rankMoney_, -1);

  Resort().AddMoney(Player::MONEY_TYPE_GUEST, 5'000'000'000);
  // Place 0 is the best there is, so the new season's mood can only equal it or fall behind.
  Resort().seasonInfoList_[0].rankMood_ = 0;
  Resort().UpdateRanking();
  SaveAndContinue();

  // The order matters: these stand for the values 0, 1 and 2 that GetSubOldRank returns.
  enum { UP, SAME, DOWN };
  EXPECT_EQ(Resort().seasonInfo().rankMoney_, 0);
  EXPECT_EQ(Resort().GetOldRank(Ranking::TYPE_MONEY), unplaced);
  EXPECT_EQ(Resort().GetSubOldRank(Ranking::TYPE_MONEY), UP);
  EXPECT_EQ(Resort().GetSubOldRank(Ranking::TYPE_POPULAR), SAME);
  EXPECT_EQ(Resort().GetSubOldRank(Ranking::TYPE_MOOD), DOWN);
}

// A notice is saved with its step and frame, and the month's report is one of them.
TEST_F(Seasons, TheMonthsReportGoesOnAfterALoadFromWhereTheAutosaveLeftIt) {
  CloseMonth(JULY);
  ASSERT_TRUE(Resort().monthlyReport_);
  // A reference, so the loop below sees the autosave fill in the date; -1 means that none has been
  // made yet.
  const int& saved = App().sysSave_->ints[SYSSAVEI_AUTO1_DATE];
  ASSERT_EQ(saved, -1);
  for (int frame = 0; frame < 3 && saved == -1; frame++) driver.Play(1);
  ASSERT_NE(saved, -1);
  ASSERT_TRUE(Resort().monthlyReport_) << "still on screen";
  // A copy, since the report moves on in the frames played next and is replaced by the load.
  const MonthlyReport before = Deref(Resort().monthlyReport_);
  driver.Play(5);

  driver.GoToTitle();
  App().LoadGame(0, true);
  ASSERT_TRUE(Resort().monthlyReport_);
  const MonthlyReport& after = Deref(Resort().monthlyReport_);
  EXPECT_EQ(after.profit, before.profit);
  EXPECT_EQ(after.guest, before.guest);
  EXPECT_EQ(after.cost, before.cost);
  EXPECT_EQ(after.notice.step, before.notice.step);
  EXPECT_EQ(after.notice.frame, before.notice.frame);
}

TEST_F(Seasons, ThePlaceIsTheNumberOfRivalsAhead) {
  for (int type = 0; type < Ranking::TYPE_END; type++) {
    for (const auto& rival : App().rankingList_) {
      // One more than this rival's value, so the player passes it but may tie with another:
      // against 10 and 9, a value of 9 + 1 = 10 may take place 0 or 1.
      const int64_t value = rival->GetValue(type) + 1;
      const auto count = [&](auto isAhead) {
        return std::ranges::count_if(App().rankingList_, [&](const auto& other) {
          return isAhead(other->GetValue(type), value);
        });
      };
      const int place = Player::GetPlaceAmongRivals(type, value);
      EXPECT_GE(place, count(std::greater()));
      EXPECT_LE(place, count(std::greater_equal()));
    }
  }
}

TEST_F(Seasons, TheNextRankNeedsEveryTermAndItsFee) {
  Player& resort = Resort();
  App().rankList_[0]->SetCleared();
  resort.UpdateDatas();
  Rank& next = *App().rankList_[1];
  ASSERT_EQ(resort.rank_, &next);
  EXPECT_EQ(resort.rankNum_, 1);

  const struct {
    const char* what;
    // Breaks a single term. Each round first restores the others to their exact minimum, so one
    // less is enough to fail.
    std::function<void()> spoil;
  } cases[] = {
      {"ranks not open", [&] { resort.EventFlagOff(FLAG_OPEN_RANK); }},
      {"a coin short", [&] { resort.money_--; }},
      {"mood", [&] { resort.map_->mood_--; }},
      {"popularity", [&] { resort.map_->popular_--; }},
      {"hard mode", [&] { resort.EventFlagOn(FLAG_HARD); }},
      {"no rank left",
       [&] {
         // Must stay the last case, as the loop does not undo cleared ranks.
         for (const auto& rank : App().rankList_) rank->SetCleared();
         resort.UpdateDatas();
       }},
  };
  // Taken out during the loop so that only the common terms decide, and put back at the end.
  const Array<int> ownTerm = std::exchange(next.script_, {});
  for (const auto& each : cases) {
    resort.EventFlagOff(FLAG_HARD);
    resort.EventFlagOn(FLAG_OPEN_RANK);
    resort.money_ = next.RequestCost();
    resort.map_->mood_ = next.mood_;
    resort.map_->popular_ = next.Popular();
    EXPECT_TRUE(resort.CheckRankUp()) << each.what;

    each.spoil();
    EXPECT_FALSE(resort.CheckRankUp()) << each.what;
  }
  next.script_ = ownTerm;
}

TEST_F(Sponsors, AContractRaisesItsKindOfFacilityUntilItEnds) {
  int contracts = 0;
  for (const auto& sponsor : App().sponsorList_) {
    if (sponsor->chipEffectType_ < 0 || sponsor->chipEffect_.empty()) continue;
    SCOPED_TRACE(sponsor->name_);
    contracts++;

    FixedArray<int, 2> bonus{};
    // Each effect is a pair of kind and amount, and amounts of the same kind add up: 3 and 2 for
    // popularity give 5.
    for (const Array<int>& effect : sponsor->chipEffect_) bonus[effect[0]] += effect[1];
    // Placed before the contract, so the popularity and fee read next are the values without a
    // bonus.
    const Building& shop = support::PlaceHotelFacility(sponsor->chipEffectType_);
    const int popular = shop.GetPopular();
    const int fee = shop.GetVisitFee(-1);

    sponsor->Contract();
    Resort().UpdateDatas();
    EXPECT_EQ(Resort().GetPossibleContractNum(), 0);
    EXPECT_EQ(shop.GetPopular(), popular + bonus[Sponsor::EFFECT_POPULAR]);
    EXPECT_GE(shop.GetVisitFee(-1), fee + bonus[Sponsor::EFFECT_FEE]);

    sponsor->startMonth_ = Sponsor::NO_CONTRACT;
    // The facility's figures are read only after this update, both when a contract begins and when
    // it ends.
    Resort().UpdateDatas();
    EXPECT_EQ(shop.GetPopular(), popular);
    EXPECT_EQ(shop.GetVisitFee(-1), fee);
    // Removed so that the next sponsor's facility is measured without this one on the map; shop
    // must not be used after this.
    shop.parent_->Destruct();
    Resort().map_->UpdataMapInfo();
  }
  // Fails if every sponsor was skipped above, when the loop would have checked nothing.
  EXPECT_GT(contracts, 0);
}

TEST_F(Sponsors, AGiftIsGrantedOnceWhenItsNoticeEndsEvenAcrossASave) {
  constexpr int NOTICE_FRAMES = 141;
  const int points = Resort().GetResearchPoint();
  Resort().AddSponsorSupport(0, Get::Point(7));
  // Runs 140 times, one short of the notice's length. The loaded game has to supply frame 141 and
  // then report the end, with the 7 points added once.
  for (int frame = 1; frame < NOTICE_FRAMES; frame++) ASSERT_TRUE(Resort().ProSponsorSupport());
  EXPECT_EQ(Resort().GetResearchPoint(), points);

  App().SaveGame();
  driver.GoToTitle();
  App().LoadGame(0, false);
  EXPECT_TRUE(Resort().ProSponsorSupport());
  EXPECT_FALSE(Resort().ProSponsorSupport());
  EXPECT_EQ(Resort().GetResearchPoint(), points + 7);
}

}  // namespace
}  // namespace game
