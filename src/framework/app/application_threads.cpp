/*
 * Decides on which thread and at what point of the frame a piece of work runs. Work from other
 * threads waits in uiMethodTasks_ until the UI thread drains it, and work meant for the update
 * part waits in updateMethodTasks_.
 */
#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/touch/surface_manager_base.h"
#include "framework/base/jsystem.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"

namespace orvo {

bool IApplication::CheckUiThread() const {
  if (!created_) {
    Log::Info(
        "アプリケーションの初期化が完了していません。"
        "MyConfigでstatic変数の初期値に関数を指定してませんか？");
  }
  return std::this_thread::get_id() == uiThread_;
}

void IApplication::RunOnUiThread(std::function<void()> work, bool wait) {
  // On the UI thread the work must run directly: waiting there for a queue that this same thread
  // drains would never end.
  if (!CheckUiThread()) {
    return wait ? uiMethodTasks_.PostAndWait(std::move(work))
                : uiMethodTasks_.Post(std::move(work));
  }

  try {
    work();
  } catch (const std::exception& error) {
    Log::Info("RunOnUiThread:", error);
    if (wait) throw;
  }
}

bool IApplication::RunOnUpdate(std::function<void()> work) {
  if (!update_) {
    updateMethodTasks_.push_back(std::move(work));
    return false;
  }
  work();
  return true;
}

void IApplication::ExecuteUIMethods() {
  uiMethodTasks_.Drain();
}

void IApplication::ExecuteUpdateMethods() {
  while (!updateMethodTasks_.empty()) {
    const std::function<void()> work = std::move(updateMethodTasks_.front());
    // Removed before it runs, so a task that throws is not run again; the tasks behind it stay
    // queued.
    updateMethodTasks_.erase(updateMethodTasks_.begin());
    try {
      work();
    } catch (const std::exception& error) {
      Log::Info("ExecuteUpdateMethods:", error);
      throw;
    }
  }
}

void IApplication::Sleep(int milliseconds) {
  constexpr int64_t LAYOUT_PERIOD = 50;
  const Ptr<SurfaceManagerBase> surfaces = Canvas::GetInstance().GetSurfaceManager();
  const bool laysOut = surfaces && GetCurrentApp()->CheckUiThread();
  const int64_t begin = JSystem::CurrentTimeMillis();

  // The wait also ends when the clock is set back.
  for (int64_t now = begin; now >= begin && now - begin <= milliseconds;
       now = JSystem::CurrentTimeMillis()) {
    try {
      if (laysOut) surfaces->AdjustSurfaceLayout();
    } catch (const std::exception& error) {
      Log::Info(error);
    }
    const int64_t spent = JSystem::CurrentTimeMillis() - now;
    // Layout time counts towards the period: after 20 ms of layout it sleeps 30, after 70 it
    // sleeps 0.
    JThread::Sleep(std::clamp<int64_t>(LAYOUT_PERIOD - spent, 0, LAYOUT_PERIOD));
  }
}

}  // namespace orvo
