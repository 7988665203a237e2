// Visits to the hotel's facilities, with the real rooms and their markers.

#include "game/actors/resort_test_base.h"

#include "game/ids/people/clerk.h"
#include "game/ids/row_ids.h"

namespace game {
namespace {

using testing::Each;
using testing::IsNull;

// Sends guests into rooms of the hotel, lets them finish, and compares what they carry and look
// like with what the buildings recorded. Finish is the common engine: it steps the map, checks at
// each step that the guests can be drawn, and leaves them idle. CheckIn uses it to bring a guest
// through the lobby, and ExpectSoundVisit to fill and empty one facility, which is removed
// afterwards so that the next model finds the same hotel. Groups builds on this with guests who
// gather in a waiting place and leave together.
class Visits : public ResortTest {
 protected:
  using Party = Array<Shared<HumanCustomer>>;

  // A failed ASSERT returns from this function alone, so the caller has to ask HasFatalFailure
  // whether to stop.
  static void ExpectDrawable(HumanCustomer& guest) {
    const DrawInfo pose = guest.GetDrawInfo();
    ASSERT_LT(pose.frame, FrameCount(guest.GetResource(), pose.seb)) << "pose " << pose.seb;
    if (guest.IsRunning(SCR_VISIT_BUILD, slot::visit::PHASE, slot::visit::STAYING)) {
      // Only facilities with a nonzero moveType_ have their guests undress, and only during the
      // stay itself.
      ASSERT_EQ(guest.IsUndressed(), App().chipModelList_[guest.buildID_]->moveType_ != 0);
    }
  }

  // Lets guests finish their errands and keeps them standing, so that the result can be looked at.
  static testing::AssertionResult Finish(const Party& party) {
    constexpr int IDLE = 100000;
    // The wait goes in behind all the errands, so a queue that holds nothing else means they are
    // done. It is far longer than the step limit and cannot run out first.
    for (const Shared<HumanCustomer>& guest : party) guest->AddCommandWait(IDLE);
    const testing::AssertionResult result = StepUntil([&] {
      for (const Shared<HumanCustomer>& guest : party) ExpectDrawable(*guest);
      // A fatal failure ends the stepping as well. The result is then a success, but the failure
      // itself has already been recorded.
      return HasFatalFailure() || std::ranges::all_of(party, [](const auto& guest) {
               return guest->script_.Size() == 1 && guest->GetFirstScriptID() == SCR_WAIT;
             });
    });
    // Commands given later would otherwise stand in line behind the long wait.
    for (const Shared<HumanCustomer>& guest : party) guest->ClearScript();
    return result;
  }

  static Building& Existing(int type) { return *TheMap().GetRoomBuild(type)[0]; }

  static Shared<HumanCustomer> CheckIn(bool lodging) {
    Shared<HumanCustomer> guest = AddGuest();
    // Set ahead of the lobby command: a lodger ends up with a bedroom, a day guest with a locker.
    guest->lodging_ = lodging;
    guest->playSkiCount_ = 0;
    guest->AddCommandGoLobby(true);
    EXPECT_TRUE(Finish({guest}));
    return guest;
  }

  static void ExpectSoundVisit(const ChipModel& model, int dir) {
    SCOPED_TRACE(fmt::format("{} facing {}", model.name_, dir));
    const Shared<Building> building = PlaceInHotel(model, dir);
    ASSERT_TRUE(building);
    const int64_t cash = Cash();

    // One more than fits, so that somebody comes in from the queue.
    Party party;
    while (party.Length() <= building->visitHuman_.Length()) {
      party.push_back(AddGuest());
      if (!model.IsShopBuild()) party.back()->food_ = {0};
      party.back()->GoBuild(*building->parent_, -1, 0);
    }
    EXPECT_TRUE(Finish(party));

    // Counts the guest who had to queue too, so nobody is missed or entered twice.
    EXPECT_EQ(building->GetGuestNum(), party.Length());
    // The resort must gain exactly what the building took, with no other money moving in the
    // meantime.
    EXPECT_EQ(Cash() - cash, building->monthlyProfit_);
    EXPECT_TRUE(building->monthlyProfit_ > 0 || !model.IsShopBuild());
    EXPECT_THAT(building->visitHuman_, Each(IsNull()));
    for (const Shared<HumanCustomer>& guest : party) {
      EXPECT_TRUE(guest->Visible());
      EXPECT_FALSE(guest->IsUndressed() || guest->IsInWater());
    }

    // The guests go first, so the demolition has nobody to turn out.
    App().humans_[HUMAN_CUSTOMER].Clear();
    Demolish(*building);
  }
};

TEST_F(Visits, EveryLeisureFacilityServesAFullHouseAndLetsItGo) {
  for (const Shared<ChipModel>& model : App().chipModelList_) {
    if (!model || !model->IsInterestChip(false)) continue;
    // Required rooms and bedrooms are left out here; other tests visit several of these through
    // the lobby or the gate.
    if (model->IsRequiredRoomType() || model->IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_BEDROOM})) {
      continue;
    }
    ExpectSoundVisit(*model, 1);
    // A second facing is worth a visit only where the model can be turned.
    if (model->IsRotate()) ExpectSoundVisit(*model, 2);
  }
}

TEST_F(Visits, AMealIsCarriedToATableNearby) {
  const Shared<Building> kitchen =
      Place(*HotelModels(ChipModel::HOTEL_BUILD_TYPE_RESTAURANT)[1], {40, 56});
  // Three cells to the right of the kitchen's anchor, close enough to be chosen for the meal.
  const Shared<Building> table =
      Place(*HotelModels(ChipModel::HOTEL_BUILD_TYPE_TABLE)[1], {43, 56});
  const Shared<HumanCustomer> guest = AddGuest();
  guest->hungry_ = guest->water_ = 10;

  guest->GoBuild(*kitchen->parent_, -1, 0);
  ASSERT_TRUE(Finish({guest}));
  EXPECT_EQ(table->GetGuestNum(), 1);
  // Both values started at 10, so anything above 20 is a gain from food or drink.
  EXPECT_GT(guest->hungry_ + guest->water_, 20);
  // An empty list shows that the meal was eaten and is no longer carried.
  EXPECT_EQ(guest->food_, Array<int>());
}

TEST_F(Visits, AQueueIsServedInOrderOfArrival) {
  Building& gate = Existing(ChipModel::HOTEL_BUILD_TYPE_TICKET);
  Array<Shared<HumanCustomer>> guests;
  for (int place = 0; place < 4; ++place) {
    guests.push_back(AddGuest());
    // Waits of 1, 4, 7 and 10 fix the order of arrival.
    guests.back()->AddCommandWait(1 + 3 * place);
    guests.back()->GoBuild(*gate.parent_, -1, 0);
  }

  for (int place = 0; place < guests.Length(); ++place) {
    ASSERT_TRUE(StepUntil([&] { return guests[place]->ticket_; }));
    // When the guest at place 2 has its ticket, exactly three may have one. A higher count would
    // mean that somebody jumped the queue or that two were served in the same step.
    EXPECT_EQ(std::ranges::count_if(guests, [](auto guest) { return guest->ticket_; }), place + 1);
  }
  EXPECT_EQ(gate.monthlyProfit_, 4 * gate.GetVisitFee(-1));
}

TEST_F(Visits, ALodgerSleepsUntilSevenThenChecksOutWithItsBag) {
  Building& room = Existing(ChipModel::HOTEL_BUILD_TYPE_BEDROOM);
  const Shared<HumanCustomer> guest = CheckIn(true);
  // The guest no longer holds a bag, for it stays in the room until checkout.
  EXPECT_EQ(guest->bag_, -1);
  EXPECT_GT(room.monthlyProfit_, 0);

  SetClock(11, 5);
  guest->physical_ = 0;
  ASSERT_TRUE(StepUntil([&] { return guest->IsSleep(); }));
  // The clock is moved by hand from five to six, so the single step below sees the hour change.
  SetClock(11, 6);
  Step();
  // One hour of sleep gives back a quarter of the maximum, 50 out of 200 for instance. Equality
  // also requires that nothing was added before the hour struck.
  EXPECT_EQ(guest->physical_, guest->GetPhysicalMax() / 4);

  SetClock(11, 7);
  ASSERT_TRUE(StepUntil([&] { return !IsPresent(*guest); }));
  EXPECT_NE(guest->bag_, -1);
  EXPECT_THAT(room.visitHuman_, Each(IsNull()));
  EXPECT_THAT(room.bedRoomBag_, Each(-1));
}

TEST_F(Visits, ALodgerGivesUpOnAFullHotel) {
  Array<Shared<HumanCustomer>> lodgers;
  while (!Resort().BedRoomNoVacancy()) {
    lodgers.push_back(CheckIn(true));
    // Keeps each lodger in the hotel, so that no room falls free while the others check in.
    lodgers.back()->AddCommandWait(100000);
  }

  const Shared<HumanCustomer> late = AddGuest();
  late->lodging_ = true;
  late->AddCommandGoLobby(true);
  ASSERT_TRUE(StepUntil([&] { return !IsPresent(*late); }));
  // Exactly one, because all the lodgers before the late one found a room.
  EXPECT_EQ(Resort().count_[Player::COUNT_CONGESTION], 1);
}

TEST_F(Visits, ASecondTripToTheLockerKeepsTheStoredBag) {
  const Shared<HumanCustomer> guest = CheckIn(false);
  const int bag = guest->bag_;
  Building& lockers = *guest->GetLockerChip()->GetBuilding();
  for (int trip = 0; trip < 2; ++trip) {
    guest->GoLocker(*lockers.parent_, HumanCustomer::LOCKER_BAG_IN);
    ASSERT_TRUE(Finish({guest}));
    // The first trip stores the bag and the second finds it there; the slot must not be
    // overwritten by a guest with nothing to put in. For a day guest roomBedIndex_ is the index of
    // the locker.
    EXPECT_EQ(lockers.locker_[guest->roomBedIndex_].bag, bag);
  }

  guest->GoHome();
  ASSERT_TRUE(StepUntil([&] { return !IsPresent(*guest); }));
  EXPECT_EQ(guest->bag_, bag);
  // Nobody else uses the lockers in this test, so all of them must be free again.
  EXPECT_EQ(lockers.GetLockerEmptyNum(), lockers.locker_.Length());
}

TEST_F(Visits, AGuestWhoLeavesInGearWithItsBagInHandGivesUpItsLocker) {
  const Shared<HumanCustomer> guest = CheckIn(false);
  Building& lockers = *guest->GetLockerChip()->GetBuilding();
  guest->RentalEquip();
  // Dressed by hand, without the trip to the locker that would have put the bag away.
  guest->wearEquip_ = Lib::YES;

  guest->GoHome();
  ASSERT_TRUE(StepUntil([&] { return !IsPresent(*guest); }));
  EXPECT_FALSE(guest->IsWearingEquip());
  EXPECT_EQ(lockers.GetLockerEmptyNum(), lockers.locker_.Length());
}

TEST_F(Visits, ABatherSentHomeForgetsTheRestOfItsWalk) {
  const Shared<Building> bath = PlaceInHotel(*App().chipModelList_[FACILITY_POOL]);
  const Shared<HumanCustomer> guest = AddGuest();
  guest->GoBuild(*bath->parent_, -1, 0);
  ASSERT_TRUE(StepUntil([&] { return guest->IsUndressed(); }));
  // Makes sure that there are steps left to forget; otherwise the check after the demolition would
  // prove nothing.
  ASSERT_GT(guest->subScript_.Size(), 0);

  Demolish(*bath);
  // No step lies between the demolition and this check, so the demolition itself has to clear the
  // rest of the walk.
  EXPECT_EQ(guest->subScript_.Size(), 0);
  EXPECT_FALSE(guest->IsUndressed());
  EXPECT_TRUE(StepUntil([&] { return !IsPresent(*guest); }));
}

TEST_F(Visits, ALodgerWhoLosesItsRoomLeavesNoDoubleBehind) {
  const auto salon = std::ranges::find_if(
      App().chipModelList_, [](const auto& model) { return model && model->IsEste(); });
  for (const Ptr<ChipModel> model :
       {HotelModels(ChipModel::HOTEL_BUILD_TYPE_GYM)[0], Ptr<ChipModel>(*salon),
        HotelModels(ChipModel::HOTEL_BUILD_TYPE_TABLE)[1]}) {
    SCOPED_TRACE(model->name_);
    const Shared<Building> bedroom =
        PlaceInHotel(*HotelModels(ChipModel::HOTEL_BUILD_TYPE_BEDROOM)[0]);
    const Shared<Building> facility = PlaceInHotel(*model);
    const Shared<HumanCustomer> guest = AddGuest();
    // Makes the guest the holder of this bedroom without a check-in, while its actual visit goes
    // to another building.
    bedroom->visitHuman_[0] = guest;
    guest->food_ = {0};
    guest->GoBuild(*facility->parent_, -1, 0);
    // The facility shows the guest by its own figures while the guest itself is hidden, and those
    // figures are what could stay behind.
    ASSERT_TRUE(StepUntil([&] { return !guest->Visible(); }));
    Step();

    // The bedroom goes while the facility stands, so the guest has to be withdrawn from a building
    // that is not being removed.
    Demolish(*bedroom);
    for (const auto& machine : facility->running_) EXPECT_EQ(machine->modelID_, -1);
    for (const auto& bed : facility->esteBed_) EXPECT_EQ(bed->customerID_, -1);
    for (const auto& clerk : facility->clerks_) EXPECT_EQ(clerk->seb_, RESCLERK_SEB_IDLE);
    for (const auto& chair : facility->chairs_) EXPECT_FALSE(chair->human_ || chair->frame_ != 0);
    Demolish(*facility);
  }
}

class Groups : public Visits {
 protected:
  static Array<Shared<HumanCustomer>> Gather(bool equipped) {
    const Shared<Building> place =
        PlaceInHotel(*HotelModels(ChipModel::HOTEL_BUILD_TYPE_WAITING)[0]);
    Array<Shared<HumanCustomer>> group;
    // As many members as the place has room for, so the group is complete.
    for (int member = 0; member < place->visitHuman_.Length(); ++member) {
      group.push_back(AddGuest());
      group.back()->hikingCount_ = 1;
      if (equipped) group.back()->RentalEquip();
      group.back()->GoBuild(*place->parent_, -1, 0);
    }
    EXPECT_TRUE(StepUntil([&] { return place->GetGuestNum() == group.Length(); }));
    // All places are free before anybody arrives too, so this wait means something only after the
    // one above has seen the whole group come in.
    EXPECT_TRUE(StepUntil([&] { return place->GetVisitEmptyNum() == group.Length(); }));
    return group;
  }
};

TEST_F(Groups, EquippedGuestsRideUpTogether) {
  EXPECT_TRUE(StepUntilAllRun(Gather(true), SCR_SKI_TRICK));
}

TEST_F(Groups, HikersWalkToOneSpotAndComeBack) {
  // The hour and month are set before the group gathers, because it decides where to go when it
  // sets off.
  SetClock(7, 10);
  const Array<Shared<HumanCustomer>> group = Gather(false);
  for (const Shared<HumanCustomer>& member : group) {
    EXPECT_TRUE(member->GetHikingChip());
    // Compares the chips themselves, so all members must be bound for one and the same spot.
    EXPECT_EQ(member->GetHikingChip(), group[0]->GetHikingChip());
  }
  // The way there and back gets twice the usual limit of steps.
  EXPECT_TRUE(StepUntil([] { return Guests().empty(); }, 6000));
}

TEST_F(Groups, HikersWithNowhereToGoDecideAnew) {
  SetClock(7, 10);
  // Emptied before the group gathers, so that no destination can be found when it sets off.
  TheMap().developData_.clear();
  for (const Shared<HumanCustomer>& member : Gather(false)) {
    // A result of -1 means that the command is nowhere in the queue.
    EXPECT_EQ(member->SearchScript(SCR_LETS_HIKING), -1);
  }
  EXPECT_TRUE(StepUntil([] { return Guests().empty(); }));
}

}  // namespace
}  // namespace game
