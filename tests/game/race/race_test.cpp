/*
 * Tests the races from the course and the racers' steps up to the menus, the ceremony and the
 * prize. Some races run off the screen by calling the racers directly, which makes hundreds of
 * them affordable; the others go through the game's forms with key presses. Tournaments, customers
 * and items are the game's own table entries, so what a test writes into them is seen by every
 * form it opens. Prizes are checked by comparing the resort's money before and after, and places
 * count from 0 in the tournament's data but from 1 in the unseen races.
 */
#include "game/core/app_data.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/event_ids.h"
#include "game/race/menus/race_menus.h"
#include "game/race/race_form.h"
#include "game/race/race_map.h"
#include "game/race/racer.h"
#include "game/state/player.h"
#include "game/ui/form_manager.h"
#include "game/util/lib/lib.h"
#include "support/game/game_test.h"

namespace game {
namespace {

constexpr int LONGEST_RACE = 5000;  // logic steps

class RaceTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (const auto& kind : App().customerList_) kind->SetFound();
    // The gear list can have empty slots, which are skipped.
    for (const auto& gear : App().skiList_) {
      if (gear) gear->SetFound();
    }
  }

  static RallyData& Tournament(int id = 0) { return *App().rallyDataList_[id]; }

  static Customer& Entrant(const RallyData& rally, bool trained) {
    // Takes the first customer who may enter, so the tournament must have one. Both the trained
    // and the untrained values are written in full, because the same customer is often prepared
    // twice in one test.
    Customer& kind = *rally.GetEntrant(false).front();
    kind.interest_ = trained ? kind.maxInterest_ : 0;
    for (LvupObject& level : kind.lvo_) level.lv_ = trained ? level.GetLvMax() : 1;
    // Comes after the levels are set, and leaves the customer with gear and a style that suit this
    // tournament.
    EquipCheck(rally, kind);
    return kind;
  }

  // Reads on through whatever comes.
  void PressUntil(const std::function<bool()>& done) {
    // The condition is tested before each press, so nothing is pressed when it already holds. The
    // limit of 500 turns a screen that never gets there into a failure. The assertion leaves only
    // this helper, and the test itself goes on.
    for (int press = 0; press < 500 && !done(); press++) driver.Press(Keys::KEYID_SELECT);
    ASSERT_TRUE(done()) << driver.Describe();
  }

  void OpenMenu(const Shared<SubForm>& menu) {
    driver.Open(menu);
    // Something may lie over the menu at first, such as a talk; it is read away until the menu is
    // on top, and a few steps more let the menu settle before keys are sent.
    PressUntil([&] { return driver.Top() == menu; });
    driver.Step(4);
  }

  // On the screen, at the moment the racers set off.
  Shared<RaceForm> StartRace(Customer& kind, const RallyData& rally = Tournament()) {
    auto race = MakeShared<RaceForm>(rally.id_, kind);
    FormManager::GetInstance().ChangeCurrentForm(race);
    PressUntil([&] { return race->processStep_ == RaceForm::STEP_PLAY; });
    return race;
  }

  // Off the screen and with no input, until everyone is home. Gives the player's place from 1.
  static int RunUnseen(const RallyData& rally, Customer& kind) {
    const auto race = MakeShared<RaceForm>(rally.id_, kind);
    race->Init();
    // The racers run one after another, each over the whole course, and not side by side. The
    // places are worked out afterwards, which is why the ranking has to be called before the
    // player's place is read.
    for (const Shared<Racer>& racer : race->racer_) {
      while (!racer->WalkToStart()) continue;
      racer->StartDash();
      for (int step = 0; step < LONGEST_RACE && !racer->goal_; step++) racer->Play();
      EXPECT_TRUE(racer->goal_) << rally.name_ << ", " << racer->GetName();
    }
    race->CheckRank();
    const int place = race->GetPlayerRank();
    race->Finish();
    return place;
  }
};

TEST_F(RaceTest, EveryRaceEndsAndTrainingWinsPlaces) {
  constexpr int SEEDS = 6;
  FixedArray<int, 2> wins{};
  int seed = 0;
  for (const Shared<RallyData>& rally : App().rallyDataList_) {
    FixedArray<int, 2> places{};
    for (const bool trained : {false, true}) {
      Customer& kind = Entrant(*rally, trained);
      for (const int style : Ski::STYLE_LIST) {
        // A tournament of one style is run in that style only; a free one is run in all of them.
        if (rally->genre_ != RallyData::GENRE_FREE && rally->genre_ != style) continue;

        kind.style_ = style;
        for (int run = 0; run < SEEDS; run++) {
          // The seed counts on through all the races, so no two share one, yet every run of the
          // test sees the same sequence.
          Lib::Randomize(++seed);
          const int place = RunUnseen(*rally, kind);
          // Places are added up, so less is better: six wins in one style make 6, six fifth places
          // make 30.
          places[trained] += place;
          wins[trained] += place == 1;
        }
      }
    }
    // A tie is allowed in a single tournament, while over all of them training must bring more
    // wins.
    EXPECT_LE(places[true], places[false]) << rally->name_;
  }
  EXPECT_GT(wins[true], wins[false]);
  // An untrained entrant of the first tournament, sent into the last one, comes in fifth.
  EXPECT_EQ(RunUnseen(*App().rallyDataList_.back(), Entrant(Tournament(), false)), 5);
}

TEST_F(RaceTest, LandingExhaustedCostsHalfThePointsAndAllTheSpeed) {
  const Shared<RaceForm> race = StartRace(Entrant(Tournament(), true));
  Racer& racer = race->GetPlayer();
  driver.SkipUntil("a jump", [&] { return racer.IsAirborne(); });
  // Set in mid-air, so that it is the landing that finds the racer without stamina.
  racer.stamina_ = 0;
  racer.trickPoint_ = 101;

  driver.StepUntil("the fall", [&] { return racer.IsFallen(); });
  const float fallenAt = racer.x_;
  driver.StepUntil("the racer to get up", [&] { return !racer.IsFallen(); });
  EXPECT_EQ(racer.x_, fallenAt);
  // The odd number pins the rounding: of 101 points 50 are lost and 51 stay.
  EXPECT_EQ(racer.trickPoint_, 51);
  EXPECT_EQ(racer.GetStaminaRatio(), 100);
  EXPECT_EQ(racer.accel_, racer.SpeedMin());
}

// By then the winners have coasted off the end of the course.
TEST_F(RaceTest, OffThePodiumThePrizeIsPaidOnceWithoutACeremony) {
  RallyData& rally = *App().rallyDataList_.back();
  const int64_t money = Resort().GetMoney();
  const Shared<RaceForm> race = StartRace(Entrant(rally, false), rally);
  driver.SkipUntil(
      "the goal", [&] { return race->GetPlayer().goal_; }, LONGEST_RACE);
  driver.Step(150);

  PressUntil([&] {
    // Checked before every press, so a ceremony that came up only briefly would be noticed too.
    EXPECT_FALSE(driver.IsMenu(SubForm::TYPE_RALLY_CEREMONY));
    return !race->IsAlive();
  });
  // Counted from 0, so 4 is the fifth place.
  EXPECT_EQ(Resort().GetMoney(), money + rally.GetResultPrize(4));
  EXPECT_EQ(rally.bestRank_, 4);
  EXPECT_EQ(rally.clearNum_, 0);

  driver.Play(5);
  EXPECT_TRUE(App().CheckEvent(EV_RALLY_LOSE));
}

TEST_F(RaceTest, ACourseHasWhatItsTournamentAsksAndFits) {
  const Shared<RaceForm> loaded = StartRace(Entrant(Tournament(), false));
  const auto bigJumps = [](int length, int asked) {
    RallyData& rally = Tournament();
    // The tournament is the game's own entry, so its length and jumps are swapped only while the
    // course is made and put back before anything is checked.
    const int oldLength = std::exchange(rally.length_, length);
    const int oldJumps = std::exchange(rally.courseBigJump_, asked);
    RaceMap map(rally.id_);
    map.CreateCourse(rally);
    rally.length_ = oldLength;
    rally.courseBigJump_ = oldJumps;

    EXPECT_LT(map.startAX_, map.goalAX_);
    return std::ranges::count(map.courseList_.back(), RaceChipModel::ID_BIG_JUMP,
                              &RaceChip::modelID_);
  };

  EXPECT_EQ(bigJumps(100, 0), 0);
  EXPECT_EQ(bigJumps(100, 1), 1);
  // Fifty jumps cannot fit a course of length 25, so the course takes fewer than it is asked for.
  EXPECT_LT(bigJumps(25, 50), 10);
}

TEST_F(RaceTest, SteppingAcrossTheGoalCountsAsArriving) {
  const Shared<RaceForm> race = StartRace(Entrant(Tournament(), false));
  Racer& racer = race->GetPlayer();
  // Half a unit short of the goal, so that a single step can carry the racer from before it to
  // beyond it without ever standing exactly on it.
  racer.x_ = static_cast<float>(racer.goalX_) - 0.5f;
  racer.y_ = static_cast<float>(racer.goalY_);

  for (int step = 0; step < 4; step++) racer.Play();
  EXPECT_TRUE(racer.goal_);
}

TEST_F(RaceTest, FromTheListToThePodiumThePrizeIsPaidOnce) {
  RallyData& rally = Tournament();
  rally.SetFound();
  // Has to come before the entrant is prepared, which raises that one customer's interest again.
  for (const auto& kind : App().customerList_) kind->interest_ = 0;
  Customer& kind = Entrant(rally, true);

  OpenMenu(MakeShared<SubForm>(SubForm::TYPE_RACE));
  PressUntil([&] { return driver.IsMenu(SubForm::TYPE_STYLE_SELECT); });
  const Shared<orvo::FormBase> sheet = driver.Top();
  driver.Step(4);
  PressUntil([&] { return driver.Top() == sheet; });
  driver.Step(4);
  driver.Press(Keys::KEYID_UP);  // from the first button round to the start button
  // Makes sure that the cursor is on the start button, since the presses that follow would
  // otherwise work another one.
  ASSERT_EQ(static_cast<SubForm&>(*sheet).value1_, 5);

  const int64_t money = Resort().GetMoney();
  const int64_t experience = kind.lvo_[0].exp_;
  PressUntil([&] { return driver.IsMenu(SubForm::TYPE_RALLY_CEREMONY); });
  // The ceremony is up but nothing has been paid yet; the prize comes by the time the game's own
  // form is back.
  EXPECT_EQ(Resort().GetMoney(), money);
  PressUntil([&] { return FormManager::GetInstance().GetForm(0)->GetId() == FORMID_GAME; });

  EXPECT_EQ(Resort().GetMoney(), money + rally.GetResultPrize(0));
  EXPECT_GT(kind.lvo_[0].exp_, experience);
  EXPECT_EQ(rally.clearNum_, 1);
  EXPECT_EQ(rally.clearCustomer_, kind.id_);
  EXPECT_FALSE(rally.IsLineup());
}

// The game left during the ceremony saves the podium place with its prize, and only once.
TEST_F(RaceTest, ACeremonyLeftEarlyStillPaysThePrizeOnce) {
  RallyData& rally = Tournament();
  Customer& kind = Entrant(rally, true);
  StartRace(kind, rally);
  const int64_t money = Resort().GetMoney();
  PressUntil([&] { return driver.IsMenu(SubForm::TYPE_RALLY_CEREMONY); });
  SubForm& ceremony = *SubForm::Top();
  ASSERT_TRUE(ceremony.racer_.front()->IsPlayer()) << "the trained entrant wins";

  // The participation prize is a pair: the index of the goods and how many are given. The stock
  // stops at its maximum, hence the smaller of the two numbers below.
  Harvest& gift = *App().harvestList_[rally.prizeForParticipation_[0]];
  const int gifts = gift.GetNum();
  SettleRallyCeremony(ceremony);
  EXPECT_EQ(Resort().GetMoney(), money + rally.GetResultPrize(0));
  EXPECT_EQ(gift.GetNum(), std::min(gifts + rally.prizeForParticipation_[1], gift.GetMaxNum()));

  // Settled a second time by hand and then played to its end: neither may pay again or count
  // another win.
  SettleRallyCeremony(ceremony);
  PressUntil([&] { return driver.IsOnMap(); });
  EXPECT_EQ(Resort().GetMoney(), money + rally.GetResultPrize(0));
  EXPECT_EQ(rally.clearNum_, 1);
}

TEST_F(RaceTest, DashesAndItemsAreSpentOnlyWhenTheyWork) {
  RallyItem& boost = *App().rallyItemList_[0];
  boost.Add(2);
  Resort().rallyItem_ = {boost.id_, -1, -1};
  const Shared<RaceForm> race = StartRace(Entrant(Tournament(), false));
  const int dashes = race->dashNum_;

  // The second dash and the item fall into the first dash and have no effect, so one dash is spent
  // and both items remain.
  driver.Press(RaceForm::DASH_KEY);
  driver.Press(RaceForm::DASH_KEY);
  driver.Press(RaceForm::ITEM_KEYS[0]);
  EXPECT_EQ(race->dashNum_, dashes - 1);
  EXPECT_EQ(boost.GetNum(), 2);

  // The first round spends one item, 2 to 1. The second presses the same slot again after that
  // boost has ended, and the count must stay at 1.
  for (int attempt = 0; attempt < 2; attempt++) {
    driver.SkipUntil("the end of the dash", [&] { return !race->GetPlayer().IsBoost(); });
    driver.Press(RaceForm::ITEM_KEYS[0]);
    EXPECT_EQ(boost.GetNum(), 1);
  }
}

TEST_F(RaceTest, TheItemSlotsAreReachedWithTheLeftSoftKey) {
  RallyItem& boost = *App().rallyItemList_[0];
  boost.SetFound();
  boost.Add(1);
  Resort().rallyItem_ = {-1, -1, -1};
  const Shared<SubForm> menu = CreateRallyItemSelect(0);
  OpenMenu(menu);

  driver.Press(Keys::KEYID_SOFT1);
  driver.Press(Keys::KEYID_SOFT1);
  driver.Press(Keys::KEYID_RIGHT);  // from emptying the slot to the first item
  driver.Press(Keys::KEYID_SELECT);
  // Two presses of the soft key lead from the first slot to the third, and the other two stay
  // empty at -1.
  EXPECT_EQ(Resort().rallyItem_, (Array<int>{-1, -1, boost.id_}));

  driver.Press(Keys::KEYID_SOFT1);
  EXPECT_EQ(menu->value1_, 0);  // round to the first slot
}

TEST_F(RaceTest, WithdrawingLeavesNoPrizeAndNoRecord) {
  const int64_t money = Resort().GetMoney();
  const Shared<RaceForm> race = StartRace(Entrant(Tournament(), true));

  driver.Press(Keys::KEYID_SOFT1);
  ASSERT_NE(driver.Top(), race);
  driver.Step(12);
  // The answer is set directly, so the test does not depend on which one is preselected.
  static_cast<SubForm&>(*driver.Top()).select_ = SubForm::ANSWER_YES;
  driver.Press(Keys::KEYID_SELECT);
  driver.SkipUntil(
      "the map", [&] { return driver.IsOnMap(); }, 2 * RaceForm::END_FADE_LENGTH);

  EXPECT_EQ(Resort().GetMoney(), money);
  // -1 means that no time has been recorded.
  EXPECT_EQ(Tournament().clearTime_, -1);
}

TEST_F(RaceTest, ATournamentOfOneStyleIsRacedInThatStyle) {
  RallyData& boards = Tournament(2);
  ASSERT_EQ(boards.genre_, RallyData::GENRE_BORD);
  Customer& kind = Entrant(boards, false);
  // Fitting the customer to the first tournament and then setting skis undoes what preparing for
  // the board race did. Otherwise the style would be right already and the last check would prove
  // nothing.
  EquipCheck(Tournament(), kind);
  kind.style_ = Ski::TYPE_SKI;

  EquipCheck(boards, kind);
  EXPECT_EQ(kind.style_, Ski::TYPE_BORD);
}

TEST_F(RaceTest, TheEntrySheetClosesWhenNobodyCanEnter) {
  RallyData& rally = Tournament();
  // An age that no customer has, which leaves the tournament without entrants. It is put back only
  // after the sheet has been opened, so that it holds both while the sheet is made and while it is
  // shown.
  const int age = std::exchange(rally.age_, Customer::AGE_END);

  const Shared<SubForm> sheet = CreateStyleSelect(rally);
  driver.Open(sheet);
  rally.age_ = age;

  EXPECT_FALSE(sheet->IsAlive());
  EXPECT_FALSE(driver.IsOnMap());  // the player is told why
}

TEST_F(RaceTest, TheEquipmentTabsAreReachedWithTheLeftSoftKey) {
  RallyData& rally = Tournament();
  Customer& kind = Entrant(rally, false);
  const Shared<SubForm> menu = CreateEquipList(rally, kind, Customer::EQUIP_STYLE);
  OpenMenu(menu);

  driver.Press(Keys::KEYID_SOFT1);
  driver.Press(Keys::KEYID_SOFT1);
  ASSERT_EQ(menu->value2_, Customer::EQUIP_HEAD);
  // The first entry takes the hat off, so a hat to choose needs at least two.
  ASSERT_GE(menu->scrollList_->list_.size(), 2u) << "a hat to put on";
  driver.Press(Keys::KEYID_RIGHT);  // from taking the hat off to the first hat
  const Ptr<Ski> hat = menu->scrollList_->GetSelectItem<Ski>();
  ASSERT_TRUE(hat);
  driver.Press(Keys::KEYID_SELECT);
  EXPECT_EQ(kind.GetEquip(kind.GetEquipType(Customer::EQUIP_HEAD)), hat);

  // From the head tab this is just enough presses to pass the last tab and come round to the
  // first.
  for (int press = 0; press < Customer::EQUIP_END - Customer::EQUIP_HEAD; press++) {
    driver.Press(Keys::KEYID_SOFT1);
  }
  EXPECT_EQ(menu->value2_, Customer::EQUIP_STYLE);  // round to the first tab
  EXPECT_TRUE(menu->IsAlive());
}

}  // namespace
}  // namespace game
