// How a guest gets about on foot: its speed, its routes and its short walks inside buildings.

#include "game/actors/actor_tools.h"
#include "game/data/facilities/chip_model.h"
#include "game/map/buildings/building.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"
#include "game/state/player.h"

namespace game {
namespace {

constexpr float SQUEEZING_SPEED = 0.1F;
constexpr int MAX_ESCAPE_CELLS = 9;
constexpr int TURNS_TO_CHANGE = 4;

// The history stores cells, not buildings, so each one is looked up on the present map and
// compared with what stands there now.
bool HasSetOutFor(const HumanCustomer& guest, const Building& building) {
  return std::ranges::any_of(guest.visitBuildHistory_, [&](const VisitRecord& visit) {
    const Ptr<MapChip> chip = guest.map_->GetMapChip(visit.ax, visit.ay);
    return chip && chip->GetBuilding() == &building;
  });
}

// Where to step first from a cell that no route leaves.
std::optional<Point> WayOut(const HumanCustomer& guest, const MapChip& chip) {
  // Inside a building, a walkable neighbour belonging to the same building comes first, so that
  // the guest does not step through a wall into the next one. Failing that, the wider search
  // decides.
  if (chip.GetBuilding()) {
    for (const Point step : Lib::DIR_LIST) {
      const Ptr<MapChip> next = guest.map_->GetMapChip(chip.ax_ + step.x, chip.ay_ + step.y);
      if (next && next->building_ == chip.building_ && next->IsWalkRoute()) {
        return next->GetCellCenter();
      }
    }
  }
  return guest.GetMoveOkPos(chip.ax_, chip.ay_);
}

}  // namespace

float HumanCustomer::GetMoveSpeed() {
  if (liftRideSpeed_) {
    // Level 0 gives 2.7875 pixels per step and each level adds a quarter of that, so level 2 gives
    // 4.18125.
    if (const Ptr<LiftSet> lift = GetQueueLifts()) return lift->speedLevel_ * 0.696875F + 2.7875F;
  }
  return Resort().IsFever() ? DEFAULT_SPEED * 2 : DEFAULT_SPEED;
}

// A guest has to squeeze through a room in which it has no business.
float HumanCustomer::GetSpeedEffect() {
  // Returning 0 means no effect, not a standstill, because UpdateEnd scales the velocity only by a
  // factor above 0. The test for SCR_MOVE also ensures that the first command read below is a
  // move.
  if ((vx_ == 0 && vy_ == 0) || subScript_.Size() > 0 || GetFirstScriptID() != SCR_MOVE) return 0;

  const Ptr<MapChip> chip = GetUnderChip();
  const Ptr<Building> building = chip ? chip->GetBuilding() : nullptr;
  if (!building || building == school_ || !building->GetModel()->IsVisitChip()) return 0;

  const Ptr<MapChip> room = GetBaseChip();
  if (room && room->GetBuilding() == building) return 0;

  const Command& move = *script_.FirstElement();
  const Point goal = map_->GetCellLocation(move[slot::move::X], move[slot::move::Y]);
  // Crossing is at full speed when the current move ends in this very cell or in the cell of the
  // facility being visited.
  if (goal == Point{chip->ax_, chip->ay_} || goal == Point{buildAx_, buildAy_}) return 0;
  return HasSetOutFor(*this, *building) ? 0 : SQUEEZING_SPEED;
}

Point HumanCustomer::MoveStart(int x, int y, int rapid, int offset) {
  const Ptr<MapChip> chip = GetUnderChip();
  // A route cannot start from a cell that is not walkable, so a direct move to the way out is
  // queued first and the route is planned from there. A guest already at its goal is left to the
  // base class, which queues nothing.
  if (GetPosition() != Point{x, y} && chip && !chip->IsWalkRoute()) {
    if (const std::optional<Point> start = WayOut(*this, *chip)) {
      AddCommandMove(*start);
      return QueueRoute(*start, {x, y}, rapid, offset);
    }
  }
  return HumanBase::MoveStart(x, y, rapid, offset);
}

// Probes eight directions at growing distance and takes the first walkable cell, so nearer rings
// win. Cells between the directions are not looked at, and after 9 x 8 = 72 probes the answer is
// none.
std::optional<Point> HumanCustomer::GetMoveOkPos(int ax, int ay) const {
  for (int radius = 1; radius <= MAX_ESCAPE_CELLS; ++radius) {
    for (int angle = 0; angle < 360; angle += 45) {
      const Point offset{ToInt(radius * Lib::Cos(angle)), ToInt(radius * Lib::Sin(angle))};
      Lib::Log(fmt::format("force:{},{}", offset.x, offset.y));
      const Ptr<MapChip> chip = map_->GetMapChip(ax + offset.x, ay + offset.y);
      if (chip && chip->IsWalkRoute()) return chip->GetCellCenter();
    }
  }
  return std::nullopt;
}

Point HumanCustomer::GetCellLocation() const {
  return map_->GetCellLocation(x_, y_);
}

Ptr<MapChip> HumanCustomer::GetUnderChip() const {
  return GetUnderChip(x_, y_);
}

Ptr<MapChip> HumanCustomer::GetUnderChip(float x, float y) const {
  return map_->GetUnderChip(x, y);
}

void HumanCustomer::WalkToEntrance(bool piste) {
  if (const std::optional<Point> door = map_->GetNearEntrance(x_, y_, piste)) {
    AddCommandMoveRoute(*door);
  }
}

void HumanCustomer::AddSubCommand(Command command) {
  subScript_.AddElement(MakeShared<Command>(std::move(command)));
}

// Replaces whatever the sub-script held, whereas AddSubCommand appends. Commands meant to follow
// the walk must therefore be added after this call.
void HumanCustomer::AddSubMove(int x, int y) {
  subScript_.RemoveAllElements();
  for (const Point point :
       map_->MoveStart(ConvMoveType(), ToInt(x_), ToInt(y_), x, y, dir_, 0, 0, 0)) {
    AddSubCommand({SCR_MOVE, point.x, point.y});
  }
}

// Works on the head command only. CONTINUE means that it finished and was removed, RETURN that it
// needs another step, and END that the queue is empty.
HumanCustomer::SubScriptResult HumanCustomer::SubScript() {
  if (subScript_.Size() == 0) return SUB_SCRIPT_END;

  Command& command = *subScript_.FirstElement();
  switch (command[slot::OPCODE]) {
    case SCR_IN_WATER: inWater_ = Lib::AnswerOf(!IsInWater()); break;
    case SCR_TAKE_OFF:
      TurnClockwise();
      // With the counter starting at 0, three calls return here and the fourth toggles the
      // clothing. Four quarter turns also bring the guest back to its first facing.
      if (++command[slot::take_off::TURNS] < TURNS_TO_CHANGE) return SUB_SCRIPT_RETURN;
      nudeFlag_ = Lib::AnswerOf(!IsUndressed());
      break;
    case SCR_MOVE:
      if (!Move(command[slot::move::X], command[slot::move::Y])) return SUB_SCRIPT_RETURN;
      break;
    default: return SUB_SCRIPT_RETURN;
  }
  subScript_.RemoveElementAt(0);
  return SUB_SCRIPT_CONTINUE;
}

std::optional<Point> HumanCustomer::GetSubScriptFirstPos(int offset) const {
  for (const Shared<Command>& command : subScript_) {
    // The offset is counted down only on moves, since other commands end the test early. An offset
    // of 1 thus gives the second move, whatever lies between.
    if ((*command)[slot::OPCODE] != SCR_MOVE || offset-- > 0) continue;
    return Point{(*command)[slot::move::X], (*command)[slot::move::Y]};
  }
  return std::nullopt;
}

}  // namespace game
