#pragma once

#include "framework/app/application.h"

namespace orvo {

// Runs `work` on the UI thread and waits for its result. Without a host, the caller's thread is
// the UI thread.
template <typename Work>
auto OnUiThread(Work work) {
  const Ptr<IApplication> app = IApplication::GetCurrentApp();
  return !app || app->CheckUiThread() ? work() : app->RunOnUiThread(std::move(work));
}

}  // namespace orvo
