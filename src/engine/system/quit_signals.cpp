#include "engine/system/quit_signals.h"

#include <SDL.h>

#include <atomic>
#include <csignal>

namespace engine {
namespace {

// A handler may touch nothing but a lock-free atomic.
std::atomic<bool> requested = false;
static_assert(std::atomic<bool>::is_always_lock_free);

constexpr int SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void NoteQuitSignal(int /*signal*/) {
  requested.store(true, std::memory_order_relaxed);
}

}  // namespace

void QuitSignals::Install() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

  struct sigaction action {};
  action.sa_handler = NoteQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : SIGNALS) sigaction(signal, &action, nullptr);
}

bool QuitSignals::Take() {
  return requested.exchange(false, std::memory_order_relaxed);
}

}  // namespace engine
