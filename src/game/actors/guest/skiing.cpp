// Speed, braking, headings and jumps, and the slopes on which a lesson can start.

#include "framework/base/maths/geometry.h"
#include "game/actors/actor_tools.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/ski.h"
#include "game/ids/interface/effect.h"
#include "game/ids/row_ids.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"

namespace game {
namespace {

// An animation frame marked -100 keeps 99% of the speed, and one marked -199 none.
constexpr int GENTLEST_BRAKE = -100;
constexpr int FULL_BRAKE = -199;
constexpr float SPLASH_SPEED = 4;
constexpr float GRAVITY = 0.098F;

// A class skis at its instructor's pace.
float SkillLevel(const HumanCustomer& guest) {
  // Instructor levels 0, 1 and 2 count as skills of 150, 300 and 450.
  return guest.IsSchoolPlay() ? guest.GetInstructorLv() * 150 + 150
                              : guest.GetParam(Ski::PARAM_SKILL);
}

void AddSlopeStarts(const Map& map, MapChip& chip, Array<HumanCustomer::SlopeStart>& starts) {
  // A start has to be a free chip on the edge of a slope, with no building and no develop_ set.
  if (chip.building_ || !chip.IsSlopeEdge() || chip.develop_) return;

  const int downhill = chip.SearchSlopeDir();
  if (downhill == MapChip::SLOPE_DIR_NONE) return;
  const Point block{chip.ax_ / grid::BLOCK_SIZE, chip.ay_ / grid::BLOCK_SIZE};
  const auto add = [&](int dir) {
    const Point below = block + Lib::DIR_LIST[dir];
    // The neighbouring block on the downhill side must lie in the play area. A chip that slopes
    // both ways is tested for each direction and can yield two starts.
    if (map.CheckPlayAreaAry(below.x, below.y)) starts.push_back({&chip, dir});
  };

  if (downhill == MapChip::SLOPE_DIR_BOTH) {
    std::ranges::for_each(MapChip::SLOPE_DIR, add);
  } else {
    add(downhill);
  }
}

}  // namespace

float HumanCustomer::GetSpeedMax() const {
  return Graph::Easing(3.0F, MAX_SPEED, 800.0F, SkillLevel(*this), 0.0F);
}

float HumanCustomer::GetAccelSpeed() const {
  return Graph::Easing(0.05F, 0.1F, 999.0F, SkillLevel(*this), 0.0F);
}

// brakePow is the mark of the current animation frame. Marks above -100 do not brake: the speed
// stays and the cost is 0. The cost is also returned, so the caller can account for it.
int HumanCustomer::Brake(int brakePow, int dir, int mul) {
  if (brakePow > GENTLEST_BRAKE) return 0;

  const float before = skiSpeed_;
  // A mark of -150 leaves 49%, so a speed of 6 drops to 2.94. Marks must not go below -199, where
  // the factor would turn negative.
  skiSpeed_ = (brakePow - FULL_BRAKE) * before / 100;

  // A slope above the guest's class takes far more out of it.
  const int overreach = map_->GetElevationRank(y_) - GetClassLevel();
  const int loss = ToInt(mul * ((before - skiSpeed_) * 1000));
  // Each rank above the guest's class adds twice the loss: one rank too high doubles it, and two
  // make it fourfold. At or below the class the plain loss applies.
  const int cost = overreach < 1 ? loss : loss * overreach * 2;
  SubPhysical(cost);

  // The test uses the speed left after braking, so a hard stop throws up no snow.
  if (skiSpeed_ >= SPLASH_SPEED && AppData::IsWinter()) {
    const int effect = dir == Lib::DIR_RIGHT ? RESEFFECT_SEB_SPLASH : RESEFFECT_SEB_SPLASH_U;
    splash_.push_back({effect, ToInt(x_), ToInt(y_), 0});
  }
  return cost;
}

int HumanCustomer::ColSkiAngle(float ex, float ey) const {
  return ColSkiAngle(x_, y_, ex, ey);
}

int HumanCustomer::ColSkiAngle(float sx, float sy, float ex, float ey) {
  const int heading = ToInt(Lib::GetDegree(sx, sy, ex, ey)) + 90;
  // Only negative results are wrapped: -10 becomes 350.
  return heading < 0 ? heading + 360 : heading;
}

int HumanCustomer::GetDirToAngle() const {
  // Gives the middle of the facing's quadrant, so GetPlaySkiWalkSeb turns it back into the same
  // facing: a dir_ of 1 gives 315, and 315 / 90 = 3 selects DIR_RIGHT.
  return dir_ >= Lib::DIR_RIGHT && dir_ <= Lib::DIR_LEFT ? 405 - 90 * dir_ : 45;
}

bool HumanCustomer::CheckDirectionOfTravel(bool infinit, int angle) const {
  const Point start = map_->GetPlayAreaCellLocation(x_, y_);
  Point cell = start;
  float x = x_;
  float y = y_;
  // Without infinit this looks one step ahead at top speed, whatever the current speed, and may
  // still end in the same cell. With it, steps repeat until the cell changes, so the answer
  // concerns the next cell on the way.
  do {
    x += GetSpeedMax() * Lib::Cos(angle);
    // Subtracted because y grows downwards while an angle of 90 points up.
    y -= GetSpeedMax() * Lib::Sin(angle);
    cell = map_->GetPlayAreaCellLocation(x, y);
  } while (infinit && cell == start);
  return map_->CheckPlayAreaAry(cell.x, cell.y);
}

bool HumanCustomer::IsFallDown() const {
  return IsRunning(SCR_SKI_TRICK, slot::run::STAGE, slot::run::FALLEN) ||
         IsRunning(SCR_SKI_TRICK, slot::run::STAGE, slot::run::GETTING_UP);
}

FixedArray<int, 3> HumanCustomer::GetSkiTrickExp() const {
  // The experience is kept in the slots of the running command, scaled by EXP_DIV. If the first
  // script is not a run, all three values are zero.
  if (GetFirstScriptID() != SCR_SKI_TRICK) return {};
  const Command& run = *script_.FirstElement();
  return {run[slot::run::SKILL_EXP] / EXP_DIV, run[slot::run::PHYSICAL_EXP] / EXP_DIV,
          run[slot::run::CHARM_EXP] / EXP_DIV};
}

bool HumanCustomer::IsHitNet(Ptr<MapChip> chip, const TrickNode& node) const {
  const Ptr<Building> net = chip ? chip->GetBuilding() : nullptr;
  if (!net || net->GetModel()->GetPisteType() != ChipModel::PISTE_BUILD_TYPE_NET) return false;

  // The net is treated as a line between two posts, whose offsets depend on the frame in which the
  // building is drawn.
  const auto post = [&](int index) {
    const Point offset = ChipModel::netHitInfo[net->GetFrame()][index];
    return PointF{static_cast<float>(net->x_ + offset.x), static_cast<float>(net->y_ + offset.y)};
  };
  const int heading = ColSkiAngle(node.x_, node.y_);
  // On the scale of ColSkiAngle 0 points left and 90 down the screen, the reverse of the angles in
  // CheckDirectionOfTravel, hence the opposite signs. Only the coming step at the current speed is
  // tested against the net.
  const PointF next{x_ - skiSpeed_ * Lib::Cos(heading), y_ + skiSpeed_ * Lib::Sin(heading)};
  return OrvoMath::CheckHitLine({post(0), post(1)}, {{x_, y_}, next}).has_value();
}

Array<HumanCustomer::SlopeStart> HumanCustomer::SearchSlope(int ix, int iy) const {
  Array<SlopeStart> starts;
  // Searches growing squares to the right of and below the start, never above or left of it. Ring
  // 1 visits (0, 1), (1, 1) and (1, 0). A ring is finished before the search stops, so starts at
  // the same distance are all collected.
  for (int ring = 0; starts.empty(); ++ring) {
    // Along the ring's last row, then up its last column.
    for (int step = 0; step <= 2 * ring; ++step) {
      const Ptr<MapChip> chip =
          map_->GetMapChip(ix + std::min(step, ring), iy + std::min(ring, 2 * ring - step));
      // The edge of the map ends the search, which otherwise would have no limit where no slope
      // exists. What this ring has found so far still counts.
      if (!chip) return starts;
      AddSlopeStarts(*map_, *chip, starts);
    }
  }
  return starts;
}

std::optional<MeetingPoint> HumanCustomer::GetPlaySkiSlopPos(Point playCell, bool reverse) const {
  constexpr int SIDE = grid::BLOCK_SIZE;
  // The block diagonally below is a candidate either way; reverse decides which side block joins
  // it.
  const FixedArray offsets{reverse ? Point{0, 1} : Point{1, 0}, Point{1, 1}};

  for (const int choice : Lib::GetRandTable(offsets.Length())) {
    const Point block = playCell + offsets[choice];
    if (!map_->CheckPlayAreaAry(block.x, block.y)) continue;

    for (const int cell : Lib::GetRandTable(SIDE * SIDE)) {
      // The number of a cell unfolds into column and row: with a side of 4, cell 6 is column 2,
      // row 1.
      const Ptr<MapChip> chip =
          map_->GetMapChip(block.x * SIDE + cell % SIDE, block.y * SIDE + cell / SIDE);
      if (!chip || chip->develop_) continue;
      // The search may leave the block, so the meeting point can lie outside the one chosen.
      const Array<SlopeStart> starts = SearchSlope(chip->ax_, chip->ay_);
      if (starts.empty()) continue;

      const SlopeStart start = Lib::Random(starts);
      return MeetingPoint{start.chip->GetCellCenter().x, start.chip->GetCellCenter().y, start.dir};
    }
  }
  return std::nullopt;
}

bool JumpEvent::Update(HumanCustomer& guest, Command& run, int expType, int expMulType,
                       int subHPMul) {
  // The jump's own velocity is set again on each call, so it overrides any other movement until
  // the landing is over.
  guest.vx_ = vx_;
  guest.vy_ = vy_;

  if (step_ == LANDING) {
    guest.overwriteSeb_ = landingSeb_;
    const int frames = FrameCount(App().resWear_, landingSeb_);
    if (++frame_ < frames) return false;
    guest.frame_ = frame_ = frames - 1;
    return true;
  }
  // Nothing moves until the jump has been put in the air with a height above zero.
  if (step_ != IN_THE_AIR || jumpHeight_ <= 0) return false;

  guest.overwriteSeb_ = jumpSeb_;
  // The flight animation stops on its last frame and is held there, however long the jump lasts.
  guest.frame_ = frame_ = std::min(frame_ + 1, FrameCount(App().resWear_, jumpSeb_) - 1);
  ++jumpFrame_;
  // The pull grows with the square of the time in the air: it takes 0.0245 off on frame 1 and
  // 0.392 on frame 4. The rise is changed before the height, so each frame already moves at its
  // new rate.
  jumpPow_ += jumpFrame_ * jumpFrame_ * -GRAVITY * 0.25F;
  jumpHeight_ += jumpPow_;
  if (jumpHeight_ > 0) return false;

  // Everything that a jump earns and costs grows with its time in the air.
  const int rank = guest.map_->GetElevationRank(guest.y_);
  // Twenty frames at rank 1 give 20 * 2 * 30 = 1200 experience. These sums need jumpFrame_, so
  // they must come before it is cleared below.
  guest.AddExp(run, expType, jumpFrame_ * (rank + 1) * 30);
  guest.AddTivra((rank * 4 + 54) * jumpFrame_);
  guest.SubPhysical(subHPMul * (jumpFrame_ + rank + 1) * HumanCustomer::PHYSICAL_MUL);
  guest.AddExpMul(run, expMulType, modelID_ == FACILITY_KICKER ? 100 : 200, false);

  jumpFrame_ = 0;
  jumpPow_ = 0;
  jumpHeight_ = 0;
  step_ = LANDING;
  guest.overwriteSeb_ = landingSeb_;
  guest.frame_ = 0;
  // Touching down does not end the event; later calls play the landing, and the last of them
  // returns true.
  return false;
}

}  // namespace game
