// Every kind of lift, laid in every way that the player can lay it.

#include "game/actors/resort_test_base.h"
#include "game/map/lifts/lift_car.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/lifts/lift_set.h"
#include "game/screens/map/game_form.h"

namespace game {
namespace {

// Builds lines node by node from a fixed foot, without the player's input, so that every model can
// be laid with every pair of facings.
class Lifts : public ResortTest {
 protected:
  static constexpr Point FOOT{41, 41};
  static constexpr int TOWERS = 2;

  void SetUp() override {
    ResortTest::SetUp();
    TheMap().developData_.clear();
    TheMap().SetDevelopAreaInfo();
  }

  static void AddNode(LiftSet& line, MapChip& chip, int type, bool reverse) {
    const auto node = MakeShared<LiftNode>(chip, line);
    node->type_ = type;
    node->standDir_ = reverse ? 2 : 1;
    line.node_.push_back(node);
  }

  // In place of the line that stands there.
  LiftSet& Lay(int model, bool reverseStart, bool reverseEnd) {
    Map& map = TheMap();
    // Needs a line at index 0, at first the one that the resort comes with. It goes before the new
    // cells are looked up, so it cannot stand in their way.
    driver.Map().DestructChip(map.liftSet_[0]->GetParent(), false, false);

    const auto line = MakeShared<LiftSet>(&map);
    // Looks up the cell anew for each node, because the answer depends on the nodes that the line
    // has so far. The search must find at least one cell, as the first is taken unchecked.
    const auto nextCell = [&](bool end) -> MapChip& {
      return *GameForm::GetLiftSetPos(map, nullptr, line, reverseEnd, end, true)[0];
    };
    line->modelID_ = model;
    AddNode(*line, map.ChipAt(FOOT.x, FOOT.y), LiftNode::TYPE_START, reverseStart);
    for (int i = 0; i < TOWERS; i++) AddNode(*line, nextCell(false), LiftNode::TYPE_SHAFT, false);
    // Stations that face the same way end in TYPE_END, opposed ones in TYPE_END_2.
    AddNode(*line, nextCell(true),
            reverseStart == reverseEnd ? LiftNode::TYPE_END : LiftNode::TYPE_END_2, reverseEnd);

    // These steps need the complete line, so they follow the last node. The map's information is
    // renewed at the very end, when the line is placed and listed.
    line->AdjustShaftHead();
    line->UpdateLiftRoot();
    line->PlaceNodes(map);
    map.liftSet_.push_back(line);
    map.UpdataMapInfo();
    return *line;
  }

  static int GetFullestLoad(const LiftSet& line) {
    int most = 0;
    for (const auto& car : line.lift_) most = std::max(most, car->humans_.Length());
    return most;
  }
};

TEST_F(Lifts, CarryAFullLoadToTheTopWhicheverWayTheirStationsFace) {
  constexpr float STATION_REACH = 120;  // pixels
  // Each number holds a whole layout: the model is layout / 4, bit 0 turns the start and bit 1 the
  // end. Layout 6, for example, is model 1 with only its end reversed.
  for (int layout = 0; layout < App().liftModelList_.Length() * 4; layout++) {
    SCOPED_TRACE(fmt::format("model {}, facings {:02b}", layout / 4, layout % 4));
    LiftSet& line = Lay(layout / 4, layout & 1, layout & 2);
    line.speedLevel_ = layout % LiftSet::SPEED_LIST.Length();
    EXPECT_EQ(line.lift_.Length(), 2 * TOWERS + 2);

    Array<Shared<HumanCustomer>> skiers;
    // One skier more than a car can carry, so a full car must leave somebody behind for a later
    // one.
    for (int i = 0; i <= line.GetModel()->carryNum_; i++) {
      skiers.push_back(AddSkier({40, 45}));
      skiers.back()->GoLifts(-1);
    }

    const Point top = line.GetGetOffNode()->parent_->GetCellCenter();
    Array<Shared<HumanCustomer>> riding;
    ASSERT_TRUE(StepUntil([&] {
      EXPECT_LE(GetFullestLoad(line), line.GetModel()->carryNum_);
      // A skier is noted on boarding and struck off when he is no longer riding, which must happen
      // near the top. One who has not boarded yet stays in the list, so the wait ends only when
      // all have been carried.
      std::erase_if(skiers, [&](const Shared<HumanCustomer>& skier) {
        const bool aboard = skier->liftState_ == HumanCustomer::LIFT_STATE_RIDE;
        if (aboard && !riding.Contains(skier)) riding.push_back(skier);
        if (aboard || !riding.Contains(skier)) return false;

        EXPECT_LT(std::hypot(skier->x_ - top.x, skier->y_ - top.y), STATION_REACH);
        return true;
      });
      return skiers.empty();
    }));

    // Sends the skiers home and empties the list, so that none of them takes a seat in the next
    // layout.
    for (const auto& skier : riding) skier->ForceGoHome(HumanCustomer::GO_HOME_TYPE_NORMAL);
    App().humans_[HUMAN_CUSTOMER].Clear();
  }
}

}  // namespace
}  // namespace game
