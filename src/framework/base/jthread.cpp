#include "framework/base/jthread.h"

#include "engine/system/clock.h"

namespace orvo {
namespace {

std::shared_ptr<JRunnable> Present(std::shared_ptr<JRunnable> target) {
  if (!target) engine::ThrowNullReference();
  return target;
}

}  // namespace

struct JThread::Identity {
  std::function<void()> body;  // empty once the thread has been started
};

// A missing body fails here, where the caller can catch it, and not in the new thread.
JThread::JThread(std::function<void()> body) : thread_(std::make_shared<Identity>()) {
  if (!body) engine::ThrowNullReference();
  thread_->body = std::move(body);
}

JThread::JThread(std::shared_ptr<JRunnable> target)
    : JThread([target = Present(std::move(target))] { target->Run(); }) {}

void JThread::Start() {
  if (!thread_) return;
  if (!thread_->body) throw InvalidOperationException("the thread has already been started");

  engine::Clock::StartWorker([self = *this, body = std::exchange(thread_->body, nullptr)] {
    OfThisThread() = self;
    body();
  });
}

JThread& JThread::OfThisThread() {
  thread_local JThread current;
  if (!current) current.thread_ = std::make_shared<Identity>();
  return current;
}

JThread JThread::CurrentThread() {
  return OfThisThread();
}

bool JThread::IsCurrentThread(const JThread& thread) {
  return thread == OfThisThread();
}

void JThread::Sleep(int64_t millis) {
  engine::Clock::Sleep(millis);
}

}  // namespace orvo
