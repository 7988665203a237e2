// The loops of the game, played from the main menu with nothing but the mouse.
#include "game/core/app_data.h"
#include "game/data/goods/food.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/pumpkin.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/progress/advert.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/rank.h"
#include "game/data/progress/sponsor.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/flag_ids.h"
#include "game/journey/controls.h"
#include "game/map/map.h"
#include "game/menus/main_menu/main_menu.h"
#include "game/race/race_form.h"
#include "game/race/racer.h"
#include "game/state/player.h"
#include "game/ui/game_view.h"
#include "game/util/scroll_list.h"
#include "support/game/game_showroom.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using namespace support;

constexpr int KEY_ID_MORE = Keys::KEYID_3;

// The tests share one pattern: open a menu, act in it, reload, then look at what was kept. They
// hold references to entries in the game's lists across the reload, and so rely on loading to fill
// the same objects again.
class LoopTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Set after the base class has prepared the game, and high enough that the costs do not get in
    // the way.
    Resort().money_ = 1'000'000;
  }

  // The window's main button, or anywhere on a window that waits for a tap.
  void TapOn() { driver.Tap(GameView::ID_KEYCLICK, 0); }

  void TapUntil(const std::function<bool()>& done) {
    for (int attempt = 0; !done(); attempt++) {
      if (attempt == 200) throw GameError("stuck on " + driver.Describe());

      driver.Skip(4);
      driver.Step();
      // The goal is tested again after the step, so that the tap does not land on the very window
      // that was waited for. Windows without a main button are left to run on by themselves.
      if (!done() && GameView::GetInstance().GetComponent(GameView::ID_KEYCLICK, 0)) TapOn();
    }
    driver.Step(3);
  }

  void ReadUntil(int type) {
    // A menu may open with a talk, which comes an update later.
    for (int pass = 0; pass < 2; pass++) TapUntil([&] { return driver.IsMenu(type); });
  }

  void OpenFromMainMenu(int type) {
    mouse->ReadOn();
    mouse->SoftKey(Keys::KEYID_SOFT2);
    driver.Step(12);
    ReadUntil(SubForm::TYPE_MAIN_MENU);

    // Held for the whole method, so that the reference to its state stays valid.
    const Shared<SubForm> menu = SubForm::Top();
    const MainMenuState& state = menu->State<MainMenuState>();
    const auto placeIn = [&](const Array<MainMenuState::Row>& rows) {
      // When no row leads to the type, find returns the end and the result is the number of rows:
      // 5 for a tab with rows 0 to 4. That is no valid index, so the search goes on to the next
      // tab. Some tab must have the type.
      return int(std::ranges::find(rows, type, &MainMenuState::Row::target) - rows.begin());
    };
    int tab = 0;
    while (!state.tabs[tab].rows.HasIndex(placeIn(state.tabs[tab].rows))) tab++;

    mouse->Choose(GameView::VALUE_SELECT, tab);
    driver.Step(12);
    // Looked up again, now in the rows that are shown after the change of tab.
    mouse->Choose(GameView::VALUE_FOCUS, placeIn(state.rows));
    ReadUntil(type);
  }

  // Belongs to whichever window is on top, so entries have to be fetched while their list is open.
  static const ItemList& Rows() { return SubForm::Top()->scrollList_->list_; }
  // Waits for the row to appear but does not scroll to it.
  void TapRow(int row) { mouse->Choose(GameView::VALUE_SCROLL_SELECT, row); }

  // The first tap selects it.
  void TapRowTwice(int row) {
    TapRow(row);
    TapRow(row);
  }

  void TapMore() { driver.Tap(GameView::ID_KEYPRESS, KEY_ID_MORE); }
  void TapRightSoftKey() { mouse->SoftKey(Keys::KEYID_SOFT2); }

  // Windows are closed first so that saving starts from the map. The save must come before the
  // title screen, since continuing reads it back.
  void Reload() {
    driver.CloseWindows();
    App().SaveGame(false);
    driver.GoToTitle();
    driver.ContinueGame();
  }

  std::unique_ptr<Controls> mouse = MakeMouseControls(driver);
};

TEST_F(LoopTest, ResearchLeadsToItsReward) {
  StockMaterials(50);
  App().inventionList_[0]->SetFound();
  OpenFromMainMenu(SubForm::TYPE_INVENTION);
  Invention& project = *Rows()[0].As<Invention>();

  TapRowTwice(0);
  ReadUntil(SubForm::TYPE_INVENTION);
  TapOn();
  ASSERT_TRUE(project.IsExe());
  ReadUntil(SubForm::TYPE_INVENTION);
  TapRightSoftKey();

  // Moves the project's clock on by its full duration, so that it is due at once and need not be
  // played through.
  project.exeTime_ += project.time_ * TIME_HOUR;
  // The two windows come in this order, and each is waited for, so a missing one ends in an error.
  ReadUntil(SubForm::TYPE_INVENTION_END);
  ReadUntil(SubForm::TYPE_INVENTION_COMPLETE);
  TapUntil([&] { return driver.IsOnMap(); });

  Reload();
  EXPECT_EQ(project.exeNum_, 1);
  EXPECT_FALSE(project.IsExe());
}

TEST_F(LoopTest, MaterialsAreProcessedAndBecomeGoods) {
  StockMaterials(50);
  Resort().EventFlagOn(FLAG_OPEN_SHOP_UPDATE);
  for (const auto& material : App().harvestList_) material->createOk_ = material->IsProcessed();

  OpenFromMainMenu(SubForm::TYPE_HARVEST_PROCESS);
  const Harvest& product = *Rows()[1].As<Harvest>();
  TapRowTwice(1);
  TapMore();
  TapOn();
  ReadUntil(SubForm::TYPE_HARVEST_PROCESS);
  // The 50 in stock have grown by two, the amount ordered after one tap on the button for more.
  EXPECT_EQ(product.GetNum(), 52);
  TapRightSoftKey();

  OpenFromMainMenu(SubForm::TYPE_CREATE_FOOD);
  TapRowTwice(0);
  const ChipModel& shop = *SubForm::Top()->list_[0].As<ChipModel>();
  // The dishes that the shop already has come first in the list. With three of them, row 3 is the
  // first that can still be developed.
  const int firstUndeveloped = shop.foodList_.Length();
  const Food& food = *Rows()[firstUndeveloped].As<Food>();
  TapRow(firstUndeveloped);
  TapOn();
  ReadUntil(SubForm::TYPE_NEW_MENU);
  ReadUntil(SubForm::TYPE_GOODS_LIST);

  Reload();
  EXPECT_TRUE(shop.CheckFoodFind(food));
}

TEST_F(LoopTest, FacilitiesAreStrengthenedAndEquipmentIsTuned) {
  StockMaterials(5);
  Resort().EventFlagOn(FLAG_OPEN_SHOP_UPDATE);
  PlaceHotelFacility(ChipModel::HOTEL_BUILD_TYPE_TUNEUP);
  const Building& stove = PlaceHotelFacility(ChipModel::HOTEL_BUILD_TYPE_HEATING);
  const ChipModel& model = *stove.GetModel();
  // Adds material from the given row and checks that the expected scene follows at once. A failed
  // ASSERT leaves only the lambda, not the test.
  const auto workInOneOfRow = [&](int row, int scene) {
    ReadUntil(SubForm::TYPE_CHIP_ADD_RESOURCE);
    TapRow(row);
    TapMore();
    TapOn();
    ASSERT_TRUE(driver.IsMenu(scene)) << driver.Describe();
    ReadUntil(SubForm::TYPE_CHIP_ADD_RESOURCE);
    driver.CloseWindows();
  };

  // Opened directly instead of by selecting the building on the map; the lambda then taps on to
  // the window for materials.
  driver.Open(SubForm::CreateMapChipInfo(*stove.parent_));
  workInOneOfRow(1, SubForm::TYPE_CHIP_UPDATE_EVENT_2);

  OpenFromMainMenu(SubForm::TYPE_TUNE_LIST);
  mouse->Choose(GameView::VALUE_1, Customer::EQUIP_WEAR);
  const Ski& wear = *Rows()[0].As<Ski>();
  TapRow(0);
  workInOneOfRow(2, SubForm::TYPE_TUNE_EVENT);

  Reload();
  EXPECT_EQ(model.harvest_.Length(), 1);
  EXPECT_EQ(wear.type_, Ski::TYPE_WEAR);
  EXPECT_GT(wear.Exp(), 0);
}

TEST_F(LoopTest, AnAdvertWinsFansAndTheMerchantSells) {
  const int fansBefore = Resort().GetFanNum();
  OpenFromMainMenu(SubForm::TYPE_ADVERT);
  const Advert& advert = *Rows()[0].As<Advert>();
  TapRowTwice(0);
  ReadUntil(SubForm::TYPE_ADVERT_EFFECT);
  ReadUntil(SubForm::TYPE_ADVERT);
  // Read once the advert is over, so that the same number can be expected after the reload.
  const int fans = Resort().GetFanNum();
  EXPECT_GT(fans, fansBefore);
  TapRightSoftKey();

  Pumpkin& lineUp = *App().pumpkinList_[0];
  lineUp.SetFound();
  const Pumpkin::Offer offer = lineUp.GetLineupList()[1];
  // The index points into the list of materials only for this kind of offer, so the kind is
  // settled before it is used.
  ASSERT_EQ(offer.kind, Pumpkin::LIST_HARVEST);
  const Harvest& material = *App().harvestList_[offer.index];
  const int stock = material.GetNum();
  driver.Open(MakeShared<SubForm>(SubForm::TYPE_PUMPKIN));
  ReadUntil(SubForm::TYPE_PUMPKIN);
  // Turns from the first offer to the second, the one read above as index 1.
  driver.Tap(GameView::ID_DLGPAGE, Keys::KEYID_RIGHT);
  TapOn();

  Reload();
  EXPECT_EQ(advert.exeNum_, 1);
  EXPECT_EQ(Resort().GetFanNum(), fans);
  EXPECT_EQ(material.GetNum(), stock + offer.amount);
}

TEST_F(LoopTest, AContractOutlastsASaveAndIsPaidWhenItRunsOut) {
  Sponsor& sponsor = *App().sponsorList_[0];
  sponsor.SetFound();
  OpenFromMainMenu(SubForm::TYPE_SPONSOR);
  TapRowTwice(0);
  TapOn();
  ReadUntil(SubForm::TYPE_SPONSOR);

  Reload();
  ASSERT_TRUE(sponsor.IsContract());
  // Changed after the reload, so that the contract runs out soon and does not have to be played to
  // its end.
  sponsor.startMonth_ = 1;
  driver.SkipUntil("the end of the contract", [&] {
    if (!sponsor.IsContract()) return true;
    // Other windows are closed to let time pass, but the one that ends the contract stays open, to
    // be read below.
    if (!driver.IsOnMap() && !driver.IsMenu(SubForm::TYPE_CONTRACT_END_SORT)) driver.CloseWindows();
    return false;
  });

  // Read before the closing windows are tapped through, because the payment comes with them.
  const int64_t money = Resort().GetMoney();
  ReadUntil(SubForm::TYPE_LINK_GET);
  ReadUntil(SubForm::TYPE_SPONSOR);
  EXPECT_GT(Resort().GetMoney(), money);
  EXPECT_EQ(Resort().GetPossibleContractNum(), 1);
}

TEST_F(LoopTest, ARankIsBoughtAndKept) {
  Rank& rank = *App().rankList_[0];
  // Taken out so that no story scene plays when the rank is reached. The list outlives the test,
  // so the script is put back on leaving, even after a failure.
  const auto script = std::exchange(rank.script_, {});
  const ScopeExit restore([&] { rank.script_ = script; });
  Resort().EventFlagOn(FLAG_OPEN_RANK);
  OpenFromMainMenu(SubForm::TYPE_RANK_UP);
  // Set to exactly what the rank asks for, which is enough to buy it.
  Resort().GetCurrentMap()->mood_ = rank.mood_;
  Resort().GetCurrentMap()->popular_ = rank.Popular();
  TapOn();

  Reload();
  EXPECT_EQ(Resort().rankNum_, 1);
}

TEST_F(LoopTest, ATournamentIsEnteredRacedAndPaid) {
  // Numbers the buttons from the top: 0 and 1, then the items from 2 to 4, and 5 to start.
  enum SheetButton { RACER, EQUIPMENT, FIRST_ITEM, START = 5 };
  RallyData& rally = *App().rallyDataList_[0];
  rally.SetFound();
  for (const auto& gear : App().skiList_) {
    if (gear) gear->SetFound();
  }
  // Exactly one is in stock, so using it in the race must bring the number to 0.
  RallyItem& boost = *App().rallyItemList_[0];
  boost.Add(1);

  OpenFromMainMenu(SubForm::TYPE_RACE);
  ReadUntil(SubForm::TYPE_STYLE_SELECT);

  mouse->Choose(GameView::VALUE_1, RACER);
  driver.Tap(GameView::ID_KEYCLICK, Keys::KEYID_LEFT);
  EXPECT_EQ(SubForm::Top()->customerPage_, SubForm::CUSTOMER_PAGE_SKILL);
  Customer& kind = *Rows()[1].As<Customer>();
  // Full levels make the racer strong enough to win, which the prize and the rank at the end
  // depend on.
  for (LvupObject& level : kind.lvo_) level.lv_ = level.GetLvMax();
  TapRow(1);
  TapOn();

  mouse->Choose(GameView::VALUE_1, EQUIPMENT);
  const Ski& footGear = *Rows()[0].As<Ski>();
  TapRowTwice(0);
  mouse->Choose(GameView::VALUE_1, Customer::EQUIP_WEAR + 1);
  const Ski& hat = *Rows()[1].As<Ski>();
  TapRowTwice(1);
  TapRightSoftKey();

  // Button 3 is the second item slot, the one that the second item key uses in the race.
  mouse->Choose(GameView::VALUE_1, FIRST_ITEM + 1);
  TapRow(Rows().IndexOf(&boost));
  TapRightSoftKey();

  mouse->Choose(GameView::VALUE_1, START);
  // The cast gives null if some other form is on top, and the check after it then names that form.
  const Shared<RaceForm> race = DynamicCast<RaceForm>(driver.Top());
  ASSERT_TRUE(race) << driver.Describe();
  const Racer& player = race->GetPlayer();
  EXPECT_EQ(player.customer_.get(), &kind);
  EXPECT_EQ(player.genre_, footGear.type_);
  EXPECT_EQ(player.equip_[Ski::TYPE_HAT], hat.id_);

  // The dash and the item are used only once the race itself is running, after the scenes before
  // it.
  TapUntil([&] { return race->processStep_ == RaceForm::STEP_PLAY; });
  const int dashes = race->dashNum_;
  driver.Tap(GameView::ID_KEYCLICK, RaceForm::DASH_KEY);
  EXPECT_EQ(race->dashNum_, dashes - 1);
  // The item is another boost, so the dash has to wear off first.
  driver.SkipUntil("the end of the dash", [&] { return !player.IsBoost(); });
  driver.Step();
  driver.Tap(GameView::ID_KEYCLICK, RaceForm::ITEM_KEYS[1]);
  EXPECT_EQ(boost.GetNum(), 0);

  const int64_t money = Resort().GetMoney();
  driver.SkipUntil("the goal", [&] { return player.goal_; });
  ReadUntil(SubForm::TYPE_RALLY_CEREMONY);
  // The shared pointer keeps the race in memory after it has closed, so it can still be asked
  // whether it is alive.
  TapUntil([&] { return !race->IsAlive(); });
  // Places count from 0, so this is the prize for winning, and the best rank below is 0 as well.
  EXPECT_EQ(Resort().GetMoney(), money + rally.GetResultPrize(0));

  Reload();
  EXPECT_EQ(rally.clearNum_, 1);
  EXPECT_EQ(rally.bestRank_, 0);
  EXPECT_FALSE(rally.IsLineup());
  EXPECT_EQ(kind.GetEquip(Ski::TYPE_HAT).get(), &hat);
}

}  // namespace
}  // namespace game
