// Needs, rewards and the decisions that follow from them.

#include "game/actors/resort_test_base.h"
#include "game/data/goods/ski.h"

namespace game {
namespace {

using Needs = ResortTest;

TEST_F(Needs, TiredGuestsBurnFoodAndDrinkUntilNoneIsLeft) {
  HumanCustomer& guest = *AddGuest();
  const int full = guest.GetPhysicalMax();
  // Food and drink start at 100 each. Losing a hundredth of the strength is too little to touch
  // them.
  guest.SubPhysical(full / 100);
  EXPECT_EQ(guest.hungry_ + guest.water_, 200);

  guest.physical_ = full / 2;
  // Taking away nothing still lets the guest recover: at half strength, 5 points of food and drink
  // turn into a twentieth of the maximum.
  guest.SubPhysical(0);
  EXPECT_EQ(guest.hungry_ + guest.water_, 195);
  EXPECT_EQ(guest.physical_, full / 2 + full / 20);

  guest.hungry_ = guest.water_ = 0;
  guest.SubPhysical(full);
  EXPECT_TRUE(guest.IsPhysicalZero());
}

TEST_F(Needs, StandingGuestsGetHalfAsMuchFromAMeal) {
  for (const auto& [seated, gain] : {std::pair{true, 10}, {false, 5}}) {
    HumanCustomer& guest = *AddGuest();
    guest.physical_ = guest.hungry_ = guest.water_ = 0;
    guest.Heal(FixedArray{10, 10, 10, 10}, seated);
    // The gain in strength is a percentage of the guest's maximum, while the other three gain
    // plain points.
    EXPECT_EQ(guest.physical_, guest.GetPhysicalMax() * gain / 100);
    EXPECT_THAT((std::array{guest.hungry_, guest.water_, guest.throbbing_}), testing::Each(gain));
  }
}

TEST_F(Needs, InterestArrivesInFullOverThirtySteps) {
  HumanCustomer& guest = *AddGuest();
  Customer& kind = *guest.GetModel();
  const int before = kind.interest_;
  guest.AddCommandWait(100);
  // 37 does not divide evenly by 30. Equal whole shares of 1 would bring only 30, so the remainder
  // must arrive as well. The command goes ahead of the long wait, which is at the head again
  // afterwards.
  guest.InsertCommandAddInterest(-1, 37);

  Step(11);
  EXPECT_EQ(kind.interest_, before);
  Step(21);
  EXPECT_EQ(kind.interest_, before + 37);
  EXPECT_EQ(guest.GetFirstScriptID(), SCR_WAIT);
}

TEST_F(Needs, AFullSparkleMeterEarnsAResearchPoint) {
  HumanCustomer& guest = *AddGuest();
  const int points = Resort().GetResearchPoint();
  guest.GetModel()->tivra_ = guest.GetModel()->GetTivraMax() - 1;
  guest.AddTivra(1);
  EXPECT_EQ(Resort().GetResearchPoint(), points + 1);
  EXPECT_EQ(guest.GetModel()->tivra_, 0);
}

TEST_F(Needs, NothingIsRentedWithoutSomethingToWear) {
  // Only clothing is made unavailable. Other gear can still be had, and yet the guest must not
  // rent it alone.
  for (const Shared<Ski>& item : App().skiList_) {
    if (item && item->type_ == Ski::TYPE_WEAR) item->find_ = Lib::NO;
  }
  HumanCustomer& guest = *AddGuest();
  EXPECT_EQ(guest.RentalEquip(), -1);
  EXPECT_FALSE(guest.IsEquipRental());
}

TEST_F(Needs, AGuestWhoNeverCarriesMuchLeavesTheCashMachineAlone) {
  const Shared<Building> machine = PlaceInHotel(*HotelModels(ChipModel::HOTEL_BUILD_TYPE_ATM)[0]);
  Customer& kind = *App().customerList_[STUDENT];
  // The kind of guest is shared by the whole game. Its old amount is captured before the next line
  // changes it and comes back even if an assertion ends the test early.
  const ScopeExit restore([&kind, money = kind.defMoney_] { kind.defMoney_ = money; });
  kind.defMoney_ = 900;

  const Shared<HumanCustomer> guest = AddGuest();
  guest->money_ = 100;
  // The guest's money goes from 100 up to the 900 of his kind. After that he must go on and leave
  // the resort, not stay with the machine until the step limit.
  ASSERT_TRUE(StepUntil([&] { return guest->money_ == 900; }));
  EXPECT_TRUE(StepUntil([&] { return !IsPresent(*guest); }));
}

}  // namespace
}  // namespace game
