#pragma once

#include "game/prelude.h"

namespace game {

// One entry of an actor's queue: the opcode, its arguments, then working slots that the handler
// rewrites from step to step. Commands are saved whole, so the length and the meaning of every
// slot are part of the save format. They are shared because handlers go on using a command after
// it has left its queue.
using Command = Array<int>;

// Opcodes that every walking actor understands. Numbers from 100 belong to the actor's class.
enum CommonOpcode {
  SCR_MOVE = 0,
  SCR_MOVE_STEP = 1,
  SCR_MOVE_ROUTE = 2,
  SCR_ROTATE = 4,
  SCR_STATE = 5,
  SCR_REMOVE = 6,
  SCR_WAIT = 7,
  SCR_ANIMATION = 8,
  SCR_FUKIDASHI = 9,
  SCR_HIDE = 10,
  SCR_MOVE_MARGIN = 11,
};

// Where each command keeps its values. Layouts of the guest's commands are in guest_commands.h.
namespace slot {

constexpr int OPCODE = 0;

// The four moves share their first slots and differ in the last.
namespace move {
enum { X = 1, Y, RAPID, SIDE, OFFSET = SIDE, MARGIN = SIDE };
}
namespace rotate {
enum { DIR = 1, DELAY };
}
namespace state {
enum { STATE = 1, INIT };
}
namespace wait {
enum { COUNT = 1, STOP_ANIMATION };
}
namespace animation {
enum { SEB = 1, FRAME, COUNT };
}
namespace balloon {
enum { ID = 1, TIME };
}
namespace hide {
enum { FLAG = 1 };
}

}  // namespace slot

// A command of `length` slots that holds nothing but its opcode.
inline Command BlankCommand(int opcode, int length) {
  Command command(length);
  command[slot::OPCODE] = opcode;
  return command;
}

}  // namespace game
