#pragma once

#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace orvo {

// Work that any thread hands to the one thread that drains the queue.
class WorkQueue {
 public:
  void Post(std::function<void()> work);
  // Returns once `work` has run and raises its error. Throws engine::ThreadAbort at quit.
  void PostAndWait(std::function<void()> work);
  // Runs everything queued. An error stays with its piece of work.
  void Drain();
  bool HasWork() const { return hasWork_; }

 private:
  struct MethodTask {
    std::function<void()> work;
    std::exception_ptr error;
    std::atomic<bool> finished = false;
  };

  std::shared_ptr<MethodTask> Append(std::function<void()> work);
  std::shared_ptr<MethodTask> TakeFirst();
  void Withdraw(const std::shared_ptr<MethodTask>& task);

  std::mutex mutex_;
  std::deque<std::shared_ptr<MethodTask>> tasks_;
  std::atomic<bool> hasWork_ = false;
};

}  // namespace orvo
