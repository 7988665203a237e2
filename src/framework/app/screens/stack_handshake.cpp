#include "framework/app/screens/stack_handshake.h"

#include "engine/core/scope_exit.h"
#include "engine/system/clock.h"

namespace orvo {

using engine::Clock;

void StackHandshake::BeginSynchronize() {
  while (!Move(State::Free, State::Requested)) {
    Clock::WaitUntil([this] { return state_ == State::Free; });
  }

  // A worker that is stopped while it waits must not leave its request standing.
  engine::ScopeExit withdraw([this] { EndSynchronize(); });
  Clock::WaitUntil([this] { return state_ == State::Granted; });
  withdraw.Dismiss();
}

void StackHandshake::EndSynchronize() {
  state_ = State::Free;
  Clock::Notify();
}

void StackHandshake::AdmitWorkers() {
  while (Move(State::Requested, State::Granted)) {
    Clock::Notify();
    Clock::WaitUntil([this] { return state_ != State::Granted; });
  }
}

}  // namespace orvo
