// The loop that the cars follow, and the lean of the tower heads that carry it.

#include "game/map/drawing/sprite_layers.h"
#include "game/map/lifts/lift_car.h"

namespace game {
namespace {

// The loop runs out along one cable and back along the other.
constexpr int OUTWARD_STRAND = 0;
constexpr int RETURN_STRAND = 3;

// In a station's wire animation the path round the wheel begins at this layer.
constexpr int FIRST_PATH_LAYER = 6;
// Places along that path, counted from 0.
constexpr int CAR_PLACE = 2;
constexpr int END_TURN_PLACE = 4;

// How level a cable must be, in percent, for each class.
constexpr int LOW_POW_LEVELNESS = 36;
constexpr int HIGH_POW_LEVELNESS = 69;

struct PathPoint {
  Point at;
  int timing;
};

Array<PathPoint> GetStationPath(const LiftNode& station) {
  const Seb& seb = *station.GetWirePath();
  Array<PathPoint> path;
  for (int layer = FIRST_PATH_LAYER; layer < seb.GetLayersNum(); layer++) {
    const SpriteRecord sprite = *seb.GetSprite(0, layer);
    path.push_back(
        {{station.x_ + GetMirrorShift(seb) + sprite.transX, station.y_ + sprite.transY}, sprite.u});
  }

  if (seb.IsFlipHorizontal()) std::ranges::reverse(path);
  return path;
}

// Cars of a reversed line run through the loop backwards, so its first half leads down.
class LoopBuilder {
 public:
  explicit LoopBuilder(LiftSet& line)
      : line_(line),
        forwards_(!line.Reverse()),
        outwardState_(forwards_ ? LiftCar::STATE_RISE : LiftCar::STATE_DOWN),
        returnState_(forwards_ ? LiftCar::STATE_DOWN : LiftCar::STATE_RISE) {}

  void AddOutward(const LiftNode& node) {
    Add(node, node.GetWirePos(false, 0, 0)[OUTWARD_STRAND], outwardState_,
        GetApproachTiming(node, forwards_));

    if (node.IsTower()) {
      AddCar();
      Add(node, node.GetWirePos(true, 0, 0)[OUTWARD_STRAND], outwardState_);
    } else if (node.IsTypeEnd()) {
      const Array<PathPoint> path = GetStationPath(node);
      for (int i = 0; i < path.Length(); i++) {
        Add(node, path[i].at, i < END_TURN_PLACE ? outwardState_ : returnState_, path[i].timing);
        if (i == CAR_PLACE) AddCar();
      }
    }
  }

  void AddReturn(const LiftNode& node) {
    Add(node, node.GetWirePos(true, 0, 0)[RETURN_STRAND], returnState_,
        GetApproachTiming(node, !forwards_));

    if (node.IsTower() || node.type_ == LiftNode::TYPE_END_2) {
      Add(node, node.GetWirePos(false, 0, 0)[RETURN_STRAND], returnState_);
      if (node.IsTower()) AddCar();
    } else if (node.type_ == LiftNode::TYPE_START) {
      const Array<PathPoint> path = GetStationPath(node);
      for (int i = path.Length() - 1; i >= 0; i--) {
        const bool leaving = forwards_ && i == 0;
        Add(node, path[i].at, leaving ? LiftCar::STATE_RISE : LiftCar::STATE_DOWN, path[i].timing);
        if (i == CAR_PLACE) AddCar();
      }
    }
  }

 private:
  int GetApproachTiming(const LiftNode& node, bool rising) const {
    const bool atTop = &node == line_.GetGetOffNode();
    return rising && atTop ? LiftCar::TIMING_GET_OFF_SOON : LiftCar::TIMING_NONE;
  }

  void Add(const LiftNode& node, Point at, int state, int timing = LiftCar::TIMING_NONE) {
    line_.liftRoot_.push_back({at.x, at.y, state, timing, node.type_});
  }

  // On the point added last.
  void AddCar() {
    const LiftRootPoint& point = line_.liftRoot_.back();
    line_.lift_.push_back(
        MakeShared<LiftCar>(line_, point.x, point.y, line_.liftRoot_.Length() - 1));
  }

  LiftSet& line_;
  bool forwards_;
  int outwardState_;
  int returnState_;
};

// How hard the cable from `from` pulls the head of `to` sideways; negative to the left.
int GetShaftHeadPow(const LiftNode& to, const LiftNode& from) {
  const auto dx = static_cast<float>(to.x_ - from.x_);
  const auto dy = static_cast<float>(to.y_ - from.y_);
  const int levelness = ToInt(std::abs(dx / std::sqrt(dx * dx + dy * dy) * 100));

  int pow = LiftNode::SHAFT_POW_NONE;
  if (levelness > LOW_POW_LEVELNESS) pow = LiftNode::SHAFT_POW_LOW;
  if (levelness > HIGH_POW_LEVELNESS) pow = LiftNode::SHAFT_POW_HIGH;
  return dx < 0 ? -pow : pow;
}

// The leans are upright, then two to the left, then two to the right.
void SetShaftHeadDir(LiftNode& tower, int pow) {
  tower.shaftDir_ = pow > 0 ? LiftNode::SHAFT_POW_HIGH + pow : -pow;
}

}  // namespace

void LiftSet::UpdateLiftRoot() {
  liftRoot_.clear();
  lift_.clear();
  if (node_.empty()) return;

  LoopBuilder loop(*this);
  for (const auto& node : node_) loop.AddOutward(*node);
  for (int i = node_.Length() - 1; i >= 0; i--) loop.AddReturn(*node_[i]);

  for (const auto& car : lift_) car->SetDir();
}

void LiftSet::AdjustShaftHead() {
  for (int i = 1; i < node_.Length(); i++) {
    LiftNode& tower = *node_[i];
    if (!tower.IsTower()) continue;

    int pow = GetShaftHeadPow(tower, *node_[i - 1]);
    if (node_.HasIndex(i + 1)) pow = (pow + GetShaftHeadPow(*node_[i + 1], tower)) / 2;
    SetShaftHeadDir(tower, pow);
  }
}

}  // namespace game
