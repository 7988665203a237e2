// Planning a run: a zigzag walk over the blocks of the piste, then a line of targets through it.

#include "framework/base/config.h"
#include "framework/base/maths/geometry.h"
#include "game/actors/actor_tools.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/ski.h"
#include "game/data/people/figures.h"
#include "game/ids/row_ids.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"

namespace game {
namespace {

constexpr int LEFT = TrickNode::DIR_LEFT;
constexpr int CENTER = TrickNode::DIR_CENTER;
constexpr int RIGHT = TrickNode::DIR_RIGHT;

constexpr int BEZIER_END = 4096;
// Targets keep this far below the guest, so that a run never starts uphill.
constexpr int STRAIGHT_CLEARANCE = 10;
constexpr int CURVE_CLEARANCE = 18;

// The ramp or mogul field that a step from a block would enter the right way round.
std::optional<TrickCell> GetTrickChip(Point block, int dir, const Map& map) {
  const Point next = block + TrickNode::DIRS[dir];
  // A block is judged by its first chip alone.
  const Ptr<MapChip> chip = map.GetMapChip(next.x * grid::BLOCK_SIZE, next.y * grid::BLOCK_SIZE);
  const Ptr<Building> building = chip ? chip->GetBuilding() : nullptr;
  if (!building) return std::nullopt;

  // Indexed by the direction of the step, it gives the facing that a ramp needs for the guest to
  // ride along it. A ramp facing another way is ignored, and a mogul field can be entered only
  // from straight above.
  constexpr FixedArray RAMP_DIRS{3, 2, 1};
  const int type = building->GetModel()->GetPisteType();
  const bool usable = type == ChipModel::PISTE_BUILD_TYPE_JUMP
                          ? building->dir_ == RAMP_DIRS[dir]
                          : type == ChipModel::PISTE_BUILD_TYPE_POKO && dir == CENTER;
  if (!usable) return std::nullopt;
  // The cell names the block being left, not the one that the feature stands on.
  return TrickCell{block.x, block.y, dir, building->modelID_};
}

// Walks down the blocks of the piste in a repeating pattern of steps.
class BlockWalk {
 public:
  // The pattern and the map are kept by reference, so both must outlive the walk.
  BlockWalk(const Array<int>& pattern, const Map& map, Point start, bool school)
      : pattern_(pattern), map_(map), block_(start), school_(school) {}

  Array<TrickCell> Run() {
    // The test for an empty list makes the walk yield at least one cell, even for a guest who
    // starts at or below the end of the piste. A pass may also add nothing, when ChooseStep has
    // only moved the pattern on.
    while (cells_.empty() || block_.y < map_.pisteEndY_ / grid::BLOCK_SIZE) {
      if (TakeFeature()) continue;
      if (const std::optional<int> dir = ChooseStep()) {
        Step(*dir, -1);
        retries_ = 0;
      }
    }
    return cells_;
  }

 private:
  // position_ only ever grows; the remainder is what makes the pattern repeat.
  int PatternDir(int ahead) const { return pattern_[(position_ + ahead) % pattern_.Length()]; }

  int StateTowards(int dir) const {
    const Point next = block_ + TrickNode::DIRS[dir];
    return map_.GetPlayAreaState(next.x, next.y);
  }

  // How far ahead in the pattern the first step onto open piste is.
  std::optional<int> FirstOpenStep() const {
    for (int ahead = 0; ahead < pattern_.Length(); ++ahead) {
      if (StateTowards(PatternDir(ahead)) == Map::PISTE_NODE_PASS) return ahead;
    }
    return std::nullopt;
  }

  void Step(int dir, int modelID) {
    // Records the block being left together with the way out of it, so this must come before the
    // move.
    cells_.push_back({block_.x, block_.y, dir, modelID});
    block_ = block_ + TrickNode::DIRS[dir];
  }

  bool TakeFeature() {
    // A class takes each feature it can. Others skip half of them, but only while the pattern
    // offers an open step; without one, the feature is tried for certain.
    if (!school_ && FirstOpenStep() && !Chance(50)) return false;

    // Straight down is tried before the pattern's own next step. The pattern's position does not
    // move for a feature, so the zigzag resumes where it was.
    std::optional<TrickCell> feature = GetTrickChip(block_, CENTER, map_);
    if (!feature) feature = GetTrickChip(block_, PatternDir(0), map_);
    if (!feature) return false;

    // The next step starts on the feature's own block.
    Step(feature->dir, feature->modelID);
    // The feature's block is recorded here with the same direction and again when the next step
    // leaves it. The two equal directions make LinePlanner lay a straight line onto the feature.
    cells_.push_back({block_.x, block_.y, feature->dir, feature->modelID});
    return true;
  }

  int LeastCrowdedStep() const {
    int best = LEFT;
    int bestState = INT_MAX;
    for (const int dir : {LEFT, CENTER, RIGHT}) {
      const int state = StateTowards(dir);
      // Only states above PISTE_NODE_COST_START compete, and the lowest wins. On a tie the earlier
      // direction stays, in the order left, centre, right; if none qualifies, the answer is left.
      if (state <= Map::PISTE_NODE_COST_START || state >= bestState) continue;
      best = dir;
      bestState = state;
    }
    return best;
  }

  // Nothing when the pattern has only moved on to try its next step.
  std::optional<int> ChooseStep() {
    if (StateTowards(PatternDir(0)) == Map::PISTE_NODE_NONE) {
      // Keeps the walk from turning over the pattern forever. With four steps, three failures move
      // the pattern on and the fourth goes straight down without a check. Run clears the count
      // after each step that ChooseStep yields.
      if (retries_ + 1 >= pattern_.Length()) return CENTER;
      ++retries_;
      ++position_;
      return std::nullopt;
    }

    const std::optional<int> ahead = FirstOpenStep();
    // The pattern does not advance here, since none of its steps was used.
    if (!ahead) return LeastCrowdedStep();
    const int dir = PatternDir(*ahead);
    // Skips the blocked steps and the one just taken: from position 2 with one blocked step, step
    // 3 is used and the pattern goes on at 4, which wraps to 0 in a pattern of four.
    position_ += *ahead + 1;
    return dir;
  }

  const Array<int>& pattern_;
  const Map& map_;
  Point block_;
  bool school_;
  int position_ = 0;
  int retries_ = 0;
  Array<TrickCell> cells_;
};

// Skill widens the choice but never removes the easy tricks, so a good rider still slides at
// times. The limits are exclusive: 300 draws from slide and switch, 301 adds carve and butter.
int DrawBoardTrick(int skill) {
  Array<int> tricks{TRICK_BOARD_SLIDE};
  if (skill > 200) tricks.push_back(TRICK_BOARD_SWITCH);
  if (skill > 300) tricks.insert(tricks.end(), {TRICK_BOARD_CARVE, TRICK_BOARD_BUTTER});
  if (skill > 400) tricks.push_back(TRICK_BOARD_SPIN);
  return Lib::Random(tricks);
}

int ChooseTrick(const HumanCustomer& guest) {
  constexpr FixedArray<int, 3> SKI_TRICKS_BY_LEVEL{TRICK_SNOWPLOUGH, TRICK_PARALLEL, TRICK_CARVING};
  const int skill = guest.GetParam(Ski::PARAM_SKILL);
  switch (guest.GetStyle()) {
    case HumanCustomer::STYLE_SLED: return TRICK_SLED;
    case HumanCustomer::STYLE_BOARD: return DrawBoardTrick(skill);
    case HumanCustomer::STYLE_SKI:
      // Skill below 200 gives the first trick, 200 to 399 the second, and anything higher the
      // third. For a class the instructor's level is the index itself, so it must lie between 0
      // and 2.
      return SKI_TRICKS_BY_LEVEL[guest.IsSchoolPlay() ? guest.GetInstructorLv()
                                                      : std::min(skill / 200, 2)];
    default: return TRICK_SNOWPLOUGH;
  }
}

// Lays targets along a walk: one for a straight step, one per animation frame round a turn.
class LinePlanner {
 public:
  explicit LinePlanner(const HumanCustomer& guest) : guest_(guest), trickID_(ChooseTrick(guest)) {}

  Array<TrickNode> Run(const Array<TrickCell>& cells) {
    // Each target needs the cell after it, so the last cell starts nothing of its own.
    for (int index = 0; index + 1 < cells.Length(); ++index) {
      // A boarder may change tricks on the way, whereas the other styles keep the one drawn in the
      // constructor.
      if (index % 2 == 0 && guest_.GetStyle() == HumanCustomer::STYLE_BOARD) {
        trickID_ = ChooseTrick(guest_);
      }

      const TrickCell& from = cells[index];
      const TrickCell& to = cells[index + 1];
      if (from.dir == to.dir) {
        AddStraight(from, to);
      } else if (index + 2 < cells.Length()) {
        AddTurn(from, to, cells[index + 2]);
        // A turn uses three cells, and the extra step makes its last cell the start of what
        // follows: after cells 0, 1 and 2, the loop goes on from 2.
        ++index;
      } else {
        // A turn at the very end has no third cell to curve towards, so it shrinks to one target
        // in the last cell.
        AddNode(from.modelID != -1 ? from : to, Centre(to), to.dir);
      }
    }
    return nodes_;
  }

 private:
  Point Centre(const TrickCell& cell) const {
    return guest_.map_->GetPlayAreaCellCenter(cell.ax, cell.ay);
  }

  Trick& CurrentTrick() const { return *App().trickList_[trickID_]; }

  // The y axis grows downwards: for a guest at 100, a point at 109 is still above and one at 110
  // is not.
  bool IsAboveGuest(Point point) const { return point.y < guest_.y_ + STRAIGHT_CLEARANCE; }

  // Where a line passes straight below the guest.
  std::optional<Point> CrossingBelowGuest(Point from, Point to) const {
    const auto exact = [](Point point) {
      return PointF{static_cast<float>(point.x), static_cast<float>(point.y)};
    };
    // A vertical line at the guest's x, from the clearance down to 1000 below. A path that misses
    // it has no crossing, and the caller then uses its own fallback.
    const Segment plumb{{guest_.x_, guest_.y_ + STRAIGHT_CLEARANCE}, {guest_.x_, guest_.y_ + 1000}};
    const std::optional<PointF> crossing = OrvoMath::CheckHitLine({exact(from), exact(to)}, plumb);
    if (!crossing) return std::nullopt;
    return Point{ToInt(crossing->x), ToInt(crossing->y)};
  }

  TrickNode& AddNode(const TrickCell& cell, Point target, int dir) {
    return nodes_.emplace_back(TrickNode{.aryX_ = cell.ax,
                                         .aryY_ = cell.ay,
                                         .trickChipModelID_ = cell.modelID,
                                         .x_ = target.x,
                                         .y_ = target.y,
                                         .dir_ = dir,
                                         .trickID_ = trickID_});
  }

  void AddStraight(const TrickCell& from, const TrickCell& to) {
    const Point way = Centre(to) - Centre(from);
    // The target lies a quarter of the way along: from (100, 200) to (140, 220) it is (110, 205).
    // For a guest at y 200 that is too high, so the rest of the line is searched for a point below
    // the guest.
    Point target = Centre(from) + Point{way.x / 4, way.y / 4};
    if (IsAboveGuest(target)) target = CrossingBelowGuest(target, Centre(to)).value_or(Centre(to));
    AddNode(from, target, from.dir);
  }

  // A zigzag cuts its corner; any other turn swings out.
  Point Apex(const TrickCell& from, const TrickCell& corner, const TrickCell& to) const {
    if (from.dir == CENTER) return Centre(corner);

    int swing = -1;
    if (from.dir != to.dir) {
      const Array<int>& bulges = CurrentTrick().curveBulge_;
      // A class always takes the last bulge, so its turns do not vary by chance; others draw one.
      swing = guest_.IsSchoolPlay() ? bulges[bulges.Length() - 1] : Lib::Random(bulges);
    }
    // Outwards is the side that the guest was heading for. Coming from the left step, a swing of 2
    // puts the apex two STEP_X left of the corner, and the zigzag's -1 puts it one STEP_X right.
    return Centre(corner) + Point{(from.dir == LEFT ? -swing : swing) * Map::STEP_X, 0};
  }

  void AddTurn(const TrickCell& from, const TrickCell& corner, const TrickCell& to) {
    // Starts from the last target laid, so that the curve joins the line before it.
    Point start = nodes_.empty() ? Centre(from) : Point{nodes_.back().x_, nodes_.back().y_};
    if (IsAboveGuest(start)) start = CrossingBelowGuest(start, Centre(corner)).value_or(start);
    const Point apex = Apex(from, corner, to);

    // A turn out of a straight descent gets three plain targets and no curve frames.
    if (from.dir == CENTER) {
      AddNode(from, start, from.dir);
      AddNode(corner, apex, corner.dir);
      AddNode(to, Centre(to), to.dir);
      return;
    }

    // The side on which the apex lies decides which way the curve animation leans first. When the
    // apex is level with the start, the directions of the steps decide.
    const bool rightFirst =
        apex.x == start.x ? from.dir == RIGHT && corner.dir == LEFT : apex.x > start.x;
    const int curve = rightFirst ? TrickNode::CURVE_RIGHT_LEFT : TrickNode::CURVE_LEFT_RIGHT;
    const int frames = CurrentTrick().GetCurveMaxFrame(curve);
    for (int frame = 0; frame < frames; ++frame) {
      // Each frame gets its own point, so the pose and the place on the curve advance together.
      // With 8 frames the step is 512 and the last point is at 4096, the end; with 10 it is 409,
      // and the last point, at 4090, falls just short.
      Point target = Graph::Bezier(start, apex, Centre(to), BEZIER_END / frames * (frame + 1));
      if (target.y < guest_.y_ + CURVE_CLEARANCE) target.y = ToInt(guest_.y_) + CURVE_CLEARANCE;

      // The reference points into nodes_ and is good only until the next node is added, so the
      // curve and frame are set at once.
      TrickNode& node = AddNode({from.ax, from.ay, from.dir, to.modelID}, target, to.dir);
      node.curve_ = curve;
      node.frame_ = frame;
    }
  }

  const HumanCustomer& guest_;
  int trickID_;
  Array<TrickNode> nodes_;
};

}  // namespace

Array<TrickCell> HumanCustomer::GetTrickCells(const Array<int>& indexs, Map& map, float x, float y,
                                              bool school) {
  Array<TrickCell> cells = BlockWalk(indexs, map, map.GetPlayAreaCellLocation(x, y), school).Run();

  // A feature is marked one cell later than it was chosen, on the cells that lie on it.
  int previous = -1;
  // Chosen models 7, 7, -1 become -1, 7, 7: the block before the feature loses its mark, and both
  // cells on the feature carry it. The last cell's own model is dropped.
  for (TrickCell& cell : cells) std::swap(previous, cell.modelID);
  return cells;
}

Array<TrickNode> HumanCustomer::CreateTrickNode() {
  Array<int> pattern{LEFT, RIGHT, RIGHT, LEFT};
  if (!IsSchoolPlay()) {
    int first = Lib::Random(pattern.Length());
    if (Lib::Random(2) != 0) ++first;
    // Rotation changes where the pattern starts but not its cycle: a start of 1 gives right,
    // right, left, left. The remainder turns a first of 4 back into 0. A class keeps the pattern
    // as written.
    std::rotate(pattern.begin(), pattern.begin() + first % pattern.Length(), pattern.end());
  }

  const Array<TrickCell> cells = GetTrickCells(pattern, *map_, x_, y_, IsSchoolPlay());
  if (Config::DEBUG) debugTrickCells_ = cells;
  return LinePlanner(*this).Run(cells);
}

int HumanCustomer::GetTrickID() const {
  return GetStyle() == STYLE_SKI ? TRICK_PARALLEL : TRICK_SNOWPLOUGH;
}

Ptr<ChipModel> TrickNode::GetChipModel() const {
  return trickChipModelID_ < 0 ? nullptr : App().chipModelList_[trickChipModelID_].get();
}

Ptr<Trick> TrickNode::GetTrick() const {
  return App().trickList_[trickID_];
}

int TrickNode::GetSeb() const {
  // A node counts as part of a curve only when both values are set; with either at -1 it is a
  // straight run.
  return curve_ == -1 || frame_ == -1 ? GetTrick()->schussSeb_ : GetTrick()->curveSeb_[curve_];
}

int TrickNode::GetFrame(const HumanCustomer& guest) const {
  constexpr int DEGREES_PER_FRAME = 30;
  if (curve_ != -1 && frame_ != -1) return frame_;
  // On a straight run the pose follows the heading from the guest to the target: 95 degrees gives
  // frame 3. The cap covers headings beyond the last frame of the animation.
  return std::min(guest.ColSkiAngle(x_, y_) / DEGREES_PER_FRAME,
                  FrameCount(App().resWear_, GetSeb()) - 1);
}

}  // namespace game
