/*
 * Tests the rules that table rows apply to themselves: what a new game resets, what a save
 * restores, and when research, processing, ranks and sponsor events may go ahead. Some rows come
 * from the game's loaded tables, others are built on the spot with just the columns that a rule
 * needs. Both are judged against the live resort's money, rank, flags and stock. Several tests
 * hold all inputs but one at their limit, so the values set before each check matter.
 */
#include "framework/base/streams.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/food.h"
#include "game/data/goods/harvest.h"
#include "game/data/people/customer.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/rank.h"
#include "game/data/progress/sponsor.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/flag_ids.h"
#include "game/map/map.h"
#include "game/race/menus/race_menus.h"
#include "game/state/player.h"
#include "support/game/game_test.h"

namespace game {
namespace {

// Calls the test through std::invoke, so it can be a lambda or a member function such as
// &Harvest::IsProcessed. Empty slots are skipped, and a table without a match throws, so the
// caller never gets an invalid reference. The row is the table's own: changes to it reach the
// game.
template <class Row, class Test>
Row& FirstRow(const Table<Row>& table, Test test) {
  for (const Shared<Row>& row : table) {
    if (row && std::invoke(test, *row)) return *row;
  }
  throw Exception("the table has no such row");
}

void SaveAndLoad(BaseData& row) {
  ByteArrayOutputStream os;
  row.Save(os);
  ByteArrayInputStream is(os.ToByteArray());
  // Wipes the row between saving and loading; otherwise values left in memory could pass for
  // values read back from the stream.
  row.NewGame();
  row.Load(is);
}

class Rows : public support::GameTest {
 protected:
  AppData& app = App();
};

// The argument says whether indoor harvests count too: the orchard outside passes either way, the
// planter in the hotel only with true.
TEST(Facility, HarvestsOnThePisteCountWithOrWithoutThoseIndoors) {
  ChipModel orchard;
  orchard.type_ = ChipModel::TYPE_PISTE_BUILD;
  orchard.buildPisteType_ = ChipModel::PISTE_BUILD_TYPE_HARVEST;
  ChipModel planter;
  planter.type_ = ChipModel::TYPE_HOTEL_BUILD;
  planter.buildHotelType_ = ChipModel::HOTEL_BUILD_TYPE_HARVEST;

  EXPECT_TRUE(orchard.IsPisteHarvestChip(false));
  EXPECT_TRUE(orchard.IsPisteHarvestChip(true));
  EXPECT_FALSE(planter.IsPisteHarvestChip(false));
  EXPECT_TRUE(planter.IsPisteHarvestChip(true));
}

TEST_F(Rows, AFacilityForgetsTheMenuOfThePreviousGame) {
  const Food& dish =
      FirstRow(app.foodList_, [](const Food& food) { return !food.script_.empty(); });
  ChipModel& shop = *app.chipModelList_[dish.modelIDs_[0]];
  const auto stockUp = [this] {
    Resort().money_ = 1'000'000;
    for (const auto& material : app.harvestList_) material->SetNum(999);
  };

  // Money and materials are plentiful, so the refusal below can only come from a menu that already
  // has every dish.
  stockUp();
  for (const auto& food : app.foodList_) shop.foodList_.push_back(food->id_);
  EXPECT_FALSE(shop.CheckCreateFood());
  EXPECT_TRUE(shop.GetVikingShowMenu().Contains(dish.id_));

  // Nothing is restocked after this, so the switch from false to true comes from the emptied menu.
  shop.NewGame();
  EXPECT_TRUE(shop.CheckCreateFood());
  EXPECT_TRUE(shop.GetVikingShowMenu().empty());
}

TEST_F(Rows, AGuestAtTheTopLevelStaysThereAcrossASave) {
  Customer& kind = *app.customerList_[0];
  while (!kind.lvo_[0].IsLvMax()) kind.lvo_[0].AddExp(50);
  // Piles another 50,000 points on a level that is already at its top, to show that the surplus
  // neither raises the level past 99 nor upsets it on loading.
  for (int more = 0; more < 1000; more++) kind.lvo_[0].AddExp(50);
  kind.lvo_[1].AddExp(5000);
  const int midway = kind.lvo_[1].lv_;

  SaveAndLoad(kind);
  EXPECT_EQ(kind.lvo_[0].lv_, 99);
  EXPECT_EQ(kind.lvo_[1].lv_, midway);
}

TEST_F(Rows, ASponsorsNewEventsAreStillToComeInAnOlderSave) {
  Sponsor sponsor;
  sponsor.event_ = {{10, 1}, {50, 2}, {100, 3}};
  // Only one entry for three events, as in a save made when the sponsor had a single event.
  // Loading keeps that 0 and fills the other two with 1, which marks them as still to come.
  sponsor.eventOk_ = {0};

  SaveAndLoad(sponsor);
  EXPECT_EQ(sponsor.eventOk_, (Array<int8_t>{0, 1, 1}));
}

TEST_F(Rows, AFriendshipStartsEachOfItsEventsOnce) {
  Sponsor& sponsor = FirstRow(app.sponsorList_, [](const Sponsor& s) { return !s.event_.empty(); });
  sponsor.Contract();
  // Full friendship passes every event's threshold at once, so a single hour has to queue them
  // all.
  sponsor.contractGuestNum_ = sponsor.FriendshipMax();
  Resort().delayEventStock_.clear();

  sponsor.OneHourProcess(*driver.Top());
  // The second hour must add nothing; if events started again, the queue would be longer than the
  // sponsor's event list.
  sponsor.OneHourProcess(*driver.Top());
  EXPECT_TRUE(sponsor.IsFriendPointMax());
  EXPECT_EQ(Resort().delayEventStock_.Length(), sponsor.event_.Length());
}

TEST_F(Rows, ResearchNeedsItsRankMoneyAndMaterialsAndUsesThemUp) {
  Harvest& material = *app.harvestList_[0];
  Invention project;
  project.SetFound();
  project.rank_ = 0;
  project.cost_ = 500;
  project.material_ = {{material.id_, 3}};
  const auto canStart = [&](int rank, int money, int pieces) {
    Resort().rankNum_ = rank;
    Resort().money_ = money;
    material.SetNum(pieces);
    return project.CheckExe();
  };

  // Each refusal is one short in a single respect: rank, then money, then material. The passing
  // call comes last because StartExe spends what it set up, 500 money and 3 pieces.
  EXPECT_FALSE(canStart(0, 500, 3));
  EXPECT_FALSE(canStart(1, 499, 3));
  EXPECT_FALSE(canStart(1, 500, 2));
  ASSERT_TRUE(canStart(1, 500, 3));

  project.StartExe();
  EXPECT_EQ(Resort().GetMoney(), 0);
  EXPECT_EQ(material.GetNum(), 0);
  // Running out of a material must not make it unknown again.
  EXPECT_TRUE(material.IsFound());
}

// The rank-up window calls the resort rank 1 before any rank row is cleared, and row N the way
// to rank N + 2: a requirement must name the rank at which it is met.
TEST_F(Rows, ARankRequirementNamesTheRankAtWhichItIsMet) {
  Invention project;
  RallyData tournament;
  // Row 2 asks for rank 4 in the text: a rankNum_ of 2 is refused and 3 is accepted. Research and
  // tournaments must agree on both the text and the check.
  for (const int row : {0, 2}) {
    project.rank_ = row;
    tournament.rank_ = row;
    const std::string wanted = fmt::format("排名{}以上", row + 2);
    EXPECT_EQ(project.GetRankText(), wanted);
    EXPECT_EQ(GetRankRequirement(tournament), wanted);

    Resort().rankNum_ = row;  // the resort is at rank row + 1
    EXPECT_FALSE(project.CheckRank());
    EXPECT_FALSE(tournament.CheckRank());
    Resort().rankNum_ = row + 1;
    EXPECT_TRUE(project.CheckRank());
    EXPECT_TRUE(tournament.CheckRank());
  }
  // A rank of -1 means no requirement, so there is no text to show.
  project.rank_ = -1;
  EXPECT_EQ(project.GetRankText(), "");
}

TEST_F(Rows, ProcessingIsLimitedByIngredientsAndByRoomInTheStore) {
  Harvest& product = FirstRow(app.harvestList_, &Harvest::IsProcessed);
  // Each need pairs a harvest index with the amount for one product, and the stock is set to
  // exactly four products' worth.
  for (const Array<int>& need : product.create_) app.harvestList_[need[0]]->SetNum(need[1] * 4);
  EXPECT_EQ(product.CreateMaxNum(), 0) << "the recipe is locked";

  product.createOk_ = true;
  EXPECT_EQ(product.CreateMaxNum(), 4);
  // Leaves room for one more in the store, so the smaller limit wins: 1, although the ingredients
  // would do for 4.
  product.SetNum(product.GetMaxNum() - 1);
  EXPECT_EQ(product.CreateMaxNum(), 1);
}

TEST_F(Rows, HardModeAsksMoreForARank) {
  Rank rank;
  rank.popularDef_ = 100;
  rank.requestCostDef_ = 1000;
  // Well above the normal demands of 100 and 1000, but chosen for hard mode, which asks 150 and
  // 3000: popularity is one short and money fits exactly.
  Resort().GetCurrentMap()->popular_ = 149;
  Resort().money_ = 3000;
  EXPECT_TRUE(rank.CheckAll());

  Resort().EventFlagOn(FLAG_HARD);
  EXPECT_FALSE(rank.CheckAll());
  Resort().GetCurrentMap()->popular_ = 150;
  EXPECT_TRUE(rank.CheckAll());
  // At 2999 the money is one short of three times the column, with popularity still sufficient.
  Resort().money_--;
  EXPECT_FALSE(rank.CheckAll());
}

}  // namespace
}  // namespace game
