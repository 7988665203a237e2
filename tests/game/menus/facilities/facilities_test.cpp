/*
 * The facility menus are operated here as a player would, by key presses in a running game, and
 * judged by what happens to money, materials, levels and the map. A test places or picks an
 * object, opens its SubForm through the driver, presses keys and waits for the menu that should
 * follow. Amounts of money are written straight into the resort, often one short of a price and
 * then exact, to catch the limit from both sides. Several tests finish by saving and loading the
 * game, to show that the result lasts.
 */
#include "game/core/app_data.h"
#include "game/data/facilities/spot.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/ski.h"
#include "game/data/land/develop_area.h"
#include "game/data/people/customer.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"
#include "game/menus/facilities/facility_menus.h"
#include "game/menus/tuning/tuning_menus.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "game/ui/game_view.h"
#include "game/util/scroll_list.h"
#include "support/game/game_showroom.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using namespace support;

class FacilityMenuTest : public GameTest {
 protected:
  void Press(std::initializer_list<int> keys) {
    for (const int key : keys) driver.Press(key);
  }

  // Takes the game through a save, the title and back. Objects of the old map do not stand for the
  // loaded one, so they have to be looked up again, while the goods and models of App() are still
  // read through references taken before.
  void Reload() {
    driver.CloseWindows();
    App().SaveGame(false);
    driver.GoToTitle();
    driver.ContinueGame();
  }

  // Fetches the map anew on each call, so after Reload it gives the one now in play.
  static Map& map() { return *Resort().map_; }
};

TEST_F(FacilityMenuTest, PagesFollowFromTheKindOfFacility) {
  using Menu = SubForm;
  const std::pair<int, Array<int>> cases[] = {
      {ChipModel::HOTEL_BUILD_TYPE_TICKET, {Menu::CHIP_PAGE_TICKET}},
      {ChipModel::HOTEL_BUILD_TYPE_RENTAL, {Menu::CHIP_PAGE_DEFAULT, Menu::CHIP_PAGE_EQUIP}},
      {ChipModel::HOTEL_BUILD_TYPE_RESTAURANT,
       {Menu::CHIP_PAGE_DEFAULT, Menu::CHIP_PAGE_FOOD, Menu::CHIP_PAGE_CUSTOMER,
        Menu::CHIP_PAGE_COMBO}},
      {ChipModel::HOTEL_BUILD_TYPE_LOCKER,
       {Menu::CHIP_PAGE_DEFAULT, Menu::CHIP_PAGE_CUSTOMER, Menu::CHIP_PAGE_COMBO}},
      {ChipModel::HOTEL_BUILD_TYPE_HARVEST, {Menu::CHIP_PAGE_DEFAULT, Menu::CHIP_PAGE_HARVEST}},
      {ChipModel::HOTEL_BUILD_TYPE_ATM, {}},
  };
  for (const auto& [type, pages] : cases) {
    const auto menu =
        OpenMenu(driver, SubForm::CreateMapChipInfo(*PlaceHotelFacility(type).parent_));
    EXPECT_EQ(menu->chipPage_, pages) << type;

    // The first press to the left on page 0 wraps round to the last page, and the rest count down:
    // with four pages 3, 2, 1, 0. A facility without pages skips the loop.
    for (int page = pages.Length() - 1; page >= 0; page--) {
      driver.Press(Keys::KEYID_LEFT);
      EXPECT_EQ(menu->chipPageScroll_, page);
    }
    driver.CloseWindows();
  }
}

TEST_F(FacilityMenuTest, TheRankingStartsAtItsBuildingAndLeadsBackToTheMap) {
  Building& stove = PlaceHotelFacility(ChipModel::HOTEL_BUILD_TYPE_HEATING);
  // A loss puts the stove at the bottom of the ranking. The selection must then be on the last
  // entry, which tells a list that starts at its building from one that starts at the top.
  stove.monthlyProfit_ = -1;
  OpenMenu(driver, SubForm::CreateMapChipInfo(*stove.parent_));
  driver.TapSoftKey(Keys::KEYID_SOFT1);
  ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_BUILD_RANK));

  const ScrollList& list = *SubForm::Top()->scrollList_;
  EXPECT_EQ(list.GetSelectItem<Building>().get(), &stove);
  EXPECT_EQ(list.select_, list.list_.Length() - 1);
  driver.Press(Keys::KEYID_SELECT);
  driver.StepUntil(
      "the map", [&] { return driver.IsOnMap(); }, 60);
}

TEST_F(FacilityMenuTest, ChoosingABuildingClosesBothLists) {
  OpenMenu(driver, SubForm::TYPE_BUILD_LIST_2);
  driver.Press(Keys::KEYID_SELECT);
  ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_BUILD_LIST_PAGE_2));
  // Going back from the inner list returns to the outer one, whereas choosing a building further
  // down has to close both.
  driver.PressBack();
  ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_BUILD_LIST_2));

  Press({Keys::KEYID_LEFT, Keys::KEYID_SELECT, Keys::KEYID_SELECT});
  driver.StepUntil(
      "the map", [&] { return driver.IsOnMap(); }, 60);
}

TEST_F(FacilityMenuTest, StrengtheningTakesMaterialsAndMoneyAndRaisesLevels) {
  StockMaterials(3);
  Building& stove = PlaceHotelFacility(ChipModel::HOTEL_BUILD_TYPE_HEATING);
  const ChipModel& model = *stove.GetModel();
  const Harvest& material = *App().harvestList_[0];
  // The material must have no special effect on this model, as the experience expected at the end
  // is plainly three times its values.
  ASSERT_EQ(model.GetUseHarvestCompati(material), ChipModel::COMPATI_NONE);
  OpenMenu(driver, SubForm::CreateChipAddResource(*stove.parent_));
  driver.Press(Keys::KEYID_SELECT);
  ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_CHIP_ADD_RESOURCE)) << "nothing was allotted";

  // One coin short of the price for three. The attempt must end in a message and leave the
  // materials untouched.
  Resort().money_ = 3 * material.buildAddCost_ - 1;
  Press({Keys::KEYID_2, Keys::KEYID_SELECT});  // round to all three
  ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_DIALOG));
  EXPECT_EQ(material.GetNum(), 3);

  ReadUntil(driver, SubForm::TYPE_CHIP_ADD_RESOURCE);
  // Now the money is exactly enough, so the purchase goes through and leaves 0.
  Resort().money_++;
  ReadUntil(driver, SubForm::TYPE_CHIP_UPDATE_EVENT_2);
  EXPECT_EQ(Resort().GetMoney(), 0);
  ReadUntil(driver, SubForm::TYPE_CHIP_ADD_RESOURCE);

  Reload();
  EXPECT_EQ(material.GetNum(), 0);
  EXPECT_EQ(model.GetUseHarvestNum(material), 3);
  EXPECT_EQ(model.bonusFeeLv_.exp_, 3 * material.buildFee_);
  EXPECT_EQ(model.bonusPopularLv_.exp_, 3 * material.buildPopular_);
}

TEST_F(FacilityMenuTest, TheLeftAndRightKeysSetAnAmountToPutIn) {
  StockMaterials(3);
  Resort().money_ = 1'000'000;
  Building& stove = PlaceHotelFacility(ChipModel::HOTEL_BUILD_TYPE_HEATING);
  const Harvest& material = *App().harvestList_[0];
  OpenMenu(driver, SubForm::CreateChipAddResource(*stove.parent_));

  // The amount goes 0, 1, 2, 1, so one of the three materials is used and two remain.
  Press({Keys::KEYID_RIGHT, Keys::KEYID_RIGHT, Keys::KEYID_LEFT, Keys::KEYID_SELECT});
  ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_CHIP_UPDATE_EVENT_2));
  EXPECT_EQ(material.GetNum(), 2);
}

TEST_F(FacilityMenuTest, TuningSpendsPointsAndGivesASuitedMaterialsBonusOnce) {
  const int points = Resort().GetResearchPoint();
  const Harvest& material = *App().harvestList_[0];
  Ski& ski = *OpenMenu(driver, SubForm::TYPE_TUNE_LIST)->scrollList_->GetSelectItem<Ski>();
  // The bonus under test exists only for a material that suits the ski.
  ASSERT_TRUE(ski.GetUseHarvestCompati(material));

  Press({Keys::KEYID_SELECT, Keys::KEYID_3, Keys::KEYID_DOWN});
  for (int round = 0; round < 2; round++) {
    driver.Press(Keys::KEYID_3);
    ReadUntil(driver, SubForm::TYPE_TUNE_EVENT);
    ReadUntil(driver, SubForm::TYPE_CHIP_ADD_RESOURCE);
  }

  Reload();
  EXPECT_EQ(Resort().GetResearchPoint(), points - 1);
  // The 10 does not depend on the material, and each of the two rounds adds twice its equipExp_:
  // with a value of 5 the total is 10 + 20 = 30. The bonus on the rental price is expected once,
  // although the material went in twice.
  EXPECT_EQ(ski.Exp(), 10 + 2 * 2 * material.equipExp_);
  EXPECT_EQ(ski.bonus_[Ski::BONUS_COST], material.equipRentalPrice_);
}

TEST_F(FacilityMenuTest, TheTuningTabsAreReachedWithTheLeftSoftKey) {
  const Shared<SubForm> menu = OpenMenu(driver, SubForm::TYPE_TUNE_LIST);
  // The last press brings the count to EQUIP_END, whose remainder is 0, so the tabs have to wrap
  // round to the first one.
  for (int press = 1; press <= Customer::EQUIP_END; press++) {
    driver.Press(Keys::KEYID_SOFT1);
    EXPECT_EQ(menu->value2_, press % Customer::EQUIP_END);  // the grid shows that tab
  }
  EXPECT_TRUE(menu->IsAlive());
}

TEST_F(FacilityMenuTest, ALiftChangesSpeedAtOnceAndModelForAPrice) {
  LiftModel& faster = *App().liftModelList_[1];
  faster.SetFound();
  // Holding a share keeps the old lift readable after it has been replaced; its number of towers
  // is compared at the very end.
  const Shared<LiftSet> old = map().liftSet_[0];
  MapChip& station = *old->GetParent();
  // The price is charged per node, and the cost is widened first so that the product is formed in
  // 64 bits.
  const int64_t price = int64_t{faster.buildCost_} * old->node_.Length();
  old->speedLevel_ = 0;

  OpenMenu(driver, SubForm::CreateLiftInfo(station));
  Press({Keys::KEYID_LEFT, Keys::KEYID_SELECT});
  // One step down from the lowest speed wraps round to the highest, and it takes effect without a
  // purchase.
  EXPECT_EQ(old->speedLevel_, LiftSet::SPEED_LIST.Length() - 1);

  Resort().money_ = price - 1;
  driver.Press(Keys::KEYID_SELECT);
  ReadUntil(driver, SubForm::TYPE_LIFT_INFO);
  // With one coin too few the station must still belong to the old lift.
  EXPECT_EQ(station.GetLiftNode()->liftSet_, old);

  Resort().money_ = price;
  Press({Keys::KEYID_SELECT, Keys::KEYID_SELECT});
  EXPECT_EQ(Resort().GetMoney(), 0);
  driver.Play(300);

  // Noted before the reload, since the reference to the station belongs to the map that is about
  // to be replaced.
  const Point cell{station.ax_, station.ay_};
  Reload();
  const LiftSet& line = *map().ChipAt(cell.x, cell.y).GetLiftNode()->liftSet_;
  EXPECT_EQ(line.modelID_, faster.id_);
  EXPECT_EQ(line.node_.Length(), old->node_.Length());
  // The old lift ran at its highest speed, but the new model starts again at the lowest.
  EXPECT_EQ(line.speedLevel_, 0);
}

TEST_F(FacilityMenuTest, EachExtensionOpensOneAreaAndKeepsEveryEntrance) {
  const int entrances = map().entrance_.Length();
  const auto hiddenCells = [&](int area) {
    return std::ranges::count(map().mapchips_, area, &MapChip::hideID_);
  };

  // One more than there are areas.
  for (int area = 0; area <= App().hideArea_.Length(); area++) {
    // Counted before the extension, to show afterwards that the following area has stayed shut. In
    // the last round no area is left, and the menu must still come to an end.
    const auto nextHidden = hiddenCells(area + 1);
    const auto menu = MakeShared<SubForm>(SubForm::TYPE_HOTEL_EXTENSION);
    driver.Open(menu, 2);
    driver.SkipUntil("the extension", [&] { return driver.Top() != menu; });
    EXPECT_EQ(hiddenCells(area), 0);
    EXPECT_EQ(hiddenCells(area + 1), nextHidden);
    ASSERT_EQ(map().entrance_.Length(), entrances);
    for (const Shared<Building>& entrance : map().entrance_) {
      // Opening an area changes where entrances may stand. Besides keeping their number, each must
      // therefore be on a cell that is valid for its model and direction.
      EXPECT_TRUE(map()
                      .GetEntranceBuildPos(*entrance->GetModel(), entrance->dir_)
                      .Contains(entrance->parent_));
    }
    driver.Play(60);
  }
  EXPECT_TRUE(std::ranges::all_of(App().hideArea_, &HideArea::IsOpen));
}

TEST_F(FacilityMenuTest, ASpotsSlotBuildsTheFacilityThatItShows) {
  Spot& spot = *App().spotList_[0];
  const Array<Array<int>> members = spot.chips_;
  // Spots belong to the data of the whole program, so the change has to be undone however the test
  // ends, even when an expectation returns early.
  const ScopeExit restore([&] { spot.chips_ = members; });
  spot.chips_[0][1] = 2;
  ChipModel& second = *App().chipModelList_[members[1][0]];
  second.SetFound();

  OpenMenu(driver, SubForm::CreateSpotDictionary(spot.id_));
  driver.Tap(GameView::ID_KEYCLICK, Keys::KEYID_7);
  // The tap must leave the map with the spot's second member chosen for building, not the first.
  EXPECT_EQ(driver.Map().GetBuildModel().get(), &second);
}

}  // namespace
}  // namespace game
