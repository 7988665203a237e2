/*
 * Checks the scenery models at several stages: the marks of a composed scene, the painted pixels,
 * the catalog entries and the messages for mistakes. Most tests parse a few lines of model text
 * and compare the result with values worked out by hand, while the last one builds the real
 * scenery and examines its rooms. Floor positions map to the screen with column = x - y and row =
 * (x + y) / 2, which several tests invert.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/models/archives/lift_wires.h"
#include "content/models/archives/terrain.h"
#include "content/models/catalog.h"
#include "content/models/scenery.h"
#include "game/ids/scenery/markers.h"

namespace content {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// GoogleTest makes a new fixture for each test, so models parsed by one test never reach another.
class ModelsTest : public testing::Test {
 protected:
  // The body's lines need their indent, as they follow the `prop` line. Without the ground shadow,
  // only the model itself leaves pixels.
  Shot Shoot(const std::string& body, const View& view = {}) {
    library_.Parse("test.model", "prop subject\n" + body);
    return {library_, library_.Get("subject"), view, {.groundShadow = false}};
  }

  Color Tone(const char* name) const { return build_.GetPalette().GetColor(name, {}); }

  Build build_{SOURCE_FOLDER "/content", SOURCE_FOLDER "/src/game/ids"};
  // Must stay below `build_`, whose palette it is constructed from.
  ModelLibrary library_{build_.GetPalette()};
};

std::vector<Record> MarkersOf(const Animation& animation, int code) {
  std::vector<Record> records = animation.RecordsAt(0);
  std::erase_if(records, [&](const Record& record) { return record.tex != code; });
  return records;
}

TEST_F(ModelsTest, LightsABoxFromTheUpperLeftInBothDirections) {
  library_.Parse("test.model", "prop cube\n  box red 0 0 0 10 10 10");
  // Swapping the floor axes must not swap the light, so the same pixels are expected both times.
  for (const Affine& placement : {Affine(), Affine::Transposition()}) {
    const Shot shot(library_, library_.Get("cube"), {placement}, {.groundShadow = false});
    const auto at = [&](int x, int y) { return shot.Cut({x, y, 1, 1}).Get(0, 0); };

    EXPECT_EQ(at(0, -5), Tone("red3"));
    EXPECT_EQ(at(-5, 2), Tone("red2"));
    EXPECT_EQ(at(5, 2), Tone("red1"));
    EXPECT_EQ(at(10, 0), Tone("red0"));
    // The box is 10 wide, so its outline ends at column 10 and the next pixel is empty.
    EXPECT_EQ(at(11, 0), CLEAR);
  }
}

TEST_F(ModelsTest, CellsTileWithoutGapsOrOverlaps) {
  const Box box{-CELL, 0, 2 * CELL, CELL};
  const Bitmap cell = Shoot("  flat red 0 0 0 30 30").Cut(box);

  for (int y = 0; y < CELL; ++y) {
    for (int x = 0; x < 2 * CELL; ++x) {
      // The neighbours' diamonds lie half a box away in both directions, and the wrap folds all
      // four into the corners: pixel (0, 0) looks at (CELL, CELL / 2), the middle of the diamond.
      // A gap would make both sides false, an overlap both true.
      const bool byNeighbour = cell.IsPainted((x + CELL) % (2 * CELL), (y + CELL / 2) % CELL);
      ASSERT_NE(cell.IsPainted(x, y), byNeighbour) << x << "," << y;
    }
  }
}

// The game spreads the looks over the cells in any order, so they must agree along the border.
TEST_F(ModelsTest, SlopeLooksMeetWithoutASeam) {
  constexpr double BORDER = 1.5;
  for (const Season season : ALL_SEASONS) {
    const Bitmap untouched = PaintSlopeLook(build_.GetPalette(), season, 0);
    for (int look = 1; look < SLOPE_LOOKS; ++look) {
      const Bitmap cell = PaintSlopeLook(build_.GetPalette(), season, look);
      int differing = 0;
      for (int row = 0; row < cell.Height(); ++row) {
        for (int column = 0; column < cell.Width(); ++column) {
          // Turns the pixel's centre back into a floor position. Row 0 at column CELL gives across
          // = 0.25, so x = 0.75 and y = 0.25, which is on the border. Pixels outside the diamond
          // have a negative x or y, or one beyond CELL, and count as border too.
          const double across = (column + 0.5 - CELL) / 2;
          const double x = row + 0.5 + across;
          const double y = row + 0.5 - across;
          const bool onBorder = std::min(x, y) < BORDER || std::max(x, y) > CELL - BORDER;
          if (onBorder) {
            EXPECT_EQ(cell.Get(column, row), untouched.Get(column, row))
                << "look " << look << " at " << column << "," << row;
          } else if (cell.Get(column, row) != untouched.Get(column, row)) {
            ++differing;
          }
        }
      }
      // Without this, a look identical to look 0 would pass.
      EXPECT_GT(differing, 40) << "look " << look << " shows no relief";
    }
  }
}

TEST_F(ModelsTest, ExpandsPropsRowsAndConditions) {
  library_.Parse("props.model", "prop seat gap=4\n  mark visit 0 $gap+1 0 face=sw");
  const Shot shot = Shoot(
      "  put seat 10 0 0 gap=2|6 row=2,5,0,0 turn=90\n"
      "  put seat 0 0 0 if=winter,f1\n"
      "  put seat 0 20 0 if=!snow");

  std::vector<std::tuple<double, double, Facing>> marks;
  for (const Mark& mark : shot.GetScene().marks) {
    marks.emplace_back(mark.point.x, mark.point.y, mark.facing);
  }
  // The row makes two seats, at x 10 and 15, which take the gaps 2 and 6 in turn. Their marks lie
  // 3 and 7 along y; the quarter turn points that to negative x, giving 10 - 3 = 7 and 15 - 7 = 8,
  // and turns SW to NW. The winter seat is absent from the default view, and the last one has the
  // default gap: 20 + 4 + 1 = 25.
  EXPECT_THAT(marks, ElementsAre(std::tuple(7, 0, FACING_NW), std::tuple(8, 0, FACING_NW),
                                 std::tuple(0, 25, FACING_SW)));
}

TEST_F(ModelsTest, NamesTheFileLineAndRuleOfAMistake) {
  const std::pair<const char*, const char*> mistakes[]{
      {"box red 0 0 0 1 1", "cannot take 5 numbers"},
      {"box red 0 0 0 1 1 0", "no size"},
      {"box red 0 0 0 1 1 tall", "not a number"},
      {"box red/paisley 0 0 0 1 1 1", "no pattern"},
      {"box $colour 0 0 0 1 1 1", "nothing sets"},
      {"blob red 0 0 0", "no statement"},
      {"put ghost 0 0 0", "no model"},
      {"decal ghost 0 0 0", "no grid"},
      {"mark visit 0 0 0 face=up", "a mark faces"},
  };
  for (const auto& [line, rule] : mistakes) {
    ModelLibrary library(build_.GetPalette());
    library.Parse("test.model", std::string("# A comment.\nprop broken\n  ") + line);
    EXPECT_THAT([&] { Scene::Compose(library, library.Get("broken")); },
                ThrowsMessage<ContentError>(
                    testing::AllOf(HasSubstr("test.model:3: broken"), HasSubstr(rule))));
  }
}

TEST_F(ModelsTest, ASidewaysRoomOpensToTheRightInItsFirstDirection) {
  library_.Parse("test.model", "room bar 2x1 sideways gate=1\n  mark visit 9 9 0 face=ne pose=sit");
  const ModelCatalog catalog(library_, build_.GetIds());
  const ModelInfo& bar = *catalog.Find("bar");
  const int sit = build_.GetIds().Get("RESBODY_SEB_SIT", {});

  EXPECT_EQ(std::pair(bar.width, bar.height), std::pair(1, 2));
  // The gate is the second cell in both directions: the second row here, the second column in the
  // turned grid.
  EXPECT_EQ(bar.arriveMap, (ArriveMap{{0}, {2}}));
  EXPECT_EQ(bar.arriveMapU, (ArriveMap{{0, 4}}));
  // The mark's NE holds for the second direction and becomes NW in the first.
  EXPECT_THAT(bar.moveSeb, ElementsAre(sit + FACING_NW));
  EXPECT_THAT(bar.moveSebU, ElementsAre(sit + FACING_NE));
}

TEST_F(ModelsTest, RefusesAStationWhereNobodyCouldBoardOrGetOff) {
  // The first two columns complete the second and third wire marks of the station below. The first
  // two cases lack one timing each, the third has both in the wrong order, and the last two have
  // only one half of the pair timing=3 and crossed=3.
  const std::tuple<const char*, const char*, WirePath, const char*> stations[]{
      {"", "timing=1", WirePath::START, "nobody would board"},
      {"timing=2", "", WirePath::START, "nobody would be called"},
      {"timing=1", "timing=2", WirePath::START, "timing=1 comes after timing=2"},
      {"", "crossed=3", WirePath::END, "nobody would get off"},
      {"timing=3", "", WirePath::CROSSED_END, "no wire mark has crossed=3"},
  };
  for (const auto& [first, second, path, rule] : stations) {
    ModelLibrary library(build_.GetPalette());
    library.Parse("test.model", fmt::format("prop station 3x3\n"
                                            "  mark wire 0 0 0 row=2,9,0,0\n"
                                            "  mark wire 20 0 0 {}\n"
                                            "  mark wire 30 0 0 {}\n"
                                            "  mark wire 40 0 0 row=3,9,0,0",
                                            first, second));
    const WirePath kind = path;
    EXPECT_THAT([&] { AnimateWirePath(library, library.Get("station"), kind, false); },
                ThrowsMessage<ContentError>(HasSubstr(rule)));
  }
}

// A guest who stood outside the footprint would be sorted and lit as if in the next cell.
TEST_F(ModelsTest, EveryRoomKeepsItsPeopleInsideInBothDirections) {
  BuildScenery(build_);
  const ModelLibrary library = ModelLibrary::Read(build_);
  const ModelCatalog catalog(library, build_.GetIds());
  const SpriteSet& chips = *build_.FindSprites("chip");

  for (const Model* room : library.OfKind(ModelKind::ROOM)) {
    const ModelInfo& info = *catalog.Find(room->key);
    for (const int seb : {info.seb, info.turnSeb}) {
      SCOPED_TRACE(fmt::format("{}, set {}", room->key, seb));
      // The turned set swaps the sides: a 3x2 room gives 3 and 6 / 3 = 2, then 2 and 6 / 2 = 3.
      const int width = seb == info.seb ? info.width : info.height;
      const int height = info.width * info.height / width;
      const Spot origin = BackCorner(width, height) - Spot{chips.IsMirrored(seb) ? 2 * CELL : 0, 0};

      const Animation& animation = *chips.FindAnimation(seb);
      // Lost visit markers would otherwise go unnoticed, since the loop below checks only those it
      // finds.
      EXPECT_EQ(std::ssize(MarkersOf(animation, MARKER_VISIT)), info.Count("visit"));
      for (const int code : {MARKER_VISIT, MARKER_CLERK, MARKER_BED, MARKER_LOCKER, MARKER_NODE}) {
        for (const Record& marker : MarkersOf(animation, code)) {
          const Spot spot = Spot{marker.x, marker.y} - origin;
          // Recovers the floor x, and the next check the floor y: column 6 and row 7 give 7 + 3 =
          // 10 and 7 - 3 = 4. A marker exactly on the edge fails.
          EXPECT_THAT(spot.y + spot.x / 2,
                      testing::AllOf(testing::Gt(0), testing::Lt(width * CELL)));
          EXPECT_THAT(spot.y - spot.x / 2,
                      testing::AllOf(testing::Gt(0), testing::Lt(height * CELL)));
        }
      }
    }
  }
}

}  // namespace
}  // namespace content
