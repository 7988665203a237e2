#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

// Thrown out of a worker's wait when the game quits, and caught where the worker began.
// It is no std::exception, so that ordinary error handling lets it through.
struct ThreadAbort {};

// Time, waiting and worker threads.
//
// On the virtual clock nothing waits for real, and threads take turns: workers run, one at a time
// and in a fixed order, only while the main thread waits here, and time moves only when all of
// them wait too. A run is therefore repeatable, but every wait must go through this class.
class Clock {
 public:
  // Milliseconds since 1970-01-01 UTC.
  static int64_t NowMillis();
  // From an arbitrary start; never jumps. For pacing.
  static int64_t MonotonicMicros();

  static void Sleep(int64_t millis);
  // Waits until `ready` holds, and tells whether it does. Whoever makes it hold calls Notify.
  // `ready` may run on another thread and under the clock's lock, so it should only read atomics.
  static bool WaitUntil(const std::function<bool()>& ready,
                        std::optional<int64_t> timeoutMicros = std::nullopt);
  static void Notify();

  static void StartWorker(std::function<void()> body);
  // Makes every worker's wait throw ThreadAbort and joins them all. Not for workers to call.
  static void StopWorkers();

  // Switch only while there are no workers.
  static void UseVirtual(int64_t nowMillis);
  static void UseReal();
  static bool IsVirtual();
};

// The source of random seeds.
class Entropy {
 public:
  // The clock's time, unless seeds are fixed.
  static int64_t Seed();
  // From now on Seed gives a sequence that depends on `seed` alone; none goes back to the clock.
  static void Fix(std::optional<int64_t> seed);
};

}  // namespace engine
