/*
 * Runs the bus as a small script: Control queues the stop command, DriveToStop and Unload work
 * through its phases, and DriveOff ends with the state that removes the actor. Progress lives in
 * the slots of the running command, so SaveBase stores it along with the queue. Speed comes from
 * accele_, which Brake lowers near the stop and Accele raises on the way out.
 */
#include "game/actors/vehicle.h"

#include "framework/io/stream_util.h"
#include "game/actors/actor_tools.h"
#include "game/ids/scenery/vehicle.h"
#include "game/map/map.h"
#include "game/state/player.h"

namespace game {
namespace {

// Slots and phases of SCR_GO_BUS_STOP.
enum { PHASE = 1, ARRIVED, TIMER = 4, STOP_COMMAND_LENGTH };
// These values and the slot numbers above end up in saved games through the command queue, so they
// must not be renumbered.
enum { DRIVING, UNLOADING };

constexpr int BRAKING_CELLS = 2;
constexpr int PAUSE_BETWEEN_PASSENGERS = 5;

}  // namespace

void Vehicle::AddCommandGoBusStop() {
  AddCommand(BlankCommand(SCR_GO_BUS_STOP, STOP_COMMAND_LENGTH));
}

void Vehicle::AddCommandGoGoal() {
  AddCommand({SCR_GO_GOAL});
}

void Vehicle::Accele() {
  accele_ = std::min(accele_ * 1.1F, 1.0F);
}

void Vehicle::Brake() {
  accele_ = std::max(accele_ * 0.95F, 0.2F);
}

float Vehicle::GetMoveSpeed() {
  // The lower bound keeps the bus rolling and stays above the range below 0.1 that MoveBase reads
  // as a request for the actor's own speed.
  return std::max(DEFAULT_SPEED * 2 * accele_, 0.5F);
}

int Vehicle::RoadSide() const {
  return dir_ == Lib::DIR_LEFT ? 0 : 1;
}

int Vehicle::GetSeb() const {
  return dir_ == Lib::DIR_LEFT ? RESVEHICLE_SEB_BUS_LEFT : RESVEHICLE_SEB_BUS_RIGHT;
}

Ptr<MapChip> Vehicle::GetUnderChip() const {
  return map_->GetUnderChip(x_, y_);
}

void Vehicle::Control(int /*index*/) {
  // Only an idle bus facing right gets its order here; one facing left needs its commands from
  // elsewhere.
  if (!HasCommands() && dir_ == Lib::DIR_RIGHT) AddCommandGoBusStop();
}

bool Vehicle::Update(int index) {
  const UpdateState state = UpdateStart(index);
  // Any state but UPDATE_STATE_NONE ends the step here, and of those only UPDATE_STATE_CANCEL
  // keeps the actor.
  if (state != UPDATE_STATE_NONE) return state == UPDATE_STATE_CANCEL;

  // This has to come before Advance, which zeroes the velocity that tells whether the wheels turn.
  if (vx_ != 0 || vy_ != 0) CycleFrame(frame_, FrameCount(App().resVehicle_, GetSeb()));
  Advance();
  return true;
}

bool Vehicle::Script(int thisIndex) {
  return Interpret(thisIndex, [this](Command& command) {
    if (command[slot::OPCODE] == SCR_GO_GOAL) return DriveOff();
    if (command[slot::OPCODE] != SCR_GO_BUS_STOP) return SCRIPT_STATE_RETURN;
    if (command[PHASE] == DRIVING) return DriveToStop(command);
    return command[PHASE] == UNLOADING ? Unload(command) : SCRIPT_STATE_RETURN;
  });
}

HumanBase::ScriptState Vehicle::DriveOff() {
  const Point exit = map_->GetBusPos(dir_, false);
  const Point goal = map_->GetCellCenter(exit.x, exit.y);
  Accele();
  return Move(goal.x, goal.y) ? SCRIPT_STATE_DEAD : SCRIPT_STATE_RETURN;
}

HumanBase::ScriptState Vehicle::DriveToStop(Command& command) {
  const Point stop = map_->busStop_[RoadSide()];
  const Point goal = map_->GetCellCenter(stop.x, stop.y);
  if (Move(goal.x, goal.y)) {
    command[ARRIVED] = 1;
    // Unloading begins with the next run of the script, since this one returns.
    command[PHASE] = UNLOADING;
  } else if (std::abs(stop.x - map_->GetCellLocation(x_, y_).x) <= BRAKING_CELLS) {
    // The distance counts columns only: for a stop in column 10 the bus brakes in columns 8 to 12.
    Brake();
  }
  return SCRIPT_STATE_RETURN;
}

HumanBase::ScriptState Vehicle::Unload(Command& command) {
  // A timer of 5 waits through 4, 3, 2, 1 and 0 and acts at -1, so one passenger leaves on every
  // sixth call. The same pause follows the last one before the bus drives off.
  if (--command[TIMER] >= 0) return SCRIPT_STATE_RETURN;
  command[TIMER] = PAUSE_BETWEEN_PASSENGERS;

  if (passenger_.empty()) {
    // Queueing the next order in the same step keeps the queue from running empty; otherwise
    // Control would send a bus facing right to the stop again.
    AddCommandGoGoal();
    RemoveFirstScript();
    return SCRIPT_STATE_CONTINUE;
  }

  // A copy is needed because the erase below ends the life of the front element.
  const Passenger passenger = passenger_.front();
  passenger_.erase(passenger_.begin());
  // The kerb lies one row to the side: from cell (12, 7) passengers step out at (12, 8) when the
  // bus faces left and at (12, 6) when it faces right.
  const Point kerb = map_->GetCellLocation(x_, y_) + Point{0, dir_ == Lib::DIR_LEFT ? 1 : -1};
  Resort().AddCustomerReserve(passenger.customerID, kerb.x, kerb.y, passenger.groupID, 0, true);
  return SCRIPT_STATE_RETURN;
}

// The bus is longer than a cell, so each half is sorted by its own depth.
void Vehicle::RegistZSort(MapBase& map, int /*index*/, int ofX, int ofY) {
  const Point position = GetDrawPos();
  const int width = App().resVehicle_->seb[GetSeb()]->GetBoundingRect(frame_).width;

  // Each half of the coach sorts by a point a quarter of its width from the middle.
  const Point reach{width / 4, width / 8};
  for (const int half : {0, 1}) {
    // For a width of 80 the halves sort by the points (-20, -10) and (+20, +10) from the middle.
    // Both entries share position and frame and differ in id and depth; depth_ is left with the
    // value of the second.
    const int side = half == 0 ? -1 : 1;
    depth_ = map.GetDepth(position.x + side * reach.x, position.y + side * reach.y);
    App().InsertGameObject({.type = GOBJTYPE_VEHICLE,
                            .id = half,
                            .depth = depth_,
                            .seb = GetSeb(),
                            .frame = frame_,
                            .x = ofX + position.x,
                            .y = ofY + position.y,
                            .object = this,
                            .chip = GetUnderChip()});
  }
}

void Vehicle::Draw(Graphics& g, float px, float py) {
  App().resVehicle_->DrawSeb(g, px, py, GetSeb(), frame_);
}

void Vehicle::Save(OutputStream& os) {
  SaveBase(os);
  StreamUtil::WriteInt(os, passenger_.Length());
  for (const Passenger& passenger : passenger_) {
    Lib::WriteIntArray(os, FixedArray{passenger.groupID, passenger.customerID});
  }
}

void Vehicle::Load(InputStream& is) {
  LoadBase(is);
  passenger_ = Array<Passenger>(StreamUtil::CheckCount(is, StreamUtil::ReadInt(is)));
  for (Passenger& passenger : passenger_) {
    const Array<int> values = Lib::ReadIntArray(is);
    passenger = {values[0], values[1]};
    // The ID is an index into customerList_, so the customers must be loaded before the vehicles.
    engine::CheckIndex(passenger.customerID, App().customerList_.size());
  }
}

void Vehicle::DeserializeFinal() {
  // The map is not part of the save, so map_ has to be linked again before the script or
  // GetUnderChip uses it.
  map_ = Resort().GetCurrentMap();
}

}  // namespace game
