#pragma once

#include <vector>

namespace orvo {

// Restores the last saved state. A pop too many does nothing, and tells so.
template <typename State>
bool PopInto(std::vector<State>& stack, State& state) {
  if (stack.empty()) return false;

  state = stack.back();
  stack.pop_back();
  return true;
}

}  // namespace orvo
