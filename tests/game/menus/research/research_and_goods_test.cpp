/*
 * Takes research, processing and goods through their menus and checks what they cost, what they
 * yield and what a save keeps. A test picks its rows from the App() tables, often with First, and
 * sets money and materials to just enough or one too few. It then opens a menu and presses on with
 * Select, while ReadUntil leads through the windows in between to the one it names. Reload passes
 * the state through a save and the title, so that the checks after it cover the saved game as
 * well.
 */
#include <limits>
#include <set>

#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/core/app_data.h"
#include "game/data/goods/food.h"
#include "game/data/goods/harvest.h"
#include "game/data/progress/invention.h"
#include "game/ids/interface/window.h"
#include "game/menus/build_menu/build_menu.h"
#include "game/menus/facilities/facility_menus.h"
#include "game/menus/goods/goods_menus.h"
#include "game/menus/research/research_menus.h"
#include "game/state/player.h"
#include "game/ui/game_view.h"
#include "game/util/scroll_list.h"
#include "support/game/game_showroom.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using namespace support;

class WorkshopTest : public GameTest {
 protected:
  void Select() { driver.Press(Keys::KEYID_SELECT); }

  // The save has to come before the title, or ContinueGame would bring back an older state.
  // References to table rows taken before this call are still used after it.
  void Reload() {
    driver.CloseWindows();
    App().SaveGame(false);
    driver.GoToTitle();
    driver.ContinueGame();
  }

  // Gives the first row that passes. std::invoke accepts a lambda as well as a member function
  // such as &Harvest::IsProcessed. Some row must pass, because without a match the index is one
  // past the end of the table.
  template <class Row, class Test>
  static Row& First(const Table<Row>& table, Test test) {
    return *table[std::ranges::find_if(
                      table, [&](const Shared<Row>& row) { return std::invoke(test, *row); }) -
                  table.begin()];
  }

  // An entry holds the index of a material and then the amount needed, so callers read entry[1]
  // for the amount.
  static Harvest& Material(const Array<int>& entry) { return *App().harvestList_[entry[0]]; }
};

TEST_F(WorkshopTest, ResearchIsPaidForRunsAcrossASaveAndGivesItsReward) {
  Invention& project =
      First(App().inventionList_, [](const Invention& each) { return !each.material_.empty(); });
  // The first reward is taken to be a facility, whose index is the second number of its entry.
  const ChipModel& reward = *App().chipModelList_[project.get_[0][1]];
  Harvest& material = Material(project.material_[0]);
  project.SetFound();
  material.SetNum(project.material_[0][1]);
  // The material is exactly enough and the money one short. The refused attempt must take neither,
  // or the single unit added below would not be enough to start.
  Resort().money_ = project.cost_ - 1;

  OpenMenu(driver, CreateInvention(project));
  Select();
  ReadUntil(driver, SubForm::TYPE_INVENTION);
  Select();
  EXPECT_FALSE(project.IsExe());

  Resort().money_++;
  Select();
  EXPECT_TRUE(project.IsExe());
  EXPECT_EQ(Resort().GetMoney(), 0);
  EXPECT_EQ(material.GetNum(), 0);

  Reload();
  EXPECT_FALSE(reward.IsFound());
  // Moves the clock of the project on by its whole length, so that a short stretch of play is
  // enough to end it.
  project.exeTime_ += project.time_ * TIME_HOUR;
  driver.Play(10);
  EXPECT_EQ(project.exeNum_, 1);
  EXPECT_FALSE(project.IsListup());
  EXPECT_TRUE(reward.IsFound());
}

// The end of a project runs into its talks and the first processing recipe, and players page
// through the chain blind; however they do it, the new facility waits in its build tab.
TEST_F(WorkshopTest, AFacilityFromResearchIsInItsBuildTabHoweverFastTheEndIsRead) {
  const auto model = [](const Invention& project) -> ChipModel& {
    return *App().chipModelList_[project.get_[0][1]];
  };
  // Builds the tab anew at each call, so it shows what the player would find on opening it now.
  const auto isListed = [](const ChipModel& facility) {
    const BuildTab tab(facility.GetBuildTab());
    return std::ranges::any_of(tab.content_, [&](const ListItem& item) {
      return item.As<ChipModel>().get() == &facility;
    });
  };
  // Every finished project counts towards the processing recipes.
  int firstRecipeAt = std::numeric_limits<int>::max();
  // The lowest count at which a recipe is unlocked. With recipes at 5 and 8 this is 5, and four
  // other projects are then finished by hand so that the tested one is the fifth and brings the
  // recipe talk too.
  for (const auto& material : App().harvestList_) {
    if (material->IsProcessed() && material->createExp_ > 0)
      firstRecipeAt = std::min(firstRecipeAt, material->createExp_);
  }

  // Each first key gets a new game, because the first round leaves the facility found.
  for (const int firstKey : {Keys::KEYID_SELECT, Keys::KEYID_SOFT2}) {
    SCOPED_TRACE(firstKey);
    driver.GoToTitle();
    driver.StartNewGame();
    Invention& project = First(App().inventionList_, [&](const Invention& each) {
      // The kind of reward is checked first, since model() reads the second number as the index of
      // a facility, which holds only for GET_CHIP.
      return each.get_[0][0] == Invention::GET_CHIP && !model(each).IsFound() &&
             model(each).GetBuildTab() != ChipModel::TAB_NONE;
    });
    // Rows and finished projects are counted apart, because the tested project is passed over
    // without counting.
    for (int done = 0, row = 0; done < firstRecipeAt - 1; row++) {
      Invention& other = *App().inventionList_[row];
      if (&other == &project) continue;
      other.exeNum_ = 1;
      done++;
    }
    project.SetFound();
    project.StartExe();
    project.exeTime_ = project.time_ * TIME_HOUR;

    std::set<int> seen;
    driver.Skip();
    for (int press = 0; !driver.IsOnMap(); press++) {
      ASSERT_LT(press, 100) << driver.Describe();
      // The window is noted before the key that may close it, so that even one open for a single
      // press is seen.
      if (const auto window = DynamicCast<SubForm>(driver.Top())) seen.insert(window->type_);
      driver.PressUnseen(press == 0 ? firstKey : Keys::KEYID_SELECT);
    }
    EXPECT_TRUE(seen.contains(SubForm::TYPE_INVENTION_COMPLETE));
    EXPECT_TRUE(seen.contains(SubForm::TYPE_FIND_PROCESS_SKILL));
    EXPECT_EQ(project.exeNum_, 1);
    EXPECT_TRUE(isListed(model(project)));
  }
}

TEST_F(WorkshopTest, NoResearchStartsWithoutAFreeSlotAndAnEmptyListSaysSo) {
  Invention& project = *App().inventionList_[0];
  project.SetFound();
  Resort().state_[Player::STATE_RESEARCH] = 0;
  OpenMenu(driver, CreateInvention(project));
  for (int press = 0; press < 4; press++) Select();
  EXPECT_FALSE(project.IsExe());

  driver.CloseWindows();
  // A find_ of 1 hides a project again, the one found above included. With nothing to list, a
  // dialog opens in place of the menu.
  for (const auto& each : App().inventionList_) each->find_ = 1;
  driver.Open(MakeShared<SubForm>(SubForm::TYPE_INVENTION));
  EXPECT_TRUE(driver.IsMenu(SubForm::TYPE_DIALOG));
}

TEST_F(WorkshopTest, TwoProjectsAreFoundTogether) {
  Invention& first =
      First(App().inventionList_, [](const Invention& each) { return !each.IsFound(); });
  // The last row, so that the two differ as long as an earlier project is still unknown.
  Invention& second = *App().inventionList_.back();
  driver.Open(SubForm::CreateMultiFindInvention(first.id_, second.id_));
  ReadUntil(driver, SubForm::TYPE_EVENT);
  EXPECT_TRUE(first.IsFound() && second.IsFound());
}

// A first tap on a row frames it for the second, and the frame is painted over every screen; the
// badge on the row's corner that says it can be made now stays in sight above that frame.
TEST_F(WorkshopTest, TheFrameOfATappedRowLeavesItsBadgeInSight) {
  // Each gives the first two rows that badge. The first row's touch area reaches above the row,
  // so the second is tapped.
  const struct {
    int menu;
    std::function<void()> prepare;
  } lists[] = {
      {SubForm::TYPE_INVENTION,
       [] {
         int found = 0;
         for (const Shared<Invention>& project : App().inventionList_) {
           if (found == 2) break;
           // Only projects that need no material and can be paid for at once are found, since the
           // badge stands for what can be made now.
           if (!project->material_.empty() || project->cost_ > Resort().GetMoney()) continue;
           project->SetFound();
           found++;
         }
       }},
      {SubForm::TYPE_HARVEST_PROCESS,
       [] {
         // Every product is unlocked and its ingredients are set to the amounts for one unit.
         for (const Shared<Harvest>& product : App().harvestList_) {
           if (!product->IsProcessed()) continue;
           product->createOk_ = true;
           for (const Array<int>& ingredient : product->create_)
             Material(ingredient).SetNum(ingredient[1]);
         }
       }},
  };

  const GameView& view = GameView::GetInstance();
  const Rect badge = App().resWindow_->seb[RESWINDOW_SEB_CREATE_MARK]->GetBoundingRect();
  for (const auto& list : lists) {
    SCOPED_TRACE(list.menu);
    list.prepare();
    OpenMenu(driver, list.menu);
    // The second row is selected before the first picture is taken, so that the tap adds the frame
    // and does not move the selection as well.
    driver.Press(Keys::KEYID_DOWN);
    // The row is counted from 0 and joined to the flag, so 1 is the second row.
    const int secondRow = GameView::VALUE_SCROLL_SELECT | 1;
    const Shared<TouchComponent> row = view.GetComponent(GameView::ID_DRUG_CLICK, secondRow);
    ASSERT_TRUE(row);

    // The part of the badge that lies on the row, without the rounded corners that let the
    // frame show through; in pixels.
    const int scale = driver.Picture().Width() / view.GetGameWidth();
    // Cuts from the current picture at each call, once before and once after the tap. Positions
    // are in game units: with a picture three times as wide as the game, a badge 14 wide gives a
    // strip of (14 - 2) * 3 = 36 pixels.
    const auto badgeOnRow = [&] {
      return driver.Picture().Crop(row->x * scale, row->y * scale, (badge.width - 2) * scale,
                                   (badge.height - 2) * scale);
    };
    const engine::gpu::Bitmap before = badgeOnRow();
    driver.Tap(GameView::ID_DRUG_CLICK, secondRow);
    ASSERT_TRUE(driver.IsMenu(list.menu)) << "the first tap only marks the row";
    EXPECT_TRUE(std::ranges::equal(badgeOnRow().Pixels(), before.Pixels()));
    driver.CloseWindows();
  }
}

TEST_F(WorkshopTest, ProcessingMakesAsManyAsTheStockAllows) {
  Harvest& product = First(App().harvestList_, &Harvest::IsProcessed);
  product.createOk_ = true;
  // Enough for exactly two units: an ingredient needed three at a time is set to 6.
  for (const Array<int>& ingredient : product.create_)
    Material(ingredient).SetNum(2 * ingredient[1]);

  const auto menu = OpenMenu(driver, SubForm::TYPE_HARVEST_PROCESS);
  const ItemList& rows = menu->scrollList_->list_;
  ASSERT_EQ(rows.Length(), 2);
  EXPECT_FALSE(rows[1].As<Harvest>()->IsCreateOk()) << "the next to be unlocked";

  Select();
  driver.Press(Keys::KEYID_2);   // round from one to the most
  driver.Press(Keys::KEYID_UP);  // and round to one
  // The amount is back at one, so this makes a single unit and leaves the ingredients for one
  // more.
  Select();
  ReadUntil(driver, SubForm::TYPE_HARVEST_PROCESS);
  EXPECT_EQ(product.GetNum(), 1);
  Select();
  Select();  // the other one
  ReadUntil(driver, SubForm::TYPE_HARVEST_PROCESS);
  Select();
  Select();  // nothing is left to make more from
  EXPECT_TRUE(driver.IsMenu(SubForm::TYPE_HARVEST_PROCESS));

  Reload();
  EXPECT_EQ(product.GetNum(), 2);
  EXPECT_EQ(product.createNew_, 1);
  for (const Array<int>& ingredient : product.create_) EXPECT_EQ(Material(ingredient).GetNum(), 0);
}

TEST_F(WorkshopTest, DevelopedGoodsGoOnEveryMenuOnceAndIntoStock) {
  Food& food = First(App().foodList_, [](const Food& each) {
    return !each.IsFind() && each.modelIDs_.Length() > 1;
  });
  ChipModel& shop = *App().chipModelList_[food.modelIDs_[0]];
  ChipModel& otherShop = *App().chipModelList_[food.modelIDs_[1]];
  // The second shop already offers the food, so the count of one at the end shows that developing
  // it adds no second entry there.
  otherShop.foodList_.push_back(food.id_);
  const Building& building = PlaceFacility(shop);

  // It is given all but one unit beforehand.
  for (const Array<int>& ingredient : food.script_)
    ChipModel::AddHarvest(shop.harvest_, Material(ingredient), ingredient[1]);
  // Relies on the first entry of harvest_ being the first ingredient of script_, the one that is
  // lacking below.
  shop.harvest_[0].amount--;
  Harvest& lacking = Material(food.script_[0]);
  // Brings the stock to exactly 1 whatever it was: from 5 it adds -4.
  lacking.Add(1 - lacking.GetNum());
  // The missing unit costs buildAddCost_ to hand over. One short of that, the unit must stay in
  // stock; with one more, the money ends at exactly 0.
  Resort().money_ = lacking.buildAddCost_ - 1;

  ScrollList& list = *OpenMenu(driver, CreateGoodsList({&shop}, 0))->scrollList_;
  list.select_ = list.list_.IndexOf(&food);
  Select();
  EXPECT_EQ(lacking.GetNum(), 1);

  Resort().money_++;
  ReadUntil(driver, SubForm::TYPE_NEW_MENU);
  ReadUntil(driver, SubForm::TYPE_GOODS_LIST);
  EXPECT_EQ(Resort().GetMoney(), 0);
  // The building was placed before the food existed, and still gets a full stock of it.
  EXPECT_EQ(building.foodStock_[food.id_], food.GetStock());

  Reload();
  EXPECT_EQ(lacking.GetNum(), 0);
  EXPECT_EQ(std::ranges::count(shop.foodList_, food.id_), 1);
  EXPECT_EQ(std::ranges::count(otherShop.foodList_, food.id_), 1);
}

TEST_F(WorkshopTest, AnEmptyGoodsListStillPagesAndCloses) {
  First(App().harvestList_, &Harvest::IsProcessed).createOk_ = true;
  const Ptr<ChipModel> sellsNothing = App().chipModelList_[ChipModel::TUNE_SHOP_ID];
  // The same facility twice gives the list two pages, so that right has a page 1 to turn to
  // although both are empty.
  const auto menu = OpenMenu(driver, CreateGoodsList({sellsNothing, sellsNothing}, 0));
  Select();
  driver.TapSoftKey(Keys::KEYID_SOFT1);
  driver.Press(Keys::KEYID_RIGHT);
  EXPECT_EQ(menu->page_, 1);

  driver.PressBack();
  EXPECT_TRUE(driver.IsOnMap());
}

TEST_F(WorkshopTest, TheLeftSoftKeyStepsThroughTheSeasonsOfAnAreasYield) {
  const auto menu = OpenMenu(driver, CreateHarvestInfo(*App().developArea_[0]));
  const int now = AppData::GetSeason();
  for (int press = 1; press <= SEASON_END; press++) {
    driver.Press(Keys::KEYID_SOFT1);
    // Goes once round the year: with four seasons and a start at 2, the presses show 3, 0, 1 and
    // 2.
    EXPECT_EQ(menu->value1_, (now + press) % SEASON_END);  // the list shows that season
  }

  driver.Press(Keys::KEYID_RIGHT);  // every season on one page: no tabs to step through
  driver.Press(Keys::KEYID_SOFT1);
  // The round above ended at the current season, and the last press must not have moved on from
  // it.
  EXPECT_EQ(menu->tab_, now);
}

TEST_F(WorkshopTest, EveryPageOfGoodsGetsTheWholeExperienceHoweverFastItIsRead) {
  constexpr int GOODS = 12;
  constexpr int AMOUNT = 37;
  // A shop that sells the first food, with its list replaced by the foods 0 to 11, enough to need
  // more than one page.
  ChipModel& shop = *App().chipModelList_[App().foodList_[0]->modelIDs_[0]];
  shop.foodList_.clear();
  for (int id = 0; id < GOODS; id++) shop.foodList_.push_back(id);

  driver.Open(CreateFoodAddExp(shop, AMOUNT));
  for (int press = 0; press < 100 && driver.IsMenu(SubForm::TYPE_FOOD_ADD_EXP); press++) Select();
  EXPECT_TRUE(driver.IsOnMap());
  // The exact amount shows that pressing on early neither loses the experience of a page nor gives
  // it twice.
  for (int id = 0; id < GOODS; id++) EXPECT_EQ(App().foodList_[id]->Exp(), AMOUNT) << id;
}

}  // namespace
}  // namespace game
