#pragma once

namespace engine {

// The signals with which the system or a terminal asks the process to end (SIGTERM, SIGINT and
// SIGHUP). Once installed, they no longer end it at once: each sets a flag that the main loop
// treats as the window being closed, so the game can save before it goes.
class QuitSignals {
 public:
  // Before the window is made, so that the window system keeps its own handlers off them.
  static void Install();
  // Whether one has arrived since the last call; clears it. Any thread.
  static bool Take();
};

}  // namespace engine
