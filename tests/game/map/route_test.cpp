/*
 * Small mazes drawn as text put the route searches of MapBase to the test without a real map. Maze
 * turns each character into a cell, registers the cells with the base class and then has them work
 * out the costs to their neighbours, which the searches rely on. During a search the base class
 * calls back into Maze for the extra cost of slow ground, and Walk turns the nodes it leaves
 * behind into a list of points. The last test uses only the conversion between screen positions
 * and cells.
 */
#include <gmock/gmock.h>

#include <deque>

#include "game/map/grid/chip_base.h"
#include "game/map/grid/light_map.h"
#include "game/map/grid/map_base.h"

namespace game {
namespace {

using testing::Contains;
using testing::Not;

// Open ground ('.'), slow ground ('~') and walls ('#').
class Maze : public MapBase {
 public:
  // The first row sets the width, so there must be at least one row and none may be shorter.
  // Neighbour costs come last, because they look at the cells around, and that lookup goes through
  // the range check of the finished map.
  explicit Maze(Array<std::string> rows) : MapBase(60, 29, 30, 15), rows_(std::move(rows)) {
    const int width = static_cast<int>(rows_[0].size());
    std::vector<ChipBase*> cells;
    cells.reserve(width * rows_.Length());
    for (int i = 0; i < width * rows_.Length(); i++) {
      // Cells are numbered row by row: in a maze 5 wide, number 7 is column 2 of row 1. The
      // address may be kept, since a deque does not move its elements when it grows at the end.
      cells.push_back(&squares_.emplace_back(i % width, i / width, Point{}));
    }
    SetCells(width, rows_.Length(), cells);
    for (ChipBase* cell : cells) cell->UpdateNeighborRouteCost(*this);
  }

  // From the start to where the search ended; empty without a route.
  Array<Point> Walk(Point start, Point goal, bool force = false) {
    const Route route = GetRouteMap(C3TYPE_DEFAULT, start, goal, {.force = force});
    Array<Point> way;
    // Each node knows only the cell it was reached from. The way is therefore followed backwards
    // from where the search ended and each point is put in front, until a node without a
    // predecessor marks the start.
    for (Point at = route.goal; at != NO_CELL;) {
      way.insert(way.begin(), at);
      const RouteNode& node = route.nodes.At(at.x, at.y);
      at = {node.fromX_, node.fromY_};
    }
    return way;
  }

  int CheckRoute(const ChipBase&, int, int) const override { return ROUTE_CHECK_OK; }
  int AddRouteCost(const ChipBase& chip, int dir) const override {
    return At(Next(chip, dir)) == '~' ? 500 : 0;
  }
  int AddExRouteCost(const ChipBase&, int) const override { return 1000; }
  void Frame() override {}
  void DrawOffScreen(Graphics&, int, int, int, int, int, int) override {}
  void RegistZSort(int, int) override {}

 private:
  struct Square : ChipBase {
    using ChipBase::ChipBase;

    void UpdateNeighborRouteCost(MapBase& map) override {
      const Maze& maze = static_cast<Maze&>(map);
      for (int dir = 0; dir < grid::DIRECTION_COUNT; dir++) {
        // Beyond the edge At answers with a wall, so steps off the maze are blocked without a case
        // of their own.
        const bool open = maze.At(Next(*this, dir)) != '#';
        for (auto& costs : neighborRouteCost_) costs[dir] = open ? ONE_STEP_COST : ROUTE_BLOCKED;
      }
    }
    bool IsNullModel() const override { return false; }
    Rect GetBBox() const override { return {}; }
    bool IsShow() const override { return true; }
    const LightColor& GetLight() const override { return light; }
    void Draw(Graphics&, int, int) override {}
    void DrawOffScreen(Graphics&, int, int) override {}
    void Save(OutputStream&) const override {}
    void Load(InputStream&) override {}

    LightColor light{};
  };

  static Point Next(const ChipBase& chip, int dir) {
    return Point{chip.ax_, chip.ay_} + grid::Step(dir);
  }
  char At(Point cell) const {
    return CheckRange(cell.x, cell.y) ? rows_[cell.y][static_cast<size_t>(cell.x)] : '#';
  }

  Array<std::string> rows_;
  std::deque<Square> squares_;
};

TEST(RouteTest, GoesRoundWallsAndSlowGroundAndEndsBesideTheGoal) {
  Maze maze({"..#..",  //
             "..~..",  //
             "....."});

  // The slow cell at (2, 1) would save two steps, but entering it adds 500, so the way leads
  // through the bottom row. It ends next to the goal, not on it.
  const Array<Point> way = maze.Walk({0, 0}, {4, 0});

  EXPECT_THAT(way, Contains(Point{2, 2}));
  EXPECT_THAT(way, Not(Contains(Point{2, 1})));
  EXPECT_THAT(way.back(), testing::AnyOf(Point{3, 0}, Point{4, 1}));
}

TEST(RouteTest, CrossesAWallOnlyWhenForced) {
  // With a single row there is no way round the wall in column 2. An ordinary search must give up,
  // and a forced one has to pass through it.
  Maze maze({"..#..."});

  EXPECT_TRUE(maze.Walk({0, 0}, {5, 0}).empty());
  EXPECT_THAT(maze.Walk({0, 0}, {5, 0}, true), Contains(Point{2, 0}));
  EXPECT_EQ(maze.c3Type_, MapBase::C3TYPE_FORCE);
}

TEST(RouteTest, ASearchKeepsNothingOfTheOneBefore) {
  Maze maze({"...#..."});
  // This forced search gets past the wall and so leaves costs on both sides of it. The next one
  // starts in column 6 and may not cross, so a cost in column 1 could only be a leftover.
  maze.Walk({0, 0}, {6, 0}, true);

  const RouteMap& nodes = maze.GetRouteMap(MapBase::C3TYPE_DEFAULT, {6, 0}).nodes;

  EXPECT_TRUE(nodes.At(4, 0).IsFixed());
  EXPECT_EQ(nodes.At(1, 0).cost_, RouteNode::UNREACHED);
}

TEST(RouteTest, FloodsReachEveryCellBehindAFrontOfHundreds) {
  // In open ground the cells at distance d from the middle form a ring of 4 * d. With the middle
  // at 90 the front grows to 360 cells before it meets the edge.
  constexpr int SIDE = 181;
  constexpr int MIDDLE = SIDE / 2;
  Maze maze(Array<std::string>(SIDE, std::string(SIDE, '.')));
  RouteMap flood;
  maze.GetRouteMapDFS(MIDDLE, MIDDLE, INT_MAX, &flood);
  const RouteMap& search = maze.GetRouteMap(MapBase::C3TYPE_DEFAULT, {MIDDLE, MIDDLE}).nodes;

  for (const ChipBase* cell : maze.GetMapChips()) {
    const int steps = std::abs(cell->ax_ - MIDDLE) + std::abs(cell->ay_ - MIDDLE);
    ASSERT_EQ(flood.At(cell->ax_, cell->ay_).cost_, steps * MapBase::ONE_STEP_COST);
    // The best way turns once at the most.
    ASSERT_LE(search.At(cell->ax_, cell->ay_).cost_, steps * MapBase::ONE_STEP_COST + 1);
  }
}

TEST(GridTest, APointBelongsToTheCellWhoseDiamondHoldsIt) {
  const Maze maze({"."});
  // Two of these cells lie outside a maze of one cell, so the conversion has to work by arithmetic
  // alone, without regard to the map's size.
  for (const Point cell : {Point{0, 0}, Point{7, 2}, Point{2, 9}}) {
    const Point center = maze.GetCellCenter(cell.x, cell.y);
    for (const Point off :
         {Point{0, 0}, Point{25, 0}, Point{-25, 0}, Point{0, 12}, Point{0, -12}}) {
      EXPECT_EQ(maze.GetCellLocation(center.x + off.x, center.y + off.y), cell);
    }
    // The offset (20, 10) is smaller both ways than the 25 and 12 that still belong to the cell,
    // yet it lies in the next column. A test against a rectangle would get this wrong.
    EXPECT_EQ(maze.GetCellLocation(center.x + 20, center.y + 10), (cell + Point{1, 0}));
  }
}

}  // namespace
}  // namespace game
