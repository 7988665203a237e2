#pragma once

#include <cstdint>

namespace orvo {

// The trusted time, in milliseconds since 1970: the service's once a login has told it,
// the device's before.
struct ClockTime {
  static void SetTime(int64_t time, int precision);
  static int64_t GetTime();
  // Forgets the service's time.
  static void Destroy();
};

}  // namespace orvo
