// A well-equipped resort, left to run by itself in the real game.

#include <ctime>
#include <map>
#include <set>

#include "framework/base/streams.h"
#include "game/actors/resort_test_base.h"
#include "game/data/goods/ski.h"
#include "game/data/progress/advert.h"
#include "game/ids/row_ids.h"
#include "game/map/lifts/lift_set.h"
#include "game/screens/map/game_form.h"

namespace game {
namespace {

// Fills out the starting resort with Develop and lets the real game run through the driver, where
// guests arrive and choose for themselves. One test watches each step with a Census and regularly
// checks places, lockers and takings. Two others compare Snapshot bytes, once across saving and
// loading and once between games with equal or different seeds. The last keeps a crowd of constant
// size and measures the time of the map update alone.
constexpr int STEPS_PER_DAY = SECONDS_PER_MONTH / GameForm::SECONDS_PER_STEP;

// Watches every guest, for what it gets to do and for standing still too long.
class Census {
 public:
  // Has to be called once after each single step, because the time limits are compared for
  // equality with the step count.
  void Observe() {
    ++step_;
    sawBus = sawBus || !App().humans_[HUMAN_VEHICLE].empty();
    for (const HumanCustomer& guest : Guests()) {
      // Guests with a school_ are left out, both of the arrivals and of the search for anyone
      // stuck.
      if (!guest.school_) Observe(guest);
    }
  }

  // Tracks are never removed, so this counts every guest seen so far and not just those present.
  int Arrivals() const { return static_cast<int>(tracks_.size()); }

  std::set<int> opcodes;
  std::set<int> facilityTypes;
  std::set<std::string> stuck;
  bool sawBus = false;
  bool sawJump = false;
  bool sawSleep = false;

 private:
  // The longest wait is that of a lone pupil for its lesson.
  static constexpr int LONGEST_STAY = 4 * STEPS_PER_DAY;
  static constexpr int LONGEST_STANDSTILL = 2200;

  struct Track {
    int arrived = 0;
    int lastMoved = 0;
    Point position;
  };

  static bool IsWaitingForCompany(const HumanCustomer& guest) {
    return guest.visitBuildIndex_ != -1 && App().chipModelList_[guest.buildID_]->IsWaitingPlace();
  }

  void Observe(const HumanCustomer& guest) {
    opcodes.insert(guest.GetFirstScriptID());
    sawJump = sawJump || guest.GetJumpHeight() > 0;
    sawSleep = sawSleep || guest.IsSleep();
    if (guest.IsRunning(SCR_VISIT_BUILD, slot::visit::PHASE, slot::visit::STAYING)) {
      facilityTypes.insert(App().chipModelList_[guest.buildID_]->buildHotelType_);
    }

    // Inserts a track on first sight only; later calls find the old one, with its step of arrival
    // unchanged.
    Track& track = tracks_.try_emplace(guest.id_, Track{step_, step_, {}}).first->second;
    // Stores the new position and hands back the old one, so the comparison is between two
    // successive steps.
    const bool moved = std::exchange(track.position, guest.GetPosition()) != guest.GetPosition();
    // Sleeping and waiting for company are proper reasons to stand still, so they restart the
    // count as a move does.
    if (moved || guest.IsSleep() || IsWaitingForCompany(guest)) track.lastMoved = step_;
    // Equality reports a guest in the one step that reaches a limit, not again in each step after
    // it.
    if (step_ - track.arrived == LONGEST_STAY || step_ - track.lastMoved == LONGEST_STANDSTILL) {
      stuck.insert(fmt::format("{} at {},{} in {}", guest.id_, guest.GetCellLocation().x,
                               guest.GetCellLocation().y, guest.GetFirstScriptID()));
    }
  }

  int step_ = 0;
  std::map<int, Track> tracks_;
};

class Year : public ResortTest {
 protected:
  static void Develop() {
    for (const int type :
         {ChipModel::HOTEL_BUILD_TYPE_BEDROOM, ChipModel::HOTEL_BUILD_TYPE_RESTAURANT,
          ChipModel::HOTEL_BUILD_TYPE_LOCKER, ChipModel::HOTEL_BUILD_TYPE_GOODS,
          ChipModel::HOTEL_BUILD_TYPE_HOTSPRING, ChipModel::HOTEL_BUILD_TYPE_TABLE}) {
      ASSERT_TRUE(PlaceInHotel(*HotelModels(type)[1])) << type;
    }
    for (const int type : {ChipModel::HOTEL_BUILD_TYPE_ATM, ChipModel::HOTEL_BUILD_TYPE_SCHOOL,
                           ChipModel::HOTEL_BUILD_TYPE_WAITING}) {
      ASSERT_TRUE(PlaceInHotel(*HotelModels(type)[0])) << type;
    }
    Place(*App().chipModelList_[FACILITY_KICKER], {32, 38}, 1);
    Place(PisteModel(ChipModel::PISTE_BUILD_TYPE_POKO), {35, 35});

    constexpr int QUAD_CHAIR = 2;
    TheMap().liftSet_[0]->modelID_ = QUAD_CHAIR;
    TheMap().liftSet_[0]->UpdateLiftRoot();

    // With every kind of guest found and the fans raised to the advert's maximum, visitors come in
    // numbers from the start.
    for (const Shared<Customer>& kind : App().customerList_) kind->SetFound();
    for (Array<int>& age : Resort().fan_) age.Fill(App().advertList_[1]->effectMax_);
  }

  // Whoever holds a slot is still here and knows it, and each taken locker has one owner.
  static void ExpectNothingLeftHeld() {
    for (const Shared<Building>& building : TheMap().hotelBuild_) {
      // A guest without such a chip has a null pointer here, which counts as not being in the
      // building.
      const auto isThere = [&](Ptr<MapChip> chip) { return chip && chip->building_ == building; };
      for (const Shared<HumanCustomer>& holder : building->visitHuman_) {
        if (!holder) continue;
        EXPECT_TRUE(IsPresent(*holder)) << building->GetModel()->name_;
        // A place can be held for the current visit or as the guest's base, as with a lodger's
        // bed, so either link will do.
        EXPECT_TRUE(isThere(holder->GetVisitBuildChip()) || isThere(holder->GetBaseChip()));
      }
      const auto owners = std::ranges::count_if(
          Guests(), [&](const HumanCustomer& guest) { return isThere(guest.GetLockerChip()); });
      // With eight lockers and five empty there must be three owners. Fewer would mean a locker
      // that was never given back, more that two guests share one.
      EXPECT_EQ(building->locker_.Length() - building->GetLockerEmptyNum(), owners);
    }
  }

  static int64_t TillsOfTheMonth() {
    int64_t takings = 0;
    for (const Shared<Building>& building : TheMap().buildAll_) takings += building->monthlyProfit_;
    return takings;
  }

  // The order of resort, actors and tables is fixed, so two equal states give equal bytes.
  static Bytes Snapshot() {
    ByteArrayOutputStream out;
    Resort().Save(out);
    for (const auto& actors : App().humans_) {
      for (const Shared<HumanBase>& actor : actors) actor->Save(out);
    }
    for (const AppData::SavedTable& table : App().GetDataList()) {
      for (const Ptr<BaseData> row : table.rows) {
        if (row) row->Save(out);
      }
    }
    return out.ToByteArray();
  }

  Bytes PlayFromSeed(int seed) {
    driver.Reset();
    driver.StartNewGame(seed);
    // This count outlives a game; only a sponsor's contract resets it.
    for (const Shared<Ski>& item : App().skiList_) {
      if (item) item->rentCount_ = 0;
    }
    // Built anew for each game, after the reset and the seed, so that the seed is the only
    // difference between two calls.
    Develop();
    driver.Play(STEPS_PER_DAY);
    return Snapshot();
  }
};

TEST_F(Year, GuestsDoEverythingAndNobodyGetsStuck) {
  Develop();
  Census census;
  // Stops at the first failure, since later steps would mostly repeat it.
  for (int step = 0; step < 12 * STEPS_PER_DAY && !HasFailure(); ++step) {
    driver.Play(1);
    census.Observe();
    // Going through all the buildings is slow, so it is done only in every 200th step.
    if (step % 200 != 0) continue;

    ExpectNothingLeftHeld();
    const auto& guestBooks = Resort().moneyTable_[Player::MONEY_TYPE_GUEST];
    EXPECT_EQ(guestBooks[Player::MONEY_MONTH][Player::MONEY_INCOME], TillsOfTheMonth());
  }

  EXPECT_THAT(census.stuck, testing::IsEmpty());
  EXPECT_GT(census.Arrivals(), 100);
  // Most of those who came must have left again, or the resort would be filling up with guests who
  // cannot get out.
  EXPECT_LT(Guests().size(), census.Arrivals() / 3);
  EXPECT_TRUE(census.sawBus && census.sawJump && census.sawSleep);
  EXPECT_THAT(census.opcodes,
              testing::IsSupersetOf<int>({SCR_VISIT_BUILD_QUEUE, SCR_LIFTS_QUEUE, SCR_SKI_TRICK,
                                          SCR_GET_EXP, SCR_ADD_INTEREST, SCR_LETS_HIKING}));
  EXPECT_THAT(census.facilityTypes,
              testing::IsSupersetOf<int>(
                  {ChipModel::HOTEL_BUILD_TYPE_LOBBY, ChipModel::HOTEL_BUILD_TYPE_TICKET,
                   ChipModel::HOTEL_BUILD_TYPE_RENTAL, ChipModel::HOTEL_BUILD_TYPE_LOCKER,
                   ChipModel::HOTEL_BUILD_TYPE_RESTAURANT, ChipModel::HOTEL_BUILD_TYPE_GOODS}));
}

TEST_F(Year, ALoadedGameSavesTheSameBytesAndPlaysOn) {
  Develop();
  for (int round = 0; round < 8; ++round) {
    // A fifth of STEPS_PER_DAY at a time, so the eight saves fall at different moments of the
    // guests' visits.
    driver.Play(STEPS_PER_DAY / 5);
    const Bytes saved = Snapshot();
    App().SaveGame();
    driver.GoToTitle();

    App().LoadGame(0, false);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole saves.
    EXPECT_TRUE(Snapshot() == saved) << "round " << round;
    driver.ContinueGame();
    // The links between guests and buildings must hold again after loading, which equal bytes
    // alone do not show.
    ExpectNothingLeftHeld();
  }
}

TEST_F(Year, TheSameSeedGivesTheSameGame) {
  const Bytes first = PlayFromSeed(5);
  EXPECT_TRUE(PlayFromSeed(5) == first);
  // Shows that the comparison can fail at all, and that the seed really matters.
  EXPECT_FALSE(PlayFromSeed(6) == first);
}

// Half of the crowd skis and half storms the hotel, so both kinds of queue are at their longest.
TEST_F(Year, ALogicStepWithFiveHundredGuestsTakesAMillisecondAtMost) {
  constexpr int CROWD = 500;
  constexpr int STEPS = 1500;
  Develop();

  std::clock_t spent = 0;
  for (int step = 0; step < STEPS; ++step) {
    // Guests leave during the run, so the crowd is topped up before each step that is timed.
    while (Guests().size() < CROWD) {
      // Each addition changes the parity, so skiers and hotel guests are added in turn.
      if (Guests().size() % 2 == 0) {
        AddSkier({36 + Lib::Random(6), 45})->GoLifts(-1);
      } else {
        AddGuest(HALL, Lib::Random(App().customerList_.Length()))->AddCommandGoLobby(true);
      }
    }
    driver.CloseWindows();
    // Adding guests and closing windows stay outside the measured stretch. This clock counts
    // processor time, so waiting for other programs hardly matters.
    const std::clock_t start = std::clock();
    driver.Map()._update(1);
    spent += std::clock() - start;
  }

  // The conversion to double comes before the divisions, which would otherwise drop fractions. At
  // 1,000,000 ticks a second, 1,200,000 ticks are 1200 ms, or 0.8 ms for each of the 1500 steps.
  const double milliseconds = 1000.0 * static_cast<double>(spent) / CLOCKS_PER_SEC / STEPS;
  RecordProperty("milliseconds_per_step", std::to_string(milliseconds));
  std::printf("%.3f ms per step\n", milliseconds);
#ifndef __NO_INLINE__  // the limit is for optimised builds
  EXPECT_LE(milliseconds, 1.0);
#endif
}

}  // namespace
}  // namespace game
