// Laying out a race course.

#include "framework/base/maths/geometry.h"
#include "framework/media/seb.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/race/race_map.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

using enum RaceChip::RowType;
using enum RaceChipModel::Id;

// The index is the row on the map, from the far side to the near one. The lanes, rows 7 to 11,
// must stay together and match LANE_COUNT, because FurnishLane finds a lane by its distance from
// the first.
constexpr FixedArray ROWS{ROW_WOOD,       ROW_WOOD,    ROW_WOOD,       ROW_LIGHTS,    ROW_EMPTY,
                          ROW_UPPER_EDGE, ROW_STARTER, ROW_LANE,       ROW_LANE,      ROW_LANE,
                          ROW_LANE,       ROW_LANE,    ROW_LOWER_EDGE, ROW_LOWER_NET, ROW_WOOD,
                          ROW_WOOD,       ROW_WOOD,    ROW_WOOD,       ROW_WOOD,      ROW_WOOD};

// The values of RallyData::layoutStart_.
enum StartLayout { START_AT_LINE, START_AT_GATES, START_UNDER_ARCH };

// In columns. The run-up and the run-out are as long as each other.
constexpr int RUN_UP = 10;
// The last column of the run-up; the slope begins in the next one.
constexpr int START_COLUMN = RUN_UP - 1;
// With the constant below, this bounds the columns that make up a Lane. A course of length 100 has
// 120 columns, and jumps may stand in 16 to 104, clear of the start at 9 and the goal at 110.
constexpr int FIRST_JUMP_COLUMN = 16;
constexpr int COLUMNS_AFTER_JUMPS = 15;
constexpr int LIGHT_SPACING = 20;

constexpr int FLAG_RARITY = 8;
constexpr int NET_JOINT_LAYER = 3;
constexpr int FIRST_NET_FRAME = 2;
constexpr Point NET_GAP{3, -1};
constexpr int UPPER_NET_SHIFT = RaceMap::STEP_X + 5;

// How much room a kind of jump needs, in positions of a lane.
struct Spacing {
  // The lowest position allowed, counted from the start of the lane and not of the map.
  int first;
  // How far to either side the lane must be free of models.
  int clearance;
};
constexpr Spacing BIG_JUMP_SPACING{10, 10};
constexpr Spacing SMALL_JUMP_SPACING{2, 4};
enum BigJumpFrame { BIG_JUMP_FAR, BIG_JUMP_MIDDLE, BIG_JUMP_NEAR };

using Channels = FixedArray<int, 3>;
constexpr Channels DAYLIGHT{255, 255, 255};
constexpr Channels GLOOM{39, 97, 124};
constexpr int LAST_BRIGHT_WEATHER = 7;
constexpr float LIGHT_REACH = 280;

// Tries the lane's positions in random order and has `place` use the first `count` that have room.
void Scatter(const RaceMap::Lane& lane, int count, Spacing spacing,
             const std::function<void(int position)>& place) {
  // Any model blocks, not just a jump of the same kind. With a clearance of 4, position 10 looks
  // at 6 to 13, cut off at the ends of the lane.
  const auto hasRoom = [&](int position) {
    const int end = std::min(position + spacing.clearance, lane.Length());
    for (int other = std::max(position - spacing.clearance, 0); other < end; other++) {
      if (lane[other]->modelID_ != RaceChip::NO_MODEL) return false;
    }
    return true;
  };

  // Each position is tried once, so a crowded lane ends up with fewer than `count`. The callback
  // must set a model at its position, as that is what the later checks for room see.
  for (const int position : Lib::GetRandTable(lane.Length())) {
    if (count <= 0) return;
    if (position < spacing.first || !hasRoom(position)) continue;

    place(position);
    count--;
  }
}

void SetSmallJumps(const Array<RaceMap::Lane>& lanes, int modelID, int countPerLane) {
  for (const RaceMap::Lane& lane : lanes) {
    Scatter(lane, countPerLane, SMALL_JUMP_SPACING,
            [&](int position) { lane[position]->modelID_ = modelID; });
  }
}

Point GetOffset(const Seb& seb, int layer) {
  const SpriteRecord sprite = *seb.GetSprite(0, layer);
  return {sprite.transX, sprite.transY};
}

// The lower left corner of the joint layer's sprite, relative to the piece: the point where the
// next piece is joined on.
Point GetNetJoint(const Seb& net, int frame) {
  const SpriteRecord joint = *net.GetSprite(frame, NET_JOINT_LAYER);
  return {joint.transX, joint.transY + joint.h};
}

// What a floodlight adds to each channel at a point. Its pool of light is twice as wide as high.
int GetLampLight(Point lamp, Point point) {
  // Halving the sideways distance widens the pool: 200 across counts like 100 down.
  const float across = static_cast<float>(point.x - lamp.x) * 0.5f;
  const auto down = static_cast<float>(point.y - lamp.y);
  return ToInt(
      Graph::Easing(255.f, 0.f, LIGHT_REACH, std::sqrt(across * across + down * down), -40.f));
}

}  // namespace

// The order matters. The cells give the map its size, which Furnish needs to sort the lane chips
// into courseList_, and the jumps are placed by those lists. Big jumps go first, while the lanes
// are still free, since they need the same position in all of them; the small ones then fit in
// around them. The colours come last, as they look for the lights that Furnish has set up.
void RaceMap::CreateCourse(const RallyData& rally) {
  CreateCells(rally.length_);
  AdjustGround();

  courseList_ = Array<Lane>(LANE_COUNT);
  for (RaceChip& chip : mapchips_) Furnish(chip, rally);

  if (rally.layoutSignboard_ == Lib::YES) SetSignboards();
  if (rally.layoutNet_ == Lib::YES) {
    net_[0] = {ID_NET, SetNet(ROW_UPPER_EDGE), {}};
    // Moved only after the net is laid, because SetNet checks the rows with the unshifted points.
    for (Piece& piece : net_[0].pieces) piece.x += UPPER_NET_SHIFT;
    net_[1] = {ID_NET, SetNet(ROW_LOWER_NET), {}};
  }

  SetBigJumps(rally.courseBigJump_);
  SetSmallJumps(courseList_, ID_MINI_JUMP, rally.courseMiniJump_);
  SetSmallJumps(courseList_, ID_POKO_JUMP, rally.courseRough_);

  UpdataMapInfo();
  SetColorMap();
}

void RaceMap::CreateCells(int length) {
  const int columns = length + 2 * RUN_UP;
  std::vector<ChipBase*> cells;
  for (int row = 0; row < ROWS.Length(); row++) {
    for (int column = 0; column < columns; column++) {
      // The address of the chip is kept while mapchips_ still grows, so its container must not
      // move its elements.
      RaceChip& chip = mapchips_.emplace_back(*this, column, row);
      chip.baseType_ = ROWS[row];
      // Only the lanes slope, and only from the end of the run-up on; the run-out slopes as well.
      chip.groundID_ = chip.baseType_ == ROW_LANE && column >= RUN_UP ? ID_SLOPE : ID_GROUND;
      cells.push_back(&chip);
    }
  }
  SetCells(columns, ROWS.Length(), std::move(cells));

  startAX_ = START_COLUMN;
  // For a length of 100 this is column 110, the first of the run-out.
  goalAX_ = columns - RUN_UP;
  startAY_ = goalAY_ = ROWS.IndexOf(ROW_LANE);
}

void RaceMap::Furnish(RaceChip& chip, const RallyData& rally) {
  const bool underArch = rally.layoutStart_ == START_UNDER_ARCH;
  switch (chip.baseType_) {
    case ROW_WOOD:
      chip.modelID_ = ID_WOOD;
      chip.frame_ = Lib::Random(GetSeb(ID_WOOD).GetMaxFrame());
      break;
    case ROW_LIGHTS:
      // At night only, in columns 0, 20, 40 and so on. SetColorMap finds its lamps by this model.
      if (rally.IsNight() && chip.ax_ % LIGHT_SPACING == 0) chip.modelID_ = ID_LIGHT;
      break;
    case ROW_STARTER:
      if (!underArch && chip.ax_ == startAX_) chip.modelID_ = ID_START_FLAG;
      break;
    case ROW_LANE: FurnishLane(chip, rally); break;
    case ROW_LOWER_EDGE:
      // The arch takes the column before the start and comes ahead of the flags, so no flag can
      // replace it.
      if (underArch && chip.ax_ == startAX_ - 1) {
        chip.modelID_ = ID_GATE;
      } else if (rally.layoutFlag_ == Lib::YES && Lib::Random(FLAG_RARITY) == 0) {
        chip.modelID_ = ID_FLAG;
      }
      break;
    default: break;
  }
}

void RaceMap::FurnishLane(RaceChip& chip, const RallyData& rally) {
  // The chips arrive column by column within a row, so a position in a lane is its column less
  // FIRST_JUMP_COLUMN, and the same position lies in the same column in every lane.
  if (chip.ax_ >= FIRST_JUMP_COLUMN && chip.ax_ < GetWidthNum() - COLUMNS_AFTER_JUMPS) {
    courseList_[chip.ay_ - startAY_].push_back(&chip);
  }

  const int layout = rally.layoutStart_;
  if (chip.ax_ == startAX_) {
    // Starting at the line puts the line itself here. Other layouts have the gate here, and those
    // that are not START_AT_GATES add a start line one column further on.
    chip.modelID_ = layout == START_AT_LINE ? ID_GOAL_LINE : ID_RACE_GATE;
  } else if (chip.ax_ == startAX_ + 1 && layout != START_AT_LINE && layout != START_AT_GATES) {
    chip.modelID_ = ID_START_LINE;
  }
  if (chip.ax_ == goalAX_) chip.modelID_ = ID_GOAL_LINE;
}

Point RaceMap::GetRowStart(RaceChip::RowType row) const {
  return GetIsometric(0, ROWS.IndexOf(row));
}

// No board repeats the one before it.
void RaceMap::SetSignboards() {
  const Seb& boards = GetSeb(ID_SIGNBOARD);
  // The distance between the first two layers is the length of a board, by which the row advances.
  const Point step = GetOffset(boards, 1) - GetOffset(boards, 0);
  // With a single frame the search for a different one would never end, and with a step of zero
  // the row would never leave the grid.
  if (boards.GetMaxFrame() < 2 || step == Point{}) {
    throw ArgumentException("a signboard needs two frames and a length");
  }

  signbords_.modelID = ID_SIGNBOARD;
  int previous = -1;
  for (Point at = GetRowStart(ROW_UPPER_EDGE) + GetOffset(boards, 0);; at = at + step) {
    int frame = Lib::Random(boards.GetMaxFrame());
    while (frame == previous) frame = Lib::Random(boards.GetMaxFrame());
    // Leaving the grid is what ends the row.
    if (!GetUnderChip(at.x, at.y)) return;

    // The grid is checked at the point itself, but the board is stored STEP_X to the left of it.
    signbords_.pieces.push_back({at.x - STEP_X, at.y, frame});
    previous = frame;
  }
}

// Each length is chosen so that it ends in the net's own row, until one would leave the grid.
Array<RaceMap::Piece> RaceMap::SetNet(RaceChip::RowType row) const {
  const Seb& net = GetSeb(ID_NET);
  const Point start = GetRowStart(row);
  Array<Piece> pieces{{start.x + STEP_X, start.y + STEP_Y, FIRST_NET_FRAME}};

  while (true) {
    const Piece last = pieces.back();
    const Point joint = Point{last.x, last.y} + GetNetJoint(net, last.frame);
    int chosen = 0;
    // The lengths are tried in random order, so nets differ from course to course. The first that
    // ends in the right row is taken; if none does, frame 0 is used.
    for (const int frame : Lib::GetRandTable(net.GetMaxFrame())) {
      const Point end = joint + GetNetJoint(net, frame);
      const Ptr<RaceChip> chip = GetUnderChip(end.x, end.y);
      // An end outside the grid finishes the net at once, without trying the other lengths.
      if (!chip) return pieces;
      if (chip->baseType_ != row) continue;

      chosen = frame;
      break;
    }
    pieces.push_back({joint.x + NET_GAP.x, joint.y + NET_GAP.y, chosen});
  }
}

// A big jump is one ramp across all the lanes.
void RaceMap::SetBigJumps(int count) {
  // Only the first lane is checked for room, which is enough as long as no other jumps have been
  // placed. The lanes are equally long, so the position exists in each.
  Scatter(courseList_[0], count, BIG_JUMP_SPACING, [&](int position) {
    for (const Lane& lane : courseList_) {
      lane[position]->modelID_ = ID_BIG_JUMP;
      lane[position]->frame_ = BIG_JUMP_MIDDLE;
    }
    // The outer lanes replace the middle frame set in the loop, so that the ramp gets its two
    // ends.
    courseList_.front()[position]->frame_ = BIG_JUMP_FAR;
    courseList_.back()[position]->frame_ = BIG_JUMP_NEAR;
  });
}

void RaceMap::SetColorMap() {
  const Channels& base = GetRallyData().weather_ > LAST_BRIGHT_WEATHER ? GLOOM : DAYLIGHT;
  Array<Point> lamps;
  for (const RaceChip& chip : mapchips_) {
    if (chip.modelID_ == ID_LIGHT) lamps.push_back(GetCellCenter(chip.ax_, chip.ay_));
  }

  lightMap_ = LightMap(GetHeightNum(), Array<LightColor>(GetWidthNum()));
  for (const RaceChip& chip : mapchips_) {
    int added = 0;
    for (const Point lamp : lamps) added += GetLampLight(lamp, GetCellCenter(chip.ax_, chip.ay_));

    const auto level = [&](int channel) {
      // The light of all lamps adds up and is cut off at full brightness. In the gloom, red is 39
      // / 255 without a lamp, while an added 255 makes 294, cut to 255 and so 1.0. In daylight
      // every channel is full already, and lamps change nothing.
      return static_cast<float>(std::clamp(base[channel] + added, 0, 255)) / 255;
    };
    lightMap_[chip.ay_][chip.ax_] = {level(0), level(1), level(2)};
  }
}

}  // namespace game
