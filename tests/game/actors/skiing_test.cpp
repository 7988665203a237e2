// Lifts, runs and lessons on the starting mountain.

#include "game/actors/resort_test_base.h"
#include "game/data/goods/ski.h"
#include "game/ids/row_ids.h"
#include "game/map/lifts/lift_car.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/lifts/lift_set.h"

namespace game {
namespace {

// Puts skiers at the foot of the lift or straight onto the piste, steps the map until they reach
// an expected state, and checks what the ride or run did to them. A run counts as over once state_
// is back at STATE_NORMAL. Where a single run may not show an effect, SomebodyWill sends one skier
// after another. Lessons adds a school with a full class and follows its instructor up the lift
// and back.
class Skiing : public ResortTest {
 protected:
  static constexpr Point FOOT_OF_THE_HILL{38, 46};
  static constexpr Point TOP_OF_THE_HILL{28, 31};
  // The anchor of a block in the middle of the piste.
  static constexpr Point MIDDLE_BLOCK{32, 38};

  static Shared<HumanCustomer> StartRun(Point cell, int gear = Ski::TYPE_SKI) {
    Shared<HumanCustomer> skier = AddSkier(cell, gear);
    // The state is set by hand because no lift ride comes before this run.
    skier->ChangeState(HumanCustomer::STATE_PLAY_SKI);
    skier->AddCommandSkiStart(0);
    return skier;
  }

  // Sends skiers down from a cell, one after another, until one of them does something.
  static bool SomebodyWill(Point from, int gear, const std::function<bool(HumanCustomer&)>& does) {
    bool seen = false;
    for (int attempt = 0; attempt < 30 && !seen; ++attempt) {
      const Shared<HumanCustomer> skier = StartRun(from, gear);
      EXPECT_TRUE(StepUntil([&] {
        // The predicate stands to the left of the || so that it is called at each check, even
        // after a hit. It may act on the skier as well as look at it, as the one in the tent test
        // does.
        seen = does(*skier) || seen;
        return skier->state_ == HumanCustomer::STATE_NORMAL;
      }));
      // The run is played to its end before the list is emptied, so each attempt has the piste to
      // itself.
      App().humans_[HUMAN_CUSTOMER].Clear();
    }
    return seen;
  }

  // A running total for the whole resort, not for one skier, so a test with several runs has to
  // expect the sum.
  static int Falls() { return Resort().count_[Player::COUNT_FALL_DOWN]; }
};

TEST_F(Skiing, EveryStyleRidesUpSkisDownAndLearnsFromIt) {
  for (const int gear : {Ski::TYPE_SKI, Ski::TYPE_BORD, Ski::TYPE_SLED}) {
    SCOPED_TRACE(gear);
    const Shared<HumanCustomer> skier = AddSkier(FOOT_OF_THE_HILL, gear);
    const LvupObject& skill = skier->GetModel()->lvo_[Ski::PARAM_SKILL];
    // The reference above follows later gains, so the starting amount is copied here to compare
    // with.
    const int64_t experience = skill.exp_;

    skier->GoLifts(-1);
    ASSERT_TRUE(StepUntil([&] { return skier->liftState_ == HumanCustomer::LIFT_STATE_RIDE; }));
    ASSERT_TRUE(StepUntil([&] { return skier->GetFirstScriptID() == SCR_SKI_TRICK; }));
    // Taken when the descent begins. Since y grows downhill, the end of the run must have the
    // larger value.
    const float top = skier->y_;
    ASSERT_TRUE(StepUntil([&] { return skier->state_ == HumanCustomer::STATE_NORMAL; }));

    EXPECT_GT(skier->y_ - top, 150);
    EXPECT_GT(skill.exp_, experience);
    EXPECT_TRUE(StepUntil([&] { return !skier->IsWearingEquip(); }));
  }
}

TEST_F(Skiing, ALiftQueueBoardsInOrderAndNobodyIsLeft) {
  Array<Shared<HumanCustomer>> skiers;
  for (int place = 0; place < 8; ++place) {
    skiers.push_back(AddSkier(FOOT_OF_THE_HILL));
    // Waits of 1, 11, 21 and so on up to 71 send the skiers to the queue in a known order.
    skiers.back()->AddCommandWait(1 + 10 * place);
    skiers.back()->GoLifts(-1);
  }
  // By now skier 5 has somebody ahead of it and two more set to come after it, so its leaving
  // tests a gap inside the queue and not just at its end.
  ASSERT_TRUE(StepUntil([&] { return skiers[5]->liftQueueIndex_ >= 1; }));
  skiers[5]->ForceGoHome(HumanCustomer::GO_HOME_TYPE_NORMAL);
  skiers.erase(skiers.begin() + 5);

  for (const Shared<HumanCustomer>& skier : skiers) {
    // The skiers are awaited in order of arrival. One who overtook the skier being watched could
    // be off the lift again before its own turn to be checked, and that wait would then run out.
    EXPECT_TRUE(StepUntil([&] { return skier->liftState_ == HumanCustomer::LIFT_STATE_RIDE; }));
  }
}

TEST_F(Skiing, EveryKindOfLiftFillsACarAndUnloadsItAtTheTop) {
  LiftSet& line = *TheMap().liftSet_[0];
  for (const Shared<LiftModel>& model : App().liftModelList_) {
    SCOPED_TRACE(model->name_);
    line.modelID_ = model->id_;
    // Follows the change of model id before anybody queues, so that the line is up to date with
    // its new model when the skiers arrive.
    line.UpdateLiftRoot();

    Array<Shared<HumanCustomer>> skiers;
    // Two full cars and one skier over: a model that carries four gets nine. The remainder cycles
    // the gear through 0, 1 and 2, so the cars carry a mixture.
    while (skiers.Length() < 2 * model->carryNum_ + 1) {
      skiers.push_back(AddSkier(FOOT_OF_THE_HILL, skiers.Length() % 3));
      skiers.back()->GoLifts(-1);
    }
    int fullest = 0;
    EXPECT_TRUE(StepUntil([&] {
      // Looked at in every step, because a car is full only for part of its trip.
      for (const auto& car : line.lift_) fullest = std::max(fullest, car->humans_.Length());
      // A skier who has started down was unloaded properly and leaves the list; the wait ends when
      // nobody is left on it.
      std::erase_if(skiers, [](auto skier) { return skier->GetFirstScriptID() == SCR_SKI_TRICK; });
      return skiers.empty();
    }));
    // Equality demands both that some car was filled and that none was overfilled.
    EXPECT_EQ(fullest, model->carryNum_);
    App().humans_[HUMAN_CUSTOMER].Clear();
  }
}

TEST_F(Skiing, ALiftQueueGrowsUpAndLeftFromTheStation) {
  HumanCustomer& skier = *AddSkier(FOOT_OF_THE_HILL);
  skier.GoLifts(-1);
  const Point head = TheMap().liftSet_[0]->GetParent()->GetCellCenter();
  EXPECT_EQ(skier.GetLiftsQueuePosition(0), head);
  // Three places back is 24 to the left and 12 up, or 8 and 4 for each place when they are evenly
  // spaced.
  EXPECT_EQ(skier.GetLiftsQueuePosition(3), (head - Point{24, 12}));
}

TEST_F(Skiing, RampsOfEveryDirectionThrowEveryStyleIntoTheAir) {
  for (const int model : {FACILITY_KICKER, FACILITY_BIG_AIR}) {
    for (const int dir : {1, 2, 3}) {
      SCOPED_TRACE(fmt::format("model {} facing {}", model, dir));
      const Shared<Building> ramp = Place(*App().chipModelList_[model], MIDDLE_BLOCK, dir);
      const Point above = TrickNode::DIRS[3 - dir];
      // The start lies three cells back along the vector and one more cell back on both axes. With
      // a vector of (0, 1) it would be (32 - 1, 38 - 4), which is (31, 34).
      const Point start = MIDDLE_BLOCK - Point{1 + 3 * above.x, 1 + 3 * above.y};

      for (const int gear : {Ski::TYPE_SKI, Ski::TYPE_BORD, Ski::TYPE_SLED}) {
        EXPECT_TRUE(SomebodyWill(start, gear,
                                 [](HumanCustomer& skier) { return skier.GetJumpHeight() > 0; }));
      }
      // The next ramp goes on the same block, so this one has to make room.
      Demolish(*ramp);
    }
  }
}

TEST_F(Skiing, MogulsRaiseTheMultiplierWithoutAFall) {
  Place(PisteModel(ChipModel::PISTE_BUILD_TYPE_POKO), MIDDLE_BLOCK);
  EXPECT_TRUE(SomebodyWill(MIDDLE_BLOCK - Point{4, 4}, Ski::TYPE_SKI, [](HumanCustomer& skier) {
    // The run slots have their meaning only in this command, so the head of the queue is checked
    // before they are read.
    if (skier.GetFirstScriptID() != SCR_SKI_TRICK) return false;
    const Command& run = *skier.GetFirstScript();
    // The index equals the number of points once the last of them is behind the skier, so a run
    // that merely touches the moguls does not count.
    const bool through = run[slot::run::FEATURE_POINT] == ChipModel::pokoPoint.Length();
    return through && run[slot::run::FALLS] == 0 && run[slot::run::EXP_MUL] > 150;
  }));
}

TEST_F(Skiing, AnExhaustedGuestFallsGetsUpAndFinishes) {
  const Shared<HumanCustomer> skier = StartRun(TOP_OF_THE_HILL);
  // With all three at zero before the first step, the fall does not depend on how much the run
  // tires the guest.
  skier->physical_ = skier->hungry_ = skier->water_ = 0;
  ASSERT_TRUE(StepUntil([&] { return skier->IsFallDown(); }));
  ASSERT_TRUE(StepUntil([&] { return !skier->IsFallDown(); }));
  // Strength began at zero, so this much must have come back by the time the guest stood up.
  EXPECT_GT(skier->GetPhysicalRatio(), 50);
  EXPECT_TRUE(StepUntil([&] { return skier->state_ == HumanCustomer::STATE_NORMAL; }));
  // Further falls on the way down are allowed.
  EXPECT_GE(Falls(), 1);
}

TEST_F(Skiing, ANetTripsWhoeverCrossesItAndTheRunGoesOn) {
  const ChipModel& model = PisteModel(ChipModel::PISTE_BUILD_TYPE_NET);
  const Shared<Building> net = Place(model, MIDDLE_BLOCK);
  for (int facing = 0; facing < ChipModel::netHitInfo.Length(); ++facing) {
    SCOPED_TRACE(facing);
    net->exDir_ = facing;
    const Array<Point>& posts = ChipModel::netHitInfo[facing];
    const Point sum = posts[0] + posts[1];
    // Half the sum of the two posts is the point midway between them, relative to the building.
    // Posts at (0, 0) and (32, 16) would give (16, 8).
    const Point middle{net->x_ + sum.x / 2, net->y_ + sum.y / 2};
    // Posts with the same x form an upright line, which has to be crossed sideways; any other net
    // is crossed straight down.
    const Point across = posts[0].x == posts[1].x ? Point{16, 4} : Point{0, 16};

    const Shared<HumanCustomer> skier = StartRun(TOP_OF_THE_HILL);
    skier->SetPosition(middle - across, Lib::DIR_DOWN);
    // The first target lies as far beyond the net as the start lies before it, so that leg cuts
    // through the middle. The second, 40 further down, leaves some run to go on with after the
    // fall.
    for (const Point target : {middle + across, middle + across + Point{0, 40}}) {
      skier->skiNode_->push_back({.x_ = target.x, .y_ = target.y});
    }
    ASSERT_TRUE(StepUntil([&] { return skier->state_ == HumanCustomer::STATE_NORMAL; }));
    // The count carries over from one facing to the next, so exactly one fall is expected from
    // each.
    EXPECT_EQ(Falls(), facing + 1);
  }
}

TEST_F(Skiing, AHungryGuestRestsAtATentAndSkisOn) {
  Place(PisteModel(ChipModel::PISTE_BUILD_TYPE_BREAK), {35, 35});
  // Kept outside the predicate because the rest and the skiing after it are seen in different
  // steps.
  bool rested = false;
  EXPECT_TRUE(SomebodyWill(TOP_OF_THE_HILL, Ski::TYPE_SKI, [&](HumanCustomer& skier) {
    // Set at the start of each run, so a later value above 90 can only be reached by a gain on the
    // way.
    if (skier.GetFirstScriptID() == SCR_SKI_START) skier.hungry_ = 40;
    rested = rested || skier.GetFirstScriptID() == SCR_BREAK;
    return rested && skier.GetFirstScriptID() == SCR_SKI_TRICK && skier.hungry_ > 90;
  }));
}

TEST_F(Skiing, BrakingTakesSpeedAndStrength) {
  HumanCustomer& skier = *AddSkier(FOOT_OF_THE_HILL);
  // From -100 to -199 the share kept is (199 + marker) / 100. At -150 that is 0.49: a speed of 4
  // drops to 1.96 and the call returns about 2040.
  for (const auto& [marker, kept] :
       {std::pair{-1, 1.0F}, {-100, 0.99F}, {-150, 0.49F}, {-199, 0.0F}}) {
    // Brake changes the speed, so each marker starts again from 4.
    skier.skiSpeed_ = 4;
    EXPECT_NEAR(skier.Brake(marker, 1, 1), 4000 * (1 - kept), 1);
    EXPECT_FLOAT_EQ(skier.skiSpeed_, 4 * kept);
  }
}

TEST_F(Skiing, HugeExperienceDoesNotWrapRound) {
  const Shared<HumanCustomer> skier = StartRun(TOP_OF_THE_HILL);
  // Lets the run command reach the head of the queue, since the slots written below belong to it.
  Step(2);
  Command& run = *skier->GetFirstScript();
  // Multiplied by the 1000 below this is 3,000,000,000, more than the 2,147,483,647 that a signed
  // 32-bit int can hold.
  run[slot::run::CHARM_EXP] = 3'000'000;
  run[slot::run::EXP_MUL] = 1000;

  ASSERT_TRUE(StepUntil(
      [&] { return skier->IsRunning(SCR_GET_EXP, slot::experience::PARAM, Ski::PARAM_CHARM); }));
  EXPECT_GE((*skier->GetFirstScript())[slot::experience::AMOUNT], 30'000);
}

class Lessons : public Skiing {
 protected:
  void SetUp() override {
    Skiing::SetUp();
    school_ = PlaceInHotel(*HotelModels(ChipModel::HOTEL_BUILD_TYPE_SCHOOL).back());
    instructor_ = school_->instructor_;
    // One pupil for each place, so that the class is complete.
    for (int place = 0; place < school_->visitHuman_.Length(); ++place) {
      pupils_.push_back(AddSkier(HALL));
      // AddSkier dresses its guest for the piste, but a pupil starts out in the hotel without its
      // gear on.
      pupils_.back()->wearEquip_ = Lib::NO;
      pupils_.back()->GoBuild(*school_->parent_, -1, 0);
    }
  }

  Shared<Building> school_;
  Shared<HumanCustomer> instructor_;
  Array<Shared<HumanCustomer>> pupils_;
};

TEST_F(Lessons, AClassSkisBehindItsInstructorWhoThenReturns) {
  ASSERT_TRUE(StepUntil([&] { return instructor_->GetFirstScriptID() == SCR_SKI_TRICK; }));
  ASSERT_TRUE(StepUntilAllRun(pupils_, SCR_SKI_TRICK));
  for (const Shared<HumanCustomer>& pupil : pupils_) {
    // With one top speed for all, the pupils can keep up with the instructor.
    EXPECT_EQ(pupil->GetSpeedMax(), instructor_->GetSpeedMax());
  }

  ASSERT_TRUE(StepUntil([&] { return instructor_->GetFirstScriptID() == SCR_INSTRUCTOR_WAIT; }));
  EXPECT_EQ(instructor_->GetUnderChip()->GetBuilding(), school_.get());
  // The places are given back once the lesson is over, so the next class finds them free.
  EXPECT_THAT(school_->visitHuman_, testing::Each(testing::IsNull()));
}

TEST_F(Lessons, RemovingTheSchoolTakesItsInstructorOffTheLift) {
  // A speed other than zero shows that the instructor is on the lift at this moment.
  ASSERT_TRUE(StepUntil([&] { return instructor_->liftRideSpeed_; }));
  Demolish(*school_);
  for (const Shared<LiftCar>& car : TheMap().liftSet_[0]->lift_) EXPECT_TRUE(car->humans_.empty());

  // A newcomer who gets up and starts down proves that the lift still works after losing its
  // rider.
  const Shared<HumanCustomer> skier = AddSkier(FOOT_OF_THE_HILL);
  skier->GoLifts(-1);
  EXPECT_TRUE(StepUntil([&] { return skier->GetFirstScriptID() == SCR_SKI_TRICK; }));
}

}  // namespace
}  // namespace game
