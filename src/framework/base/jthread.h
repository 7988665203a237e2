#pragma once

#include "framework/base/prelude.h"

namespace orvo {

class JRunnable {
 public:
  virtual ~JRunnable() = default;
  virtual void Run() = 0;
};

// A handle of a thread. Copies stand for the same thread and compare equal. Dropping a handle does
// not stop or join its thread: the engine joins every worker when the game quits.
class JThread {
 public:
  JThread() = default;
  // Neither starts the thread. The thread keeps `target`, or what `body` captured, alive.
  explicit JThread(std::function<void()> body);
  explicit JThread(std::shared_ptr<JRunnable> target);

  // Does nothing for a handle without a thread.
  void Start();

  static JThread CurrentThread();
  static bool IsCurrentThread(const JThread& thread);
  static void Sleep(int64_t millis);
  static void Yield() { Sleep(0); }

  explicit operator bool() const { return thread_ != nullptr; }
  bool operator==(const JThread&) const = default;

 private:
  struct Identity;
  static JThread& OfThisThread();

  std::shared_ptr<Identity> thread_;
};

}  // namespace orvo
