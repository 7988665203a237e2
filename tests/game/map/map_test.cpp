/*
 * These tests change a running resort and check what its map makes of the change, from placing
 * facilities and finding routes to lifts, score reports, saves and the drawing of the ground. The
 * fixture reaches the live map through GameForm, and most cases write its public fields directly,
 * call the update step in question and read the results back. Because those writes land in shared
 * state, the loops put fields, buildings and guests back before their next round. The save tests
 * turn the live map into bytes and load these into a separate Map, so that a failed load does not
 * replace the running one.
 */
#include "game/map/map.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

#include "framework/base/streams.h"
#include "framework/io/property.h"
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/spot.h"
#include "game/data/goods/harvest.h"
#include "game/ids/row_ids.h"
#include "game/map/buildings/building.h"
#include "game/map/drawing/score_effect.h"
#include "game/map/lifts/lift_car.h"
#include "game/map/lifts/lift_set.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "support/drawing.h"
#include "support/game/game_builder.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using support::MapBuilder;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class MapTest : public support::GameTest {
 protected:
  static Map& map() { return GameForm::GetMap(); }
  static MapChip& Cell(Point cell) { return MapBuilder::Cell(cell); }

  // Writes the map into memory, so that a save can be compared byte for byte, cut short or altered
  // before it is loaded again.
  static Bytes Save(const Map& source) {
    ByteArrayOutputStream os;
    source.Save(os);
    return os.ToByteArray();
  }

  // Builds a second map from the bytes and runs LoadFinal after Load, so the caller gets a map
  // that has been through both steps. An exception from either step passes through to the caller,
  // and the unique_ptr frees the map that was being filled.
  static std::unique_ptr<Map> Load(const Bytes& bytes) {
    ByteArrayInputStream is(bytes);
    auto loaded = std::make_unique<Map>();
    loaded->Load(is);
    loaded->LoadFinal();
    return loaded;
  }
};

TEST_F(MapTest, FacilitiesFitOnlyTheirOwnKindOfLand) {
  const struct {
    const char* what;
    const char* facility;
    Point cell;
    bool fits;
  } cases[] = {
      {"a room in the hotel", "咖啡馆", MapBuilder::HOTEL_CORNER, true},
      {"a room over another", "自动售货机", {41, 53}, true},
      {"a room in a wing that is not open", "咖啡馆", {30, 52}, false},
      {"a room on the snow", "咖啡馆", MapBuilder::MEADOW, false},
      {"scenery on the snow", "雪人", MapBuilder::MEADOW, true},
      {"scenery in the hotel", "雪人", MapBuilder::HOTEL_CORNER, false},
      {"scenery on a lift tower", "雪人", {38, 44}, false},
      {"scenery in the forest", "雪人", {12, 20}, false},
      {"scenery off the map", "雪人", {-1, 70}, false},
  };
  // The direction is 1 throughout, so only the facility and the cell decide the answer. The last
  // case has a negative column, which has to be turned down like closed land and not be used as an
  // index.
  for (const auto& each : cases) {
    EXPECT_EQ(map().CheckBuild(MapBuilder::Facility(each.facility), each.cell.x, each.cell.y, 1),
              each.fits)
        << each.what;
  }
}

TEST_F(MapTest, EveryFacilityCanBePlacedSomewhereInANewResort) {
  for (const auto& model : App().chipModelList_) {
    // The list of models can have empty entries. Of the rest, only visit chips and piste buildings
    // are tried here.
    if (!model || (!model->IsVisitChip() && model->type_ != ChipModel::TYPE_PISTE_BUILD)) continue;

    map().SetBuildOkArea({model.get(), 1});
    // One cell is enough for a model to pass, but it must be a cell where building would cut
    // nothing off: an empty result from GetNoWayChips means that no room would lose its way.
    EXPECT_TRUE(std::ranges::any_of(map().buildOkPos_, [&](const MapChip* chip) {
      return map().GetNoWayChips(*model, chip->ax_, chip->ay_, 1, nullptr).empty();
    })) << model->name_;
  }
  EXPECT_THAT(map().GetNoWayChips(MapBuilder::Facility("出入口"), 43, 60, 1, nullptr), IsEmpty());
}

TEST_F(MapTest, ABuildingTakesTheCellsThatWereCheckedInEveryDirection) {
  const ChipModel& model = MapBuilder::Facility("储物柜");
  // With a square model a mix-up of width and height would go unnoticed, because turning it would
  // give the same area.
  ASSERT_NE(model.width_, model.height_);

  for (int dir = 0; dir < grid::DIRECTION_COUNT; dir++) {
    // The area is worked out before anything is built and then compared with the one that the
    // finished building reports, so the check before building and the building itself have to
    // agree on the turn.
    const Rect checked = model.GetBuildAreaInfo(43, 57, dir);
    EXPECT_EQ(MapBuilder::Place("储物柜", {43, 57}, dir).GetAryArea(), checked) << dir;

    // Tearing the building down frees the ground for the next direction. The loop looks at each
    // cell of the area, since a single cell still pointing at the old building would be taken.
    Cell({43, 57}).Destruct();
    for (const MapChip* chip : map().GetChips(checked)) EXPECT_FALSE(chip->building_);
  }
}

TEST_F(MapTest, ARoomWhoseDoorIsBlockedIsCutOff) {
  Building& machine = MapBuilder::Place("自动售货机", {33, 48});
  const ChipModel& fir = MapBuilder::Facility("盆栽冷杉");
  ASSERT_FALSE(machine.noWay_);
  MapBuilder::Place("盆栽冷杉", {34, 48});

  // GetNoWayChips answers for a building that does not stand yet. With a fir already at (34, 48),
  // another at (35, 48) harms nobody, but one at (33, 49) would take the machine's last way out,
  // so the answer is the machine's own cell.
  EXPECT_THAT(map().GetNoWayChips(fir, 35, 48, 1, nullptr), IsEmpty());
  EXPECT_THAT(map().GetNoWayChips(fir, 33, 49, 1, nullptr), ElementsAre(machine.parent_));

  // Building there all the same is possible, and the machine is then flagged as cut off, in line
  // with the forecast above.
  MapBuilder::Place("盆栽冷杉", {33, 49});
  EXPECT_TRUE(machine.noWay_);
}

TEST_F(MapTest, LivesOnWithoutAnEntrance) {
  const Building& lobby = *map().GetRoomBuild(ChipModel::HOTEL_BUILD_TYPE_LOBBY)[0];
  const Point at = lobby.parent_->GetCellCenter();

  map().entarncePiste_[0]->parent_->Destruct();
  // The reachability flags and the nearest entrance are checked after this refresh, which follows
  // the removal of the entrance.
  Resort().UpdataMapInfo(MapTool::None, true);

  EXPECT_TRUE(lobby.noWay_);
  // Both forms of the search have to come back empty-handed: this one takes the column and row of
  // a cell, the next one the lobby's centre as a float position.
  EXPECT_FALSE(map().GetNearEntrance(lobby.ax_, lobby.ay_, false));
  EXPECT_FALSE(map().GetNearEntrance(static_cast<float>(at.x), static_cast<float>(at.y), true));
  // No expectation follows; the point is that the game runs on in this state without failing.
  driver.Play(600);
}

TEST_F(MapTest, AStepCostsByTheGroundAndWallsOfTheCellAhead) {
  // The last two columns are the costs expected in the two tables of a cell. A plain step costs 10
  // on whatever ground can be entered, while the weighted table adds 200 for bare ground (210) and
  // 1000 for a slope or a crag (1010). Where a step is impossible both tables hold -1.
  const struct {
    const char* what;
    int baseType;
    int ground;
    int wallFrame;
    bool bothOnSites;
    int plain;
    int weighted;
  } cases[] = {
      {"onto bare ground", MapChip::BASE_TYPE_SIDE_WALK, FACILITY_GROUND, -1, false, 10, 210},
      {"onto a road", MapChip::BASE_TYPE_SIDE_WALK, FACILITY_ROAD, -1, false, 10, 10},
      {"onto a slope", MapChip::BASE_TYPE_PISTE, FACILITY_SLOPE, -1, false, 10, 1010},
      {"onto a crag", MapChip::BASE_TYPE_PISTE, FACILITY_CRAG, -1, false, 10, 1010},
      {"onto a summit", MapChip::BASE_TYPE_SUMMIT, FACILITY_GROUND, -1, false, -1, -1},
      {"past a wall on the far sides", MapChip::BASE_TYPE_SIDE_WALK, FACILITY_ROAD, 10, false, 10,
       10},
      {"through a wall on the near side", MapChip::BASE_TYPE_SIDE_WALK, FACILITY_ROAD, 14, false,
       -1, -1},
      {"from one site onto another", MapChip::BASE_TYPE_SIDE_WALK, FACILITY_ROAD, -1, true, -1, -1},
  };

  MapChip& from = Cell(MapBuilder::MEADOW);
  MapChip& to = Cell(MapBuilder::MEADOW + grid::Step(grid::RIGHT));
  // Clears what the new game may have put on the two cells, such as buildings, lift ground or a
  // closed wing, so that only the values from the table influence the cost.
  for (MapChip* chip : {&from, &to}) {
    chip->Destruct();
    chip->liftGround_ = false;
    chip->hideID_ = -1;
  }
  from.baseType_ = MapChip::BASE_TYPE_SIDE_WALK;
  from.groundID_ = FACILITY_ROAD;
  from.wallFrame_ = -1;

  // The cell that is left stays a road without walls. What changes is the cell ahead, and in the
  // last case the site marks on both cells, which is why both marks are reset in each round.
  for (const auto& each : cases) {
    to.baseType_ = each.baseType;
    to.groundID_ = each.ground;
    to.wallFrame_ = each.wallFrame;
    from.develop_.reset();
    to.develop_.reset();
    if (each.bothOnSites) {
      from.develop_ = MapChip::DevelopMark{0, -1};
      to.develop_ = MapChip::DevelopMark{0, -1};
    }

    // Costs are stored with the cell that is left, one per direction, so it is this cell that must
    // be updated after its neighbour has changed.
    from.UpdateNeighborRouteCost(map());
    EXPECT_EQ(from.neighborRouteCost_[ChipBase::NROUTE_DFS][grid::RIGHT], each.plain) << each.what;
    EXPECT_EQ(from.neighborRouteCost_[ChipBase::NROUTE_DIJKSTRA][grid::RIGHT], each.weighted)
        << each.what;
  }

  // A cell in row 0 has nothing above it. Both tables must say so with a value of their own
  // instead of a cost read from outside the map.
  MapChip& top = Cell({MapBuilder::MEADOW.x, 0});
  top.UpdateNeighborRouteCost(map());
  EXPECT_EQ(top.neighborRouteCost_[ChipBase::NROUTE_DFS][grid::UP], ChipBase::ROUTE_NO_NEIGHBOR);
  EXPECT_EQ(top.neighborRouteCost_[ChipBase::NROUTE_DIJKSTRA][grid::UP],
            ChipBase::ROUTE_NO_NEIGHBOR);
}

TEST_F(MapTest, AFarmOnTheSlopesYields) {
  Building& farm = MapBuilder::Place("鸡舍", {26, 47});
  ASSERT_FALSE(farm.harvestTime_.empty());
  const Harvest& eggs = *App().harvestList_[farm.harvestTime_[0].harvestID];
  const int before = eggs.GetNum();

  // Two full periods of UpdateHarvest bring two units. With a harvestHour_ of 10 that would be 20
  // calls, the 10th and the 20th completing one each.
  for (int hour = 0; hour < 2 * eggs.harvestHour_; hour++) farm.UpdateHarvest();

  EXPECT_TRUE(farm.MonthHarvest());
  EXPECT_EQ(eggs.GetNum(), before + 2);
  // The first call has already brought in what was ready, so a second one straight after it finds
  // nothing.
  EXPECT_FALSE(farm.MonthHarvest());
}

TEST_F(MapTest, SearchesOverLinkedLiftsEndWhenTheLinksRunInCircles) {
  LiftSet& real = *map().liftSet_[0];
  LiftSet middle;
  LiftSet top;
  LiftSet apart;
  // Each line gets its own copy of the towers. Erasing the first entry further down therefore
  // leaves the real lift its lowest station.
  for (LiftSet* line : {&middle, &top, &apart}) line->node_ = real.node_;

  // The links contain the lines themselves and loops such as real to middle and back to real. A
  // search that did not remember where it had been would go round for ever.
  real.liftLink_ = {Array<Ptr<LiftSet>>{&real, &middle}, Array<Ptr<LiftSet>>{&real, &top}};
  middle.liftLink_ = {Array<Ptr<LiftSet>>{&real, &top}, Array<Ptr<LiftSet>>{&real}};
  top.liftLink_ = {Array<Ptr<LiftSet>>{&real}, Array<Ptr<LiftSet>>{&middle}};
  apart.liftLink_ = {Array<Ptr<LiftSet>>{&apart}, Array<Ptr<LiftSet>>{&apart, &top}};

  // The lowest start is where the ride begins.
  for (LiftSet* line : {&middle, &top, &apart}) line->node_.erase(line->node_.begin());
  EXPECT_THAT(top.GetLink(), ElementsAre(&real, &middle, &top));
  // This line names top among its links, yet the others do not name it, and its ride is expected
  // to consist of itself alone.
  EXPECT_THAT(apart.GetLink(), ElementsAre(&apart));
  // The rank lies above the highest level, so no line can meet it and the search must exhaust the
  // loop before it answers.
  EXPECT_FALSE(real.CheckRank(Map::ELEVATION_LV_MAX + 2));
  map().UpdataMapInfo();
}

TEST_F(MapTest, ThePlayAreaHoldsTheBlocksFromWhichSkiersCanReachThePisteEnd) {
  // Blocks of 3 x 3 cells; skiers only go on to the next row or the next column.
  constexpr Point END{5, 5};
  constexpr Point ABOVE{5, 4};
  constexpr Point FURTHER_UP{5, 3};
  constexpr Point LEFT{4, 5};
  constexpr Point RIGHT{6, 5};
  const auto blockCells = [&](Point block) {
    return map().GetChips({block.x * grid::BLOCK_SIZE, block.y * grid::BLOCK_SIZE, grid::BLOCK_SIZE,
                           grid::BLOCK_SIZE});
  };
  const auto isOpen = [&](Point block) { return map().CheckPlayAreaAry(block.x, block.y); };

  // Sites would close blocks of their own accord, so they are removed until the last part of the
  // test puts one back.
  map().developData_.clear();
  // Points at the middle cell of the block: 5 * 3 + 1 = 16, where the block covers cells 15 to 17.
  map().pisteEndX_ = END.x * grid::BLOCK_SIZE + 1;
  map().pisteEndY_ = END.y * grid::BLOCK_SIZE + 1;
  for (Point block : {END, ABOVE, FURTHER_UP, LEFT, RIGHT}) {
    for (MapChip* chip : blockCells(block)) chip->baseType_ = MapChip::BASE_TYPE_PISTE;
  }
  // The play area is a stored result. It follows a change of ground or sites only after this call,
  // which is repeated after each change below.
  map().UpdateDevelopNodeMap();

  EXPECT_TRUE(isOpen(END));
  EXPECT_TRUE(isOpen(ABOVE));
  EXPECT_TRUE(isOpen(FURTHER_UP));
  EXPECT_TRUE(isOpen(LEFT));
  // The block is piste and touches the end, but from column 6 a skier would have to go back to
  // column 5, so it stays closed.
  EXPECT_FALSE(isOpen(RIGHT));

  // Only the first cell of a block decides its ground, and what lies above a closed block is
  // cut off with it.
  Cell({ABOVE.x * grid::BLOCK_SIZE, ABOVE.y * grid::BLOCK_SIZE}).baseType_ =
      MapChip::BASE_TYPE_SIDE_WALK;
  map().UpdateDevelopNodeMap();
  EXPECT_FALSE(isOpen(ABOVE));
  EXPECT_FALSE(isOpen(FURTHER_UP));
  EXPECT_TRUE(isOpen(LEFT));

  // A site still to be cleared closes its block.
  map().developData_.push_back({});
  // Column 4 * 3 + 2 = 14 is the last of the block, not the first. Unlike the ground, a site
  // counts wherever in the block it lies.
  map().developData_.back().ax_ = LEFT.x * grid::BLOCK_SIZE + 2;
  map().developData_.back().ay_ = LEFT.y * grid::BLOCK_SIZE;
  map().UpdateDevelopNodeMap();
  EXPECT_FALSE(isOpen(LEFT));
  EXPECT_TRUE(isOpen(END));

  // Tries the first column and the first row past the end as well as a negative column, since
  // these are where a missing range check would read beyond the arrays.
  const int columns = map().pisteMap_[0].Length();
  for (Point outside : {Point{-1, 0}, Point{columns, 0}, Point{0, map().pisteMap_.Length()}}) {
    EXPECT_EQ(map().GetPlayAreaState(outside.x, outside.y), Map::PISTE_NODE_NONE);
  }
}

TEST_F(MapTest, TowerHeadsLeanWithTheCablesOnBothSides) {
  // Screen offsets from the tower to the node below it and to the one above, if any.
  const struct {
    const char* what;
    Point below;
    std::optional<Point> above;
    int lean;
  } cases[] = {
      {"level, running right", {-100, 0}, Point{100, 0}, 4},
      {"level, running left", {100, 0}, Point{-100, 0}, 2},
      {"level, turning back", {-100, 0}, Point{-100, 0}, 0},
      {"half level, running right", {-50, -87}, Point{50, 87}, 3},
      {"half level, running left", {50, -87}, Point{-50, 87}, 1},
      {"level, then half level, running left", {100, 0}, Point{-50, 87}, 1},
      {"level, then steep, running right", {-100, 0}, Point{30, 100}, 3},
      {"half level, then steep, running right", {-50, -87}, Point{30, 100}, 0},
      {"steep", {-30, -100}, Point{30, 100}, 0},
      {"the top node so far, level", {100, 0}, std::nullopt, 2},
      {"the top node so far, half level", {-50, -87}, std::nullopt, 3},
  };

  MapChip& cell = Cell(MapBuilder::MEADOW);
  for (const auto& each : cases) {
    // The tower sits at the origin, so the offsets of a case serve directly as positions of its
    // neighbours. The nodes share one map cell, which means that only x_ and y_ can make the
    // difference.
    LiftSet line;
    const auto addNode = [&](int type, Point at) {
      const auto node = MakeShared<LiftNode>(cell, line);
      node->type_ = type;
      node->x_ = at.x;
      node->y_ = at.y;
      line.node_.push_back(node);
    };
    // Nodes are added from the bottom up, which puts the tower at index 1, where its head is read
    // afterwards.
    addNode(LiftNode::TYPE_START, each.below);
    addNode(LiftNode::TYPE_SHAFT, {0, 0});
    if (each.above) addNode(LiftNode::TYPE_END, *each.above);

    line.AdjustShaftHead();
    EXPECT_EQ(line.node_[1]->shaftDir_, each.lean) << each.what;
  }
}

TEST_F(MapTest, AScoreReportShowsTheSpotsLostAndGainedByTheBuildingsThatChanged) {
  using Bonus = ScoreEffect::Bonus;
  Building& room = MapBuilder::Place("咖啡馆", MapBuilder::HOTEL_CORNER);
  const Table<Spot>& spots = App().spotList_;
  ASSERT_GE(spots.Length(), 3);

  room.buildSpot_ = {spots[0].get(), spots[1].get()};
  // The snapshot has to lie between the two lists of spots, because CreateScoreEffect reports the
  // difference between it and the present state.
  map().SaveOldScore();
  room.buildSpot_ = {spots[1].get(), spots[2].get()};
  room.heatLv_++;
  map().CreateScoreEffect();

  // Every other facility, of the hotel or of the piste, stayed as it was.
  ASSERT_EQ(map().scoreEffect_.Length(), 1);
  const ScoreEffect& report = map().scoreEffect_[0];
  EXPECT_EQ((Point{report.ax_, report.ay_}), (Point{room.ax_, room.ay_}));
  // The lists went from spots 0 and 1 to spots 1 and 2. Spot 0 is therefore lost and spot 2
  // gained, with the loss first, and spot 1 is not mentioned because it was held before and after.
  EXPECT_THAT(report.spot_,
              ElementsAre(AllOf(Field(&Bonus::id, spots[0]->id_), Field(&Bonus::lost, true)),
                          AllOf(Field(&Bonus::id, spots[2]->id_), Field(&Bonus::lost, false))));
  EXPECT_THAT(report.combo_, IsEmpty());
  // Only the heat is pinned down: it rose by one level, and the report gives the change, not the
  // new level. Other parameters may be listed beside it.
  EXPECT_THAT(report.param_,
              Contains(AllOf(Field(&ScoreEffect::ParamChange::type, ScoreEffect::PARAM_HEAT),
                             Field(&ScoreEffect::ParamChange::value, 1))));
}

TEST_F(MapTest, ACrewGoesOnThroughABlockWithoutObstacles) {
  MapChip& first = MapBuilder::FindSite();
  MapChip& bare = *driver.Map().GetDevelopReserveArea(&first)[0];
  MapChip& last = Cell({12, 18});
  // An obstacle of -1 on all nine cells leaves the crew nothing to clear on the middle one of its
  // three stops. It must still finish that block and move on to the last.
  for (MapChip* chip : map().GetChips({bare.ax_, bare.ay_, 3, 3}))
    Deref(chip->develop_).obstacle = -1;
  const int sites = map().developData_.Length();

  WorkerManager crew({&first, &bare, &last});
  while (crew.Update()) continue;

  EXPECT_FALSE(first.develop_ || bare.develop_ || last.develop_);
  // Each of the three blocks was one entry in the list of sites, the bare one included.
  EXPECT_EQ(map().developData_.Length(), sites - 3);
}

TEST_F(MapTest, EveryKindOfFacilitySurvivesASave) {
  for (const auto& model : App().chipModelList_) {
    if (!model || (!model->IsVisitChip() && model->type_ != ChipModel::TYPE_PISTE_BUILD)) continue;
    SCOPED_TRACE(model->name_);

    // Facilities that guests visit go inside the hotel, the others on the piste. The cell is used
    // again for each model, hence the Destruct at the end of the loop.
    const Point cell = model->IsVisitChip() ? Point{44, 58} : Point{29, 47};
    MapBuilder::Place(model->name_, cell);
    driver.Map().SetCursor(Cell(cell).x_, Cell(cell).y_);
    driver.Play(2);
    driver.Step();

    const Bytes saved = Save(map());
    // Saving the loaded map must give the same bytes. A field that is written but not read back,
    // or that loading alters, shows up as a difference.
    EXPECT_TRUE(Save(*Load(saved)) == saved);
    Cell(cell).Destruct();
  }
}

TEST_F(MapTest, ShortFoodFiguresOfAnOlderSaveArePadded) {
  const Point machine{37, 51};
  // Leaves a single figure in a building that would otherwise have one for each food, which is the
  // form the padding has to deal with.
  Cell(machine).GetBuilding()->foodProfit_ = {70};

  const auto loaded = Load(Save(map()));

  const Array<int>& profit = loaded->ChipAt(machine.x, machine.y).GetBuilding()->foodProfit_;
  // The figure that was saved keeps its place at the front and the remaining places are filled
  // with zeros.
  ASSERT_EQ(profit.size(), App().foodList_.size());
  EXPECT_EQ(profit.front(), 70);
  EXPECT_EQ(profit.back(), 0);
  // A building without food figures must not be given any by the padding.
  EXPECT_THAT(loaded->entrance_[0]->foodProfit_, IsEmpty());
}

TEST_F(MapTest, ASaveThatNamesAMissingGuestFailsToLoad) {
  auto& guests = App().humans_[HUMAN_CUSTOMER];
  driver.SkipUntil("a guest", [&] { return !guests.empty(); });
  const auto guest = DynamicCast<HumanCustomer>(guests[0]);

  // Guests are referred to from two places in the save, the visitors of a building and the
  // passengers of a lift car, and each is tried on its own.
  for (auto* holders :
       {&map().hotelBuild_[0]->visitHuman_, &map().liftSet_[0]->lift_[0]->humans_}) {
    holders->push_back(guest);
    const Bytes saved = Save(map());
    holders->pop_back();
    // With the guest still in the game the very same bytes load, so the failure below can only
    // come from the missing guest.
    EXPECT_NO_THROW(Load(saved));

    // The guests are set aside just for this load. EXPECT_THROW catches the exception, so the line
    // that puts them back is reached and the next round finds them again.
    auto present = std::exchange(guests, {});
    EXPECT_THROW(Load(saved), Exception);
    guests = std::move(present);
  }
}

TEST_F(MapTest, ADamagedSaveFailsToLoad) {
  constexpr int COLUMNS_AT = 8;
  Bytes huge = Save(map());
  huge[COLUMNS_AT] = 0x7F;
  EXPECT_THROW(Load(huge), Exception);

  Bytes cut = Save(map());
  // A single byte missing from the end must be noticed, so loading may not stop short of the last
  // value or take a failed read for zero.
  cut.resize(cut.size() - 1);
  EXPECT_THROW(Load(cut), Exception);

  LiftSet& lift = *map().liftSet_[0];
  const std::pair<const char*, int*> fields[] = {
      {"a building's row", &map().entrance_[0]->ay_},
      {"a lift's model", &lift.modelID_},
      {"a tower's column", &lift.node_[1]->ax_},
      {"a car's place on the wire", &lift.lift_[0]->index_},
      {"a site's kind", &map().developData_[0].modelID_},
      {"a site's column", &map().developData_[0].ax_},
      {"the end of the piste", &map().pisteEndY_},
  };
  for (const auto& [what, field] : fields) {
    // The wrong value goes into the live map and is taken out again as soon as the save is made.
    // This damages one field without any knowledge of its place in the bytes, and leaves the map
    // sound for the next field.
    const int sound = std::exchange(*field, 9999);
    const Bytes damaged = Save(map());
    *field = sound;
    EXPECT_THROW(Load(damaged), Exception) << what;
  }
}

// How bright a patch round a cell's middle looks when the ground is drawn: the mean relative
// luminance of its pixels, from 0 to 1.
double GroundLuminance(const MapChip& cell) {
  constexpr int SIZE = 32;
  const Point middle = GameForm::GetMap().GetCellCenter(cell.ax_, cell.ay_);
  // The map is shifted so that the cell's middle falls on pixel (16, 16), the centre of the frame.
  const engine::gpu::Bitmap frame = support::PaintFrame(SIZE, SIZE, [&](Graphics& g) {
    GameForm::GetMap().DrawOffScreen(g, 0, 0, 0, 0, SIZE / 2 - middle.x, SIZE / 2 - middle.y);
  });
  // Undoes the sRGB curve, since brightness may only be averaged and weighted on linear values. A
  // channel of 255 gives 1, while 128 gives about 0.22 and not one half.
  const auto linear = [](uint32_t argb, int shift) {
    const double value = static_cast<double>((argb >> shift) & 0xFF) / 255;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  double sum = 0;
  int pixels = 0;
  // Samples 5 rows of 13 pixels, 65 in all, around the centre of the frame.
  for (int y = SIZE / 2 - 2; y <= SIZE / 2 + 2; y++) {
    for (int x = SIZE / 2 - 6; x <= SIZE / 2 + 6; x++) {
      const uint32_t pixel = frame.At(x, y);
      sum += 0.2126 * linear(pixel, 16) + 0.7152 * linear(pixel, 8) + 0.0722 * linear(pixel, 0);
      pixels++;
    }
  }
  return sum / pixels;
}

// The cells on which a base station may not go stand apart from open piste as clearly in the
// dark of night as by day.
TEST_F(MapTest, GroundClosedToABaseStationStandsOutAtNightAsByDay) {
  // Sets the clock before refreshing the map, then picks up a lift so that closed ground is
  // marked, and steps the game before anything is measured.
  const auto holdBaseStationAt = [&](int hour) {
    App().save_->ints[SAVEI_SEC] = hour * TIME_HOUR;
    map().UpdataMapInfo();
    driver.Map().BuildLiftMode(*App().liftModelList_[0]);
    driver.Step(2);
  };
  holdBaseStationAt(21);
  ASSERT_EQ(AppData::GetTimeZone(), TIMEZONE_NIGHT);

  // Two bare piste cells out in the dark, one marked and one open.
  const MapChip* closed = nullptr;
  const MapChip* open = nullptr;
  for (const MapChip& cell : map().mapchips_) {
    // A lightArea_ of 0 means that lamplight reaches the cell. Such cells are left out, as they
    // would be bright at night too.
    if (cell.baseType_ != MapChip::BASE_TYPE_PISTE || cell.building_ || cell.lightArea_ == 0 ||
        !cell.IsSlope()) {
      continue;
    }
    (map().IsNoBuildArea(cell) ? closed : open) = &cell;
  }
  ASSERT_TRUE(closed && open);
  // Open ground divided by closed ground: the further above 1, the more the marked cell stands
  // out. It draws the map as it is at the moment of the call, so the night must be measured before
  // the clock is moved.
  const auto contrast = [&] { return GroundLuminance(*open) / GroundLuminance(*closed); };
  const double atNight = contrast();

  holdBaseStationAt(12);
  ASSERT_EQ(AppData::GetTimeZone(), TIMEZONE_DAYTIME);
  // The same two cells are compared by day, which only means something if neither has changed
  // sides.
  ASSERT_TRUE(map().IsNoBuildArea(*closed) && !map().IsNoBuildArea(*open));
  const double byDay = contrast();
  // Without this floor the night could pass merely because the marking was weak by day as well.
  EXPECT_GT(byDay, 2.0);
  EXPECT_GE(atNight, byDay);
}

// Where a lamp's pool fades out, closed cells lit all but alike look alike, whether the light
// that reaches them is just short of taking them out of the dark or just enough.
TEST_F(MapTest, ClosedGroundShowsNoStepAtTheRimOfALampsPool) {
  App().save_->ints[SAVEI_SEC] = 21 * TIME_HOUR;
  map().UpdataMapInfo();
  driver.Map().BuildLiftMode(*App().liftModelList_[0]);
  driver.Step(2);
  ASSERT_EQ(AppData::GetTimeZone(), TIMEZONE_NIGHT);

  MapChip* closed = nullptr;
  for (MapChip& cell : map().mapchips_) {
    if (cell.baseType_ == MapChip::BASE_TYPE_PISTE && !cell.building_ && cell.lightArea_ != 0 &&
        cell.IsSlope() && map().IsNoBuildArea(cell)) {
      closed = &cell;
    }
  }
  ASSERT_TRUE(closed);
  const double inTheDark = GroundLuminance(*closed);

  // A white lamp's light at the strength from which a cell counts as lit, and a shade below it,
  // over the cell and those whose corners it shares.
  const LightColor dark = map().lightMap_[closed->ay_][closed->ax_];
  // Adds the light to the colour noted beforehand, so a second call does not pile up on the first.
  // The strengths used, 95 and 96, come to about 0.373 and 0.376, almost the same light, while the
  // flag switches the cell from dark to lit.
  const auto litBy = [&](int strength, bool lit) {
    const float added = static_cast<float>(strength) / 255;
    for (MapChip* cell : map().GetChips({closed->ax_ - 1, closed->ay_ - 1, 3, 3})) {
      map().lightMap_[cell->ay_][cell->ax_] = {dark.r + added, dark.g + added, dark.b + added};
    }
    closed->lightArea_ = lit ? 0 : 1;
    return GroundLuminance(*closed);
  };
  const double shortOfIt = litBy(95, false);
  const double justLit = litBy(96, true);
  // Makes sure that the added light shows at all; otherwise the comparison below would hold for a
  // cell that ignores its light.
  EXPECT_GT(shortOfIt, inTheDark);
  EXPECT_LT(justLit / shortOfIt, 1.1);
}

}  // namespace
}  // namespace game
