#pragma once

#include <cstdint>

namespace orvo {

class JRandom {
 public:
  // Seeded by the engine: from the clock in play, repeatably in tests.
  JRandom();
  explicit JRandom(int64_t seed) { SetSeed(seed); }

  // Only the low 32 bits count.
  void SetSeed(int64_t seed) { state_ = static_cast<uint32_t>(seed); }
  // 0 to 2147483646.
  int NextInt();
  // 0 to `bound` - 1.
  int NextInt(int bound);

 private:
  uint64_t state_;
};

}  // namespace orvo
