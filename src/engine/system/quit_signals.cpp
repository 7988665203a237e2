/*
 * The handler leaves the signal's number in one atomic, from which the main loop takes it; of
 * several signals between two calls of Take, the last one stored is reported.
 */
#include "engine/system/quit_signals.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <string>

namespace engine {
namespace {

// A handler may touch nothing but a lock-free atomic. 0 while none has come.
std::atomic<int> requested = 0;
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void NoteQuitSignal(int signal) {
  requested.store(signal, std::memory_order_relaxed);
}

}  // namespace

void QuitSignals::Install() {
  // Otherwise SDL would catch SIGINT and SIGTERM itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

  struct sigaction action {};
  action.sa_handler = NoteQuitSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted system calls that can resume do so, instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  for (const int signal : SIGNALS) sigaction(signal, &action, nullptr);
}

int QuitSignals::Take() {
  // Reading and clearing in one step loses no signal that arrives in between.
  return requested.exchange(0, std::memory_order_relaxed);
}

std::string QuitSignals::NameOf(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "signal " + std::to_string(signal);
  }
}

}  // namespace engine
