// A run from the push-off, target by target, to the run-out at the bottom.

#include "game/actors/commands/runs/slope_run.h"

#include "game/actors/actor_tools.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/ski.h"
#include "game/data/people/balloon_data.h"
#include "game/data/people/figures.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/state/player.h"

namespace game {

using namespace slot::run;

namespace {

constexpr float PUSH_OFF_SPEED = 4;
// Braking and friction cannot bring a guest below this while it heads for a target, so it always
// gets there in the end.
constexpr float MIN_SPEED = 2;
constexpr int DARKNESS_EFFORT = 8;
constexpr int OBSTACLE_EFFORT = 2;
constexpr int LIT_BY_THE_HOTEL = 500;  // pixels above the piste end
constexpr int MIN_NODES_FOR_BREAK = 4;

// The cells beside and below the guest, whose facilities it enjoys in passing.
constexpr FixedArray PISTE_SEARCH{Point{-1, 1}, Point{0, 1}, Point{1, 1}, Point{1, 0},
                                  Point{1, -1}};

// The general remarks apply at every hour. Evening and night each add a list of their own, and the
// copy leaves the shared lists unchanged.
Array<int> RemarksForTheHour() {
  Array<int> remarks = BalloonData::SKIING_LIST[0];
  const int zone = AppData::GetTimeZone();
  if (zone == TIMEZONE_EVENING || zone == TIMEZONE_NIGHT) {
    const Array<int>& late = BalloonData::SKIING_LIST[zone == TIMEZONE_EVENING ? 1 : 2];
    remarks.insert(remarks.end(), late.begin(), late.end());
  }
  return remarks;
}

}  // namespace

void HumanCustomer::AddCommandSkiStart(int trickID) {
  AddCommand({SCR_SKI_START, 0, trickID, 0});
}

void HumanCustomer::AddCommandSkiTrick(int startAngle, int trickID) {
  Command run = BlankCommand(SCR_SKI_TRICK, LENGTH);
  run[START_ANGLE] = startAngle;
  run[TRICK] = trickID;
  // In these slots 0 could be a real value, so -1 marks them as unset. RunOut relies on this for
  // its picture.
  for (const int unset : {FEATURE_AX, FEATURE_AY, RUN_OUT_SEB, RUN_OUT_FRAME, RUN_OUT_ANGLE}) {
    run[unset] = -1;
  }
  // RunOut divides by the same number, so a run starts with a multiplier of one.
  run[EXP_MUL] = ExpMulObj::DIV_RATE;
  AddCommand(std::move(run));
}

void HumanCustomer::AddCommandSkiEnd() {
  AddCommand({SCR_SKI_END});
}

Flow RunSkiStart(HumanCustomer& guest, Command& command) {
  guest.AddCommandSkiTrick(guest.skiAngle_, command[slot::ski_start::TRICK]);
  return Flow::Done;
}

// A SlopeRun is built anew for each step. Whatever has to last until the next one must be kept in
// the command or in the guest.
Flow RunSlope(HumanCustomer& guest, Command& command) {
  return SlopeRun(guest, command).Step();
}

// Decides what follows a run. A pupil goes back to the school before anything else is considered;
// other guests either take off their gear or use up one more of their runs and head for a lift.
Flow RunSkiEnd(HumanCustomer& guest, Command& /*command*/) {
  guest.ChangeState(HumanCustomer::STATE_NORMAL);
  if (guest.school_) {
    guest.ReturnToSchool();
    return Flow::Done;
  }

  if (guest.GetVisitBuildChip()) guest.ClearVisitBuild();
  if (!guest.CheckPlaySki()) {
    guest.AddCommandTakeOffWear(HumanCustomer::LOCKER_TAKE_OFF);
    return Flow::Done;
  }
  guest.SetFukidashiRnd(BalloonData::ID_MOU_IKKAI, 50);
  --guest.playSkiCount_;
  guest.GoLifts(-1);
  return Flow::Done;
}

void FollowTheGround(HumanCustomer& guest) {
  const Ptr<MapChip> chip = guest.GetUnderChip();
  // With no cell under it, a guest is treated as being on a slope and speeds up.
  if (!chip || chip->IsSlope()) {
    guest.skiSpeed_ += guest.GetAccelSpeed();
  } else {
    guest.skiSpeed_ *= FLAT_FRICTION;
  }
}

// Carries out one step of the run. A jump in progress comes first, then a missing plan, then the
// present stage.
Flow SlopeRun::Step() {
  if (guest_.jumpEvent_ && !FinishJump(*guest_.jumpEvent_)) return Flow::Wait;

  // The plan is missing at the first step and after a break, which throws it away. An empty list
  // matters only at the push-off; later it is how the run-out begins.
  const bool unplanned = !guest_.skiNode_ || (run_[STAGE] == PUSHING_OFF && Nodes().empty());
  if (unplanned && !Plan()) {
    guest_.AddCommandSkiEnd();
    return Flow::Done;
  }

  switch (run_[STAGE]) {
    case PUSHING_OFF: return PushOff();
    case RUNNING: return Nodes().empty() ? RunOut() : Descend();
    case FALLEN: return LieFallen();
    case GETTING_UP: return GetUp();
    default: return Flow::Wait;
  }
}

// Returns true once the guest has landed. The target it was heading for is then dropped if it
// carries no facility and another one follows.
bool SlopeRun::FinishJump(JumpEvent& jump) {
  const int effort = IsDarkHere() ? DARKNESS_EFFORT : 1;
  if (!jump.Update(guest_, run_, CHARM_EXP, EXP_MUL, effort)) return false;

  guest_.jumpEvent_.reset();
  if (Nodes().Length() >= 2 && !Node().GetChipModel()) DropNode();
  return true;
}

// Starts the plan afresh and lets ramps and mogul fields be used again. A run needs at least two
// targets.
bool SlopeRun::Plan() {
  guest_.skiNode_ = guest_.CreateTrickNode();
  guest_.trickEndChip_.clear();
  guest_.jumpEvent_.reset();
  run_[STAGE] = PUSHING_OFF;
  run_[STEPS] = 0;
  if (Nodes().Length() >= 2) return true;

  // A lone target left behind would be taken for the plan of the next run.
  Nodes().clear();
  return false;
}

Flow SlopeRun::PushOff() {
  guest_.SetFukidashiRnd(BalloonData::START_SKI, 20);
  guest_.overwriteSeb_ = guest_.GetPlaySkiWalkSeb(HeadingToNode() + 180);

  const int frames = FrameCount(App().resWear_, guest_.overwriteSeb_);
  // The counter doubles as the frame. With 10 frames, counts 1 to 9 are shown; the tenth ends the
  // push-off and is cut back to 9.
  const bool over = ++run_[STEPS] >= frames;
  guest_.frame_ = run_[STEPS] = std::min(run_[STEPS], frames - 1);
  if (!over) {
    // Marker reads the guest's present picture and frame, so both must be set before this. The
    // push frame gives the speed and starts the run before the animation is over.
    if (Marker() != MARKER_PUSH) return Flow::Wait;
    guest_.skiSpeed_ = PUSH_OFF_SPEED;
  }
  run_[STAGE] = RUNNING;
  return Flow::Again;
}

// The order matters: a feature is tracked, then ridden, then cleared, and only after that can the
// guest fall or follow its targets. A finished feature is cleared before the check for a fall.
Flow SlopeRun::Descend() {
  if (Node().trickChipModelID_ != -1) TrackFeature();
  if (run_[FEATURE] == FEATURE_ON) {
    if (const std::optional<Flow> flow = UseFeature()) return *flow;
  }
  if (run_[FEATURE] == FEATURE_DONE) {
    run_[FEATURE] = FEATURE_NONE;
    return Flow::Again;
  }

  if (IsTripped()) return Fall();
  // While a feature has the steering, the planned target must not pull the guest away.
  return run_[FEATURE] == FEATURE_ON ? Flow::Wait : FollowNode();
}

// Shows the turn, adjusts the speed, moves the guest and pays it for the step. The picture comes
// first because braking depends on its marker.
Flow SlopeRun::FollowNode() {
  const TrickNode& node = Node();
  guest_.overwriteSeb_ = node.GetSeb();
  guest_.frame_ = node.GetFrame(guest_);

  // On the way to the last target the guest slows down even if the ground is steep.
  if (Nodes().Length() == 1) {
    guest_.skiSpeed_ *= FLAT_FRICTION;
  } else {
    FollowTheGround(guest_);
  }
  const int outside = node.curve_ == TrickNode::CURVE_RIGHT_LEFT ? Lib::DIR_RIGHT : Lib::DIR_LEFT;
  guest_.Brake(Marker(), outside, EffortFactor());
  ClampSpeed();
  // A guest already below its target counts as having reached it, so it never turns back uphill.
  if (guest_.MoveBase(node.x_, node.y_, guest_.skiSpeed_) || guest_.y_ > node.y_) {
    return ReachNode();
  }

  // Height counts for a great deal: 1, 4, 27 and 256 times as much on the four ranks of slope.
  const int heightValue = 5 * Lib::Pow(Rank() + 1, Rank() + 1) / 2;
  const float speedBonus = guest_.GetSpeedMax() / HumanCustomer::MAX_SPEED + 1;
  // On rank 2 the height is worth 67; a speed bonus of 2 makes that 134 for skill and half of it,
  // 67, for strength. On rank 0 it is worth only 2, so the minimum of 20 applies.
  const int experience = std::max(ToInt(heightValue * speedBonus), 20);
  guest_.AddExp(run_, SKILL_EXP, experience);
  guest_.AddExp(run_, PHYSICAL_EXP, experience / 2);
  return Flow::Wait;
}

Flow SlopeRun::ReachNode() {
  if (IsDarkHere()) guest_.SetFukidashiRnd(BalloonData::ID_KURAI, 25);
  EnjoyPisteFacilities();
  guest_.AddTivra(1);
  DropNode();

  // The last target will be gone when the run-out begins, so its picture and the direction to it
  // are stored while it is still there.
  if (Nodes().Length() == 1) {
    run_[RUN_OUT_ANGLE] = ToInt(Lib::GetDegree(Node().x_, Node().y_, guest_.x_, guest_.y_)) + 90;
    run_[RUN_OUT_SEB] = Node().GetSeb();
    run_[RUN_OUT_FRAME] = Node().GetFrame(guest_);
  } else if (TakeBreak()) {
    return Flow::Wait;
  }

  guest_.SetFukidashiRnd(RemarksForTheHour(), 1);
  run_[FEATURE] = FEATURE_NONE;
  return Flow::Again;
}

// Looks round the guest whenever a target is reached. Buildings are remembered by their anchor, so
// one that covers several cells counts once per run.
void SlopeRun::EnjoyPisteFacilities() {
  for (const Point offset : PISTE_SEARCH) {
    const Point cell = guest_.GetCellLocation() + offset;
    const Ptr<MapChip> chip = guest_.map_->GetMapChip(cell.x, cell.y);
    const Ptr<Building> building = chip ? chip->GetBuilding() : nullptr;
    if (!building || guest_.passingPiste_.Contains({building->ax_, building->ay_})) continue;

    const ChipModel& model = *building->GetModel();
    if (model.type_ != ChipModel::TYPE_PISTE_BUILD || model.pisteMood_ < 1) continue;
    if (model.buildPisteType_ == ChipModel::PISTE_BUILD_TYPE_NET) continue;

    // A lamp adds five times its mood to the multiplier: a mood of 3 gives 15, where another
    // facility gives 3. The other reward is 30 for both.
    guest_.AddExpMul(run_, EXP_MUL, model.pisteMood_ * (model.IsLamp() ? 5 : 1), false);
    guest_.AddTivra(model.pisteMood_ * 10);
    guest_.passingPiste_.push_back({building->ax_, building->ay_});
  }
}

// A tired guest pulls in at the first rest point within reach below it.
bool SlopeRun::TakeBreak() {
  constexpr int REACH = Map::CHIP_W * 3 / 2;
  constexpr int SPREAD = Map::CHIP_W * 3 / 8;
  const Map& map = *guest_.map_;
  // Compares whole blocks of rows. If the piste ends in block 5, no break is taken from block 4
  // onwards.
  const bool nearlyDown =
      guest_.GetCellLocation().y / grid::BLOCK_SIZE + 1 >= map.pisteEndY_ / grid::BLOCK_SIZE;
  if (Nodes().Length() < MIN_NODES_FOR_BREAK || !guest_.IsFewPhysical() || nearlyDown) return false;

  const Point here = guest_.GetPosition();
  for (const Shared<Building>& restPoint : map.breakPoint_) {
    const Point centre = restPoint->parent_->GetCellCenter();
    if (centre.y < guest_.y_) continue;
    // The length is compared with the square of the reach, so both are squared distances.
    if (Lib::Length(here.x, here.y, centre.x, centre.y) >= REACH * REACH) continue;

    const Point spot{centre.x + Lib::GetRand(-SPREAD, SPREAD), centre.y + Lib::Random(SPREAD)};
    // The count goes up before it is handed over: the first break gets 1, and Recover divides by
    // it.
    guest_.InsertCommandBreak(spot.x, spot.y, ++run_[BREAKS], guest_.x_, guest_.y_,
                              Node().GetTrick()->schussSeb_);
    return true;
  }
  return false;
}

// Lets the guest coast with the picture stored by ReachNode, then settles the run: record,
// experience and the command that follows.
Flow SlopeRun::RunOut() {
  guest_.skiSpeed_ *= FLAT_FRICTION;
  guest_.overwriteSeb_ = run_[RUN_OUT_SEB];
  guest_.frame_ = run_[RUN_OUT_FRAME];
  guest_.vx_ = guest_.skiSpeed_ * Lib::Cos(run_[RUN_OUT_ANGLE]);
  // The absolute value keeps the coasting guest moving down the screen whatever the stored angle.
  guest_.vy_ = std::abs(guest_.skiSpeed_ * Lib::Sin(run_[RUN_OUT_ANGLE]));
  // If no picture was stored, there is nothing to show, and the run ends at once.
  if (guest_.skiSpeed_ >= 0.1F && run_[RUN_OUT_SEB] != -1) return Flow::Wait;

  guest_.overwriteSeb_ = -1;
  guest_.frame_ = 0;
  guest_.skiSpeed_ = 0;
  // Forgetting the facilities passed lets them count again on the next run.
  guest_.passingPiste_.clear();

  Resort().CheckAchiveExpMul(run_[EXP_MUL]);
  int& record = Resort().count_[Player::COUNT_MAX_EXP_MUL];
  record = std::max(record, run_[EXP_MUL]);

  // Turns what was collected into points for one ability. At the starting multiplier DIV_RATE
  // cancels out and only EXP_DIV is left; the result is capped so that it fits an int.
  const auto earn = [this](int param, int collected) {
    // A long run with a high multiplier passes 32 bits before the division.
    const int64_t total = int64_t{run_[collected]} * run_[EXP_MUL];
    const int64_t points = total / (HumanCustomer::EXP_DIV * ExpMulObj::DIV_RATE);
    guest_.AddCommandGetExp(param, static_cast<int>(std::min<int64_t>(points, INT_MAX)), -1);
  };
  // A pupil's run earns none of these points here.
  if (!guest_.school_) {
    earn(Ski::PARAM_SKILL, SKILL_EXP);
    earn(Ski::PARAM_PHYSICAL, PHYSICAL_EXP);
    earn(Ski::PARAM_CHARM, CHARM_EXP);
  }
  guest_.AddCommandSkiEnd();
  return Flow::Done;
}

void SlopeRun::DropNode() {
  if (!Nodes().empty()) Nodes().erase(Nodes().begin());
}

int SlopeRun::Rank() const {
  return guest_.map_->GetElevationRank(guest_.y_);
}

// The answer belongs to whatever picture and frame the guest has at the moment of the call.
int SlopeRun::Marker() const {
  return MarkerAt(App().resWear_, guest_.overwriteSeb_, guest_.frame_);
}

void SlopeRun::ClampSpeed() {
  guest_.skiSpeed_ = AppData::Clamp(guest_.skiSpeed_, MIN_SPEED, guest_.GetSpeedMax());
}

Ptr<Building> SlopeRun::BuildingHere() const {
  const Ptr<MapChip> chip = guest_.GetUnderChip();
  return chip ? chip->GetBuilding() : nullptr;
}

// A cell is dark at night if its lightArea_ is not zero. Without a cell under the guest it does
// not count as dark.
bool SlopeRun::IsDarkHere() const {
  const Ptr<MapChip> chip = guest_.GetUnderChip();
  return chip && chip->lightArea_ != 0 && AppData::GetTimeZone() == TIMEZONE_NIGHT;
}

// Dark cells within 500 pixels of the piste's end do not count, although IsDarkHere still reports
// them.
bool SlopeRun::IsOnDarkSlope() const {
  return ToInt(guest_.map_->GetPisteEnd() - guest_.y_) > LIT_BY_THE_HOTEL && IsDarkHere();
}

// How many times the usual strength braking takes here.
int SlopeRun::EffortFactor() const {
  const Ptr<Building> building = BuildingHere();
  const bool obstacle =
      building && building->GetModel()->GetPisteType() == ChipModel::PISTE_BUILD_TYPE_ENVIRONMENT;
  // The two burdens are added: 1 as a rule, 3 by an obstacle, 8 in the dark and 10 with both.
  return (IsOnDarkSlope() ? DARKNESS_EFFORT : 1) + (obstacle ? OBSTACLE_EFFORT : 0);
}

}  // namespace game
