/*
 * Runs work from other threads on the thread that calls Drain, in queue order. The mutex guards
 * the queue but is not held while work runs, so work may post more, which the same Drain picks up.
 */
#include "framework/app/work_queue.h"

#include "engine/system/clock.h"
#include "framework/base/log.h"

namespace orvo {

void WorkQueue::Post(std::function<void()> work) {
  Append(std::move(work));
}

void WorkQueue::PostAndWait(std::function<void()> work) {
  const std::shared_ptr<MethodTask> task = Append(std::move(work));
  // The work may refer to the caller's stack, so it must not run once the caller has been stopped.
  ScopeExit withdraw([&] { Withdraw(task); });

  engine::Clock::WaitUntil([&] { return task->finished.load(); });
  if (task->error) std::rethrow_exception(std::exchange(task->error, nullptr));
}

void WorkQueue::Drain() {
  while (const std::shared_ptr<MethodTask> task = TakeFirst()) {
    try {
      // Emptying the task destroys what the work captured before a waiter is released.
      std::exchange(task->work, nullptr)();
    } catch (const std::exception& error) {
      Log::Info("ExecuteUIMethods:", error);
      task->error = std::current_exception();
    }
    // Set after the error is stored, so a waiter that sees true also sees the error.
    task->finished = true;
    engine::Clock::Notify();
  }
}

std::shared_ptr<WorkQueue::MethodTask> WorkQueue::Append(std::function<void()> work) {
  auto task = std::make_shared<MethodTask>();
  task->work = std::move(work);
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(task);
    hasWork_ = true;
  }
  engine::Clock::Notify();
  return task;
}

std::shared_ptr<WorkQueue::MethodTask> WorkQueue::TakeFirst() {
  std::lock_guard lock(mutex_);
  // One entry is about to leave, so work remains only if there are two or more.
  hasWork_ = tasks_.size() > 1;
  if (tasks_.empty()) return nullptr;

  std::shared_ptr<MethodTask> task = std::move(tasks_.front());
  tasks_.pop_front();
  return task;
}

void WorkQueue::Withdraw(const std::shared_ptr<MethodTask>& task) {
  std::lock_guard lock(mutex_);
  // Removes nothing if Drain has already taken the task.
  std::erase(tasks_, task);
}

}  // namespace orvo
