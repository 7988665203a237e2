// Slopes, carpets and walls choose their pictures by their neighbours.

#include "game/data/facilities/chip_model.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/map/wall_frames.h"

namespace game {
namespace {

using namespace grid;

// One bit per side, so a set of sides fits in an int that can be a switch label or a table index.
constexpr int U = Bit(UP);
constexpr int R = Bit(RIGHT);
constexpr int D = Bit(DOWN);
constexpr int L = Bit(LEFT);
constexpr int ALL_SIDES = U | R | D | L;

// Also written into the open middle cells of a doorway.
constexpr int NO_FRAME = -1;

// The bits of the sides on which the neighbour of (x, y) passes the test.
template <class Test>
int MatchSides(int x, int y, Test test) {
  // The test also gets coordinates beyond the edge of the map, so it must cope with a missing
  // cell.
  int sides = 0;
  for (int dir = 0; dir < DIRECTION_COUNT; dir++) {
    if (test(x + Step(dir).x, y + Step(dir).y)) sides |= Bit(dir);
  }
  return sides;
}

// Three matching sides make a straight edge and two adjoining ones a corner; a slope that goes on
// everywhere but down gets frame 0. Opposite pairs, single sides and none have no picture.
// ALL_SIDES is not handled here because AdjustGround sends it to GetSlopeCornerFrame.
int GetSlopeEdgeFrame(int sides) {
  switch (sides) {
    case ALL_SIDES & ~D: return 0;
    case ALL_SIDES & ~R: return 1;
    case ALL_SIDES & ~U: return 2;
    case ALL_SIDES & ~L: return 3;
    case U | R: return 8;
    case D | L: return 9;
    case U | L: return 10;
    case D | R: return 11;
    default: return NO_FRAME;
  }
}

// Inside a slope only a single missing diagonal neighbour makes a corner.
template <class Test>
int GetSlopeCornerFrame(int x, int y, Test isSlope) {
  struct Corner {
    Point offset;
    int frame;
  };
  constexpr Corner CORNERS[] = {{{-1, 1}, 4}, {{1, -1}, 5}, {{1, 1}, 6}, {{-1, -1}, 7}};

  int frame = NO_FRAME;
  for (const Corner& corner : CORNERS) {
    if (isSlope(x + corner.offset.x, y + corner.offset.y)) continue;
    // A second gap among the diagonals has no picture of its own, so the cell falls back to none.
    if (frame != NO_FRAME) return NO_FRAME;
    frame = corner.frame;
  }
  return frame;
}

// By the sides on which the same carpet goes on.
constexpr FixedArray CARPET_FRAMES{0, 7, 4, 12, 5, 2, 14, 8, 6, 15, 1, 10, 13, 11, 9, 3};

// The open sides are those where the floor ends. Adding the parity of the column or row alternates
// two pictures along a wall: open upwards at x = 5 gives WALL_UP + 1. Floor open on opposite
// sides, or on three or more, gets no wall.
int GetWallFrame(int openSides, int x, int y) {
  switch (openSides) {
    case U: return WALL_UP + x % 2;
    case R: return WALL_RIGHT + y % 2;
    case D: return WALL_DOWN + x % 2;
    case L: return WALL_LEFT + y % 2;
    case U | L: return WALL_UP_LEFT;
    case U | R: return WALL_UP_RIGHT + x % 2;
    case D | R: return WALL_DOWN_RIGHT;
    case D | L: return WALL_DOWN_LEFT + x % 2;
    default: return NO_FRAME;
  }
}

bool HasLayout(const MapChip& chip, int frame) {
  return chip.wallFrame_ == frame || chip.wallFrame_ == frame + 1;
}

// The anchor is the rightmost column, so with width 3 and ax_ 10 the doorway covers columns 8 to
// 10: left jamb, gap, right jamb. The wall frames must already be set, because the jambs depend on
// them.
void CutDoorway(const Map& map, const Building& entrance) {
  const int width = entrance.GetModel()->width_;
  const bool inFrontWall = entrance.dir_ == 1;
  const int row = inFrontWall ? entrance.ay_ - 1 : entrance.ay_;

  for (int column = 0; column < width; column++) {
    const Ptr<MapChip> chip = map.GetMapChip(entrance.ax_ - width + 1 + column, row);
    if (!chip || !chip->IsFloor()) continue;

    if (column == 0) {
      const int jamb = inFrontWall ? JAMB_FRONT_LEFT : JAMB_BACK_LEFT;
      // Reads the old frame before replacing it: where the wall turns at this cell, the jamb has
      // to include the corner.
      chip->wallFrame_ = HasLayout(*chip, WALL_UP_LEFT) ? JAMB_CORNER_LEFT : jamb;
    } else if (column == width - 1) {
      const int jamb = inFrontWall ? JAMB_FRONT_RIGHT : JAMB_BACK_RIGHT;
      chip->wallFrame_ = HasLayout(*chip, WALL_UP_RIGHT) ? JAMB_CORNER_RIGHT : jamb;
    } else {
      chip->wallFrame_ = NO_FRAME;
    }
  }
}

}  // namespace

// The cast is unchecked, so every cell of a MapExBase has to be a ChipExBase.
Ptr<ChipExBase> MapExBase::GetExChip(int xi, int yi) const {
  return static_cast<ChipExBase*>(GetAryBaseChip(xi, yi).get());
}

// Cells beyond the map count as no slope, so a slope at the border gets an edge. Other cells keep
// their groundFrame_.
void MapExBase::AdjustGround() {
  const auto isSlope = [this](int x, int y) {
    const Ptr<ChipExBase> chip = GetExChip(x, y);
    return chip && chip->IsSlope();
  };

  for (int y = 0; y < GetHeightNum(); y++) {
    for (int x = 0; x < GetWidthNum(); x++) {
      if (!isSlope(x, y)) continue;

      const int sides = MatchSides(x, y, isSlope);
      GetExChip(x, y)->groundFrame_ =
          sides == ALL_SIDES ? GetSlopeCornerFrame(x, y, isSlope) : GetSlopeEdgeFrame(sides);
    }
  }
}

// Only equal carpet ids join, so two different carpets side by side each show a border. Cells
// without a carpet, which have a negative id, keep their frame.
void MapExBase::AdjustCarpet() {
  for (int y = 0; y < GetHeightNum(); y++) {
    for (int x = 0; x < GetWidthNum(); x++) {
      ChipExBase& chip = *GetExChip(x, y);
      const int carpet = chip.GetCarpetID();
      if (carpet < 0) continue;

      // The side bits form the index into the table: a lone piece has index 0 and takes frame 0.
      chip.groundFrame_ = CARPET_FRAMES[MatchSides(x, y, [&](int nextX, int nextY) {
        const Ptr<ChipExBase> next = GetExChip(nextX, nextY);
        return next && next->GetCarpetID() == carpet;
      })];
    }
  }
}

// A missing cell counts as outdoors, so floor at the border of the map is walled too.
void Map::AdjustWall() {
  const auto isOutdoors = [this](int x, int y) {
    const Ptr<MapChip> chip = GetMapChip(x, y);
    return !chip || !chip->IsFloor();
  };

  // Doorways wait until every cell has its wall frame; cut earlier, a jamb could be overwritten
  // when the loop reached its cell.
  Array<Ptr<Building>> entrances;
  for (MapChip& chip : mapchips_) {
    chip.wallFrame_ = chip.IsFloor() ? GetWallFrame(MatchSides(chip.ax_, chip.ay_, isOutdoors),
                                                    chip.ax_, chip.ay_)
                                     : NO_FRAME;

    const Ptr<Building> building = chip.GetAnchoredBuilding();
    if (building && building->GetModel()->type_ == ChipModel::TYPE_ENTRANCE) {
      entrances.push_back(building);
    }
  }

  for (const Building* entrance : entrances) CutDoorway(*this, *entrance);
}

}  // namespace game
