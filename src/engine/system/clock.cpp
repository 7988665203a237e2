/*
 * Offers time, sleeping and waiting on either the real clock or a virtual one, along with worker
 * threads and seeds. On the real clock, waiters sleep on one condition variable until Notify or
 * their timeout. On the virtual clock threads take turns: the main thread, while it waits, hands
 * the turn to due workers one at a time, and moves time forward when none is due. StopWorkers
 * makes workers' waits throw ThreadAbort and joins the threads. The scheduler's mutex guards its
 * list, turn and stopping flag.
 */
#include "engine/system/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <list>
#include <mutex>
#include <thread>

#include "engine/core/error.h"
#include "engine/system/debug_log.h"

namespace engine {
namespace {

using Lock = std::unique_lock<std::mutex>;
using Condition = std::function<bool()>;

constexpr int64_t MICROS_PER_MILLI = 1000;
constexpr int64_t NEVER = std::numeric_limits<int64_t>::max();

struct Worker {
  std::thread thread;
  bool finished = false;
  // What it waits for on the virtual clock. A new worker is due at once.
  const Condition* ready = nullptr;
  int64_t deadline = 0;
};

struct Scheduler {
  std::mutex mutex;
  std::condition_variable changed;
  // A list, since threads, turn and thisWorker hold the address of a Worker while others come and
  // go.
  std::list<Worker> workers;
  Worker* turn = nullptr;  // the worker that may run on the virtual clock
  bool stopping = false;
  // Atomic, as this and the time are read without the mutex.
  std::atomic<bool> isVirtual = false;
  std::atomic<int64_t> virtualMicros = 0;
};

// Never destroyed: a worker may still be waiting in it when the process ends.
Scheduler& scheduler = *new Scheduler;
thread_local Worker* thisWorker = nullptr;

std::mutex entropyMutex;
std::optional<uint64_t> fixedSeed;

template <class SystemClock>
int64_t MicrosOf() {
  const auto sinceStart = SystemClock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(sinceStart).count();
}

bool IsDue(const Worker& worker) {
  if (worker.finished) return false;
  return scheduler.stopping || worker.deadline <= scheduler.virtualMicros ||
         (worker.ready && (*worker.ready)());
}

void EndTurn() {
  scheduler.turn = nullptr;
  scheduler.changed.notify_all();
}

void AwaitTurn(Lock& lock) {
  scheduler.changed.wait(lock, [] { return scheduler.turn == thisWorker; });
}

// Gives each due worker one turn; false when none was due.
bool RunDueWorkers(Lock& lock) {
  bool ranAny = false;
  for (Worker& worker : scheduler.workers) {
    if (!IsDue(worker)) continue;
    scheduler.turn = &worker;
    scheduler.changed.notify_all();
    // Waiting frees the mutex for the worker, and ends when it parks or finishes. A worker started
    // during the turn joins the end of the list and is reached in the same pass.
    scheduler.changed.wait(lock, [] { return scheduler.turn == nullptr; });
    ranAny = true;
  }
  return ranAny;
}

int64_t NextWorkerDeadline() {
  int64_t next = NEVER;
  for (const Worker& worker : scheduler.workers) {
    if (!worker.finished) next = std::min(next, worker.deadline);
  }
  return next;
}

// Runs on the main thread. If it sleeps 10 ms from time 0 and a worker sleeps 4 ms over and over,
// time steps to 4000, 8000 and 10000 microseconds, and the worker runs at 0, 4000 and 8000.
void DriveVirtualTime(Lock& lock, const Condition& ready, int64_t deadline) {
  while (!ready()) {
    const bool ranAny = RunDueWorkers(lock);
    if (ready() || scheduler.virtualMicros >= deadline) return;
    // What ran may have made other workers due, so time stands still until a pass finds none.
    if (ranAny) continue;

    const int64_t next = std::min(deadline, NextWorkerDeadline());
    if (next == NEVER) throw InvalidOperationException("every thread waits for ever");
    // No unfinished worker was due, so their deadlines lie ahead and time cannot go back.
    scheduler.virtualMicros = next;
  }
}

void ParkWorker(Lock& lock, const Condition& ready, int64_t deadline) {
  thisWorker->ready = &ready;
  // At least a microsecond passes, or a worker that only yields would stop time.
  thisWorker->deadline = std::max(deadline, scheduler.virtualMicros + 1);
  EndTurn();
  AwaitTurn(lock);
  thisWorker->ready = nullptr;
}

void WaitForReal(Lock& lock, const Condition& ready, std::optional<int64_t> timeoutMicros) {
  // Stopping ends the waits of workers alone; the main thread goes on waiting for its own
  // condition.
  const auto over = [&] { return ready() || (thisWorker && scheduler.stopping); };
  if (timeoutMicros) {
    scheduler.changed.wait_for(lock, std::chrono::microseconds(*timeoutMicros), over);
  } else {
    scheduler.changed.wait(lock, over);
  }
}

void RunWorker(Worker& worker, std::function<void()> body) {
  thisWorker = &worker;
  // Taking the mutex also holds a new thread back until StartWorker has stored its thread object.
  if (Lock lock(scheduler.mutex); scheduler.isVirtual) AwaitTurn(lock);

  try {
    body();
  } catch (const ThreadAbort&) {
    // The game is quitting.
  } catch (const std::exception& error) {
    WriteDebugLog("A worker thread failed: " + Describe(error));
  }
  body = nullptr;  // what it captured goes while it is still this worker's turn

  Lock lock(scheduler.mutex);
  worker.finished = true;
  EndTurn();
}

void JoinFinishedWorkers() {
  scheduler.workers.remove_if([](Worker& worker) {
    // Joining under the mutex cannot block for long: finished is set in the thread's last locked
    // section, so it needs the mutex no more.
    if (worker.finished) worker.thread.join();
    return worker.finished;
  });
}

bool AllWorkersFinished() {
  return std::all_of(scheduler.workers.begin(), scheduler.workers.end(),
                     [](const Worker& worker) { return worker.finished; });
}

}  // namespace

int64_t Clock::NowMillis() {
  return (IsVirtual() ? scheduler.virtualMicros.load() : MicrosOf<std::chrono::system_clock>()) /
         MICROS_PER_MILLI;
}

int64_t Clock::MonotonicMicros() {
  return IsVirtual() ? scheduler.virtualMicros.load() : MicrosOf<std::chrono::steady_clock>();
}

void Clock::Sleep(int64_t millis) {
  WaitUntil([] { return false; }, std::max<int64_t>(millis, 0) * MICROS_PER_MILLI);
}

// The condition runs with the scheduler's mutex held, on the virtual clock perhaps on another
// thread, so it must not wait or notify through Clock itself.
bool Clock::WaitUntil(const Condition& ready, std::optional<int64_t> timeoutMicros) {
  Lock lock(scheduler.mutex);
  const int64_t deadline = timeoutMicros ? scheduler.virtualMicros + *timeoutMicros : NEVER;
  if (!IsVirtual()) {
    WaitForReal(lock, ready, timeoutMicros);
  } else if (!thisWorker) {
    DriveVirtualTime(lock, ready, deadline);
  } else if (!ready() && !scheduler.stopping) {
    ParkWorker(lock, ready, deadline);
  }

  // Tested once more, so a condition that has come true wins over both the timeout and the stop.
  if (ready()) return true;
  // A destructor may wait while an exception is passing through; a second one thrown out of it
  // would end the process.
  const bool unwinding = std::uncaught_exceptions() > 0;
  if (thisWorker && scheduler.stopping && !unwinding) throw ThreadAbort();
  return false;
}

void Clock::Notify() {
  if (IsVirtual()) return;  // the main thread tests every condition itself
  // A waiter holds the mutex from its test until it sleeps. Taking it here keeps the notification
  // from falling in between and being lost.
  Lock lock(scheduler.mutex);
  scheduler.changed.notify_all();
}

void Clock::StartWorker(std::function<void()> body) {
  Lock lock(scheduler.mutex);
  JoinFinishedWorkers();
  Worker& worker = scheduler.workers.emplace_back();
  worker.thread = std::thread(RunWorker, std::ref(worker), std::move(body));
}

// Not for a worker to call: it would wait for its own end. New workers can be started afterwards,
// since stopping is cleared.
void Clock::StopWorkers() {
  Lock lock(scheduler.mutex);
  scheduler.stopping = true;
  scheduler.changed.notify_all();

  while (IsVirtual() && !AllWorkersFinished()) RunDueWorkers(lock);
  scheduler.changed.wait(lock, AllWorkersFinished);

  JoinFinishedWorkers();
  scheduler.stopping = false;
}

void Clock::UseVirtual(int64_t nowMillis) {
  // The time is set before the switch, so a thread that sees the virtual clock does not read an
  // older time.
  scheduler.virtualMicros = nowMillis * MICROS_PER_MILLI;
  scheduler.isVirtual = true;
}

void Clock::UseReal() {
  scheduler.isVirtual = false;
}

bool Clock::IsVirtual() {
  return scheduler.isVirtual;
}

int64_t Entropy::Seed() {
  std::lock_guard lock(entropyMutex);
  if (!fixedSeed) return Clock::NowMillis();

  // One step of a 64-bit linear congruential generator, whose upper half is the good one.
  *fixedSeed = *fixedSeed * 6364136223846793005u + 1442695040888963407u;
  return static_cast<int64_t>(*fixedSeed >> 32);
}

void Entropy::Fix(std::optional<int64_t> seed) {
  std::lock_guard lock(entropyMutex);
  fixedSeed = seed;
}

}  // namespace engine
