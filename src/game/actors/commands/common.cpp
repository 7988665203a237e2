// The commands that every walking actor understands, and the loop that runs a queue.

#include "game/actors/human_base.h"
#include "game/core/app_data.h"
#include "game/map/map.h"
#include "game/util/lib/lib.h"

namespace game {

void HumanBase::AddCommandMove(int x, int y, int rapid) {
  AddCommand({SCR_MOVE, x, y, rapid});
}

void HumanBase::AddCommandMove(Point goal, int rapid) {
  AddCommandMove(goal.x, goal.y, rapid);
}

void HumanBase::InsertCommandMove(int x, int y) {
  InsertCommand({SCR_MOVE, x, y, 0});
}

void HumanBase::AddCommandMoveStep(Point goal, int rapid, FirstLeg leg) {
  AddCommand({SCR_MOVE_STEP, goal.x, goal.y, rapid, static_cast<int>(leg)});
}

void HumanBase::AddCommandMoveRoute(int x, int y, int rapid, int offset) {
  AddCommand({SCR_MOVE_ROUTE, x, y, rapid, offset});
}

void HumanBase::AddCommandMoveRoute(Point goal, int rapid, int offset) {
  AddCommandMoveRoute(goal.x, goal.y, rapid, offset);
}

void HumanBase::InsertCommandMoveRoute(int x, int y) {
  InsertCommand({SCR_MOVE_ROUTE, x, y, 0, 0});
}

void HumanBase::AddCommandRotate(int dir) {
  AddCommand({SCR_ROTATE, dir, 0});
}

void HumanBase::AddCommandState(int state, bool init) {
  AddCommand({SCR_STATE, state, init});
}

void HumanBase::AddCommandRemove() {
  AddCommand({SCR_REMOVE});
}

void HumanBase::AddCommandWait(int wait, bool stopAnimation) {
  AddCommand({SCR_WAIT, wait, stopAnimation});
}

void HumanBase::InsertCommandwait(int wait) {
  InsertCommand({SCR_WAIT, wait, 1});
}

void HumanBase::AddCommandAnimation(int seb, int frame, int count) {
  AddCommand({SCR_ANIMATION, seb, frame, count});
}

void HumanBase::AddCommandFukidashi(int fukidashiNo, int time) {
  AddCommand({SCR_FUKIDASHI, fukidashiNo, time});
}

void HumanBase::AddCommandHide(int8_t flag) {
  AddCommand({SCR_HIDE, flag});
}

void HumanBase::AddMoveCommand(int x1, int y1, int x2, int y2, int rapid, bool side) {
  const Point corner = AppData::GetCrossPoint(x1, y1, x2, y2, side);
  if (corner != Point{x1, y1}) AddCommandMove(corner, rapid);
  if (corner != Point{x2, y2}) AddCommandMove(x2, y2, rapid);
}

bool HumanBase::Interpret(int index, const std::function<ScriptState(Command&)>& runOwn) {
  while (HasCommands()) {
    const ScopeExit endScript([this] { EndScript(); });
    try {
      ScriptState state = ScriptBase(index);
      if (state == SCRIPT_STATE_NEXT) {
        const Shared<Command> head = StartScript();
        state = runOwn(*head);
      }
      if (state != SCRIPT_STATE_CONTINUE) return state != SCRIPT_STATE_DEAD;
    } catch (const std::exception& error) {
      ShowScriptException(error);
      throw;
    }
  }
  return true;
}

HumanBase::ScriptState HumanBase::ScriptBase(int /*index*/) {
  const Shared<Command> head = StartScript();
  Command& command = *head;

  switch (command[slot::OPCODE]) {
    case SCR_MOVE: return RunMove(command);

    case SCR_MOVE_STEP: {
      using namespace slot::move;
      const auto leg = static_cast<FirstLeg>(command[SIDE]);
      const bool facesAlongX = dir_ == Lib::DIR_RIGHT || dir_ == Lib::DIR_LEFT;
      const bool alongX = leg == FirstLeg::AsFacing ? facesAlongX : leg == FirstLeg::AlongX;
      AddMoveCommand(ToInt(x_), ToInt(y_), command[X], command[Y], command[RAPID], alongX);
      return FinishCommand();
    }

    case SCR_MOVE_ROUTE: {
      using namespace slot::move;
      MoveStart(command[X], command[Y], command[RAPID], command[OFFSET]);
      return FinishCommand();
    }

    case SCR_MOVE_MARGIN: return RunMoveWithinMargin(command);

    case SCR_ROTATE: return RunRotate(command);

    case SCR_STATE:
      state_ = command[slot::state::STATE];
      if (command[slot::state::INIT] == 1) ChangeState(state_);
      return FinishCommand();

    case SCR_REMOVE: return SCRIPT_STATE_DEAD;

    case SCR_WAIT:
      if (command[slot::wait::STOP_ANIMATION] == 1) frame_ = 0;
      return --command[slot::wait::COUNT] > 0 ? SCRIPT_STATE_NEXT : FinishCommand();

    case SCR_ANIMATION:
      overwriteSeb_ = command[slot::animation::SEB];
      frame_ = ++command[slot::animation::FRAME];
      return --command[slot::animation::COUNT] > 0 ? SCRIPT_STATE_RETURN : FinishCommand();

    case SCR_FUKIDASHI:
      SetFukidashi(command[slot::balloon::ID], command[slot::balloon::TIME]);
      return FinishCommand();

    case SCR_HIDE:
      // Shown for any flag but 0.
      hide_ = static_cast<int8_t>(command[slot::hide::FLAG]);
      return FinishCommand();

    default: return SCRIPT_STATE_NEXT;
  }
}

HumanBase::ScriptState HumanBase::FinishCommand() {
  RemoveFirstScript();
  return SCRIPT_STATE_CONTINUE;
}

bool HumanBase::IsInsideView() const {
  return x_ > map_->viewX_ && x_ < map_->viewX_ + map_->viewW_ && y_ > map_->viewY_ &&
         y_ < map_->viewY_ + map_->viewH_;
}

// Where nobody can see it, the actor covers the whole way at once.
HumanBase::ScriptState HumanBase::RunMove(const Command& command) {
  const auto arrives = [&] { return Move(command[slot::move::X], command[slot::move::Y]); };
  if (IsInsideView()) return arrives() ? FinishCommand() : SCRIPT_STATE_NEXT;

  while (!IsInsideView()) {
    if (arrives()) return FinishCommand();

    const float oldX = x_;
    const float oldY = y_;
    Advance();
    // Only a damaged save puts an actor so far out that a step is lost in rounding.
    if (!(std::abs(x_ - oldX) + std::abs(y_ - oldY) > 0)) return FinishCommand();
  }
  return SCRIPT_STATE_NEXT;
}

HumanBase::ScriptState HumanBase::RunMoveWithinMargin(const Command& command) {
  using namespace slot::move;
  const double margin = command[MARGIN] / 100.0;
  const auto distanceSquared =
      static_cast<double>(Lib::Length(ToInt(x_), ToInt(y_), command[X], command[Y]));
  if (distanceSquared > margin * margin && !Move(command[X], command[Y])) return SCRIPT_STATE_NEXT;

  vx_ = 0;
  vy_ = 0;
  return FinishCommand();
}

HumanBase::ScriptState HumanBase::RunRotate(Command& command) {
  using namespace slot::rotate;
  if (command[DELAY] >= 1) {
    --command[DELAY];
    return SCRIPT_STATE_NEXT;
  }

  // A half turn shows a side first.
  if (std::abs(command[DIR] - dir_) == 2) {
    dir_ = dir_ % 2 == 0 ? Lib::DIR_RIGHT : Lib::DIR_DOWN;
    command[DELAY] = 1;
    return SCRIPT_STATE_NEXT;
  }
  dir_ = command[DIR];
  return FinishCommand();
}

}  // namespace game
