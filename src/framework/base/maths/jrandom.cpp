#include "framework/base/maths/jrandom.h"

#include <limits>

#include "engine/core/checked.h"
#include "engine/system/clock.h"

namespace orvo {

JRandom::JRandom() : JRandom(engine::Entropy::Seed()) {}

// SplitMix64: neighbouring seeds, as a clock gives them, still lead to unrelated sequences.
int JRandom::NextInt() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return static_cast<int>((bits ^ bits >> 31) % std::numeric_limits<int>::max());
}

int JRandom::NextInt(int bound) {
  return engine::Mod(NextInt(), bound);
}

}  // namespace orvo
