#pragma once

#include <string>

namespace engine {

// The signals with which the system or a terminal asks the process to end (SIGTERM, SIGINT and
// SIGHUP). Once installed, they no longer end it at once: each is noted, by its number, and the
// main loop treats it as the window being closed, so the game can save before it goes.
class QuitSignals {
 public:
  // Before the window is made, so that the window system keeps its own handlers off them.
  static void Install();
  // The one that has arrived since the last call, or 0; clears it. Any thread.
  static int Take();
  // "SIGTERM", for messages.
  static std::string NameOf(int signal);
};

}  // namespace engine
