// The command queue, the common commands and the bus.

#include "game/actors/resort_test_base.h"
#include "game/actors/vehicle.h"

namespace game {
namespace {

using testing::ElementsAre;
using Commands = ResortTest;

// Lists the queue from its head, the command that runs next.
Array<int> Opcodes(const HumanBase& actor) {
  Array<int> opcodes;
  for (const Shared<Command>& command : actor.script_) opcodes.push_back((*command)[slot::OPCODE]);
  return opcodes;
}

TEST_F(Commands, AHandlersCommandsRunBeforeTheOlderOnes) {
  HumanCustomer& guest = *AddGuest();
  guest.AddCommandWait(5);
  guest.AddCommandRemove();

  // From here on new commands no longer go to the end. They are put behind the head, which counts
  // as running, and keep their own order, so ROTATE and HIDE land between WAIT and REMOVE.
  guest.StartScript();
  guest.AddCommandRotate(1);
  guest.AddCommandHide(0);
  EXPECT_THAT(Opcodes(guest), ElementsAre(SCR_WAIT, SCR_ROTATE, SCR_HIDE, SCR_REMOVE));

  // Clearing must also move the place for new commands back to the front. The old place, behind
  // WAIT, ROTATE and HIDE, would lie outside the emptied queue.
  guest.ClearScript();
  guest.AddCommandHide(0);
  guest.AddCommandRotate(1);
  guest.EndScript();
  EXPECT_THAT(Opcodes(guest), ElementsAre(SCR_HIDE, SCR_ROTATE));
}

TEST_F(Commands, FinishedCommandsLetTheNextRunInTheSameStep) {
  HumanCustomer& guest = *AddGuest();
  guest.dir_ = 0;
  // The first two commands end within step 1 and the turn begins in it, so the guest faces 1 at
  // once. The turn from 0 to 2 passes through 1 and arrives in step 3.
  guest.AddCommandFukidashi(5, 20);
  guest.AddCommandWait(1);
  guest.AddCommandRotate(2);
  guest.AddCommandWait(100);

  Array<int> facings;
  for (int step = 0; step < 3; ++step) {
    Step();
    facings.push_back(guest.dir_);
  }
  EXPECT_EQ(guest.fukidashiNo_, 5);
  EXPECT_THAT(facings, ElementsAre(1, 1, 2)) << "a half turn shows a side first";
}

TEST_F(Commands, AnLShapedMoveStartsAlongTheFacing) {
  // The goal lies two cells away on both axes. Facing 3 takes the x axis first and turns at (2,
  // 0), facing 0 takes the y axis first and turns at (0, 2).
  for (const auto& [facing, corner] : {std::pair{3, HALL + Point{2, 0}}, {0, HALL + Point{0, 2}}}) {
    HumanCustomer& guest = *AddGuest();
    guest.dir_ = facing;
    guest.AddCommandMoveStep(TheMap().GetCellCenter(HALL.x + 2, HALL.y + 2));
    guest.Script(0);

    const Command& firstLeg = *guest.GetFirstScript();
    EXPECT_EQ(TheMap().GetCellLocation(firstLeg[slot::move::X], firstLeg[slot::move::Y]), corner);
  }
}

TEST_F(Commands, TheDrawnPositionTrailsSmallStepsAndFollowsJumps) {
  HumanCustomer& guest = *AddGuest();
  // A step of 10 is drawn halfway, at 105, while one of 14 counts as a jump and is drawn where the
  // guest really is.
  for (const auto& [step, drawn] : {std::pair{10.0F, 105}, {14.0F, 114}}) {
    guest.SetPosition(100, 100, 0);
    guest.x_ += step;
    guest.RecordPosition();
    EXPECT_EQ(guest.drawX_, drawn);
  }
}

TEST_F(Commands, AFailingCommandIsReportedAndStaysAtTheHead) {
  HumanCustomer& guest = *AddGuest();
  guest.AddCommand({SCR_GO_BUILD, 7});

  EXPECT_THROW(guest.Script(0), IndexOutOfRangeException);
  EXPECT_EQ(guest.errStr_, "state=0 : script err : game.HumanCustomer : 116,7");
  EXPECT_EQ(guest.GetFirstScriptID(), SCR_GO_BUILD);
  // No insertion is left open after the exception, so later commands go to the end of the queue
  // again.
  EXPECT_EQ(guest.insertScriptIndex_, -1);
}

TEST_F(Commands, TheBusSetsItsPassengersDownOneByOneAndDrivesOff) {
  const auto bus = MakeShared<Vehicle>(Lib::DIR_RIGHT);
  const Point start = TheMap().GetBusPos(Lib::DIR_RIGHT, true);
  bus->SetPosition(TheMap().GetCellCenter(start.x, start.y), Lib::DIR_RIGHT);
  bus->SetMap(&TheMap());
  bus->passenger_ = {{7, STUDENT}, {7, SCHOOLBOY}};
  App().humans_[HUMAN_VEHICLE].Add(bus);

  const auto& arrivals = Resort().customerReserve_;
  ASSERT_TRUE(StepUntil([&] { return arrivals.size() == 1; }));
  // The second passenger gets off exactly six steps after the first: five pass without anyone, and
  // the next one brings him.
  Step(5);
  EXPECT_EQ(arrivals.size(), 1);
  Step();
  ASSERT_EQ(arrivals.size(), 2);
  EXPECT_EQ(arrivals[1].modelID, SCHOOLBOY);
  EXPECT_TRUE(arrivals[1].lodging);
  EXPECT_TRUE(TheMap().ChipAt(arrivals[1].ax, arrivals[1].ay).IsWalkRoute());

  EXPECT_TRUE(StepUntil([] { return App().humans_[HUMAN_VEHICLE].empty(); }));
}

}  // namespace
}  // namespace game
