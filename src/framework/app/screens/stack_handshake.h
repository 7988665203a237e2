#pragma once

#include <atomic>

namespace orvo {

// Lets one worker at a time change the screen stack while the UI thread stands still.
class StackHandshake {
 public:
  // The worker's side: Begin returns once the UI thread has stopped for this worker.
  void BeginSynchronize();
  void EndSynchronize();

  // The UI thread's side: stops for every worker that is asking.
  void AdmitWorkers();

 private:
  enum class State { Free, Requested, Granted };

  bool Move(State from, State to) { return state_.compare_exchange_strong(from, to); }

  std::atomic<State> state_ = State::Free;
};

}  // namespace orvo
