#pragma once

// The shape that every call to the device shares.

#include "framework/app/application.h"
#include "framework/base/config.h"
#include "framework/platform/device/device_plugin.h"

namespace orvo {

// Runs `work` on the UI thread and waits for it. Without a host there is no other thread to ask.
template <class Work>
auto OnUiThread(Work work) {
  const Ptr<IApplication> app = IApplication::GetCurrentApp();
  return app ? app->RunOnUiThread(work) : work();
}

// Calls a member of the plug-in. Off the device nothing happens, and the result is an empty value.
template <class Member, class... Arguments>
auto CallDevice(Member member, const Arguments&... arguments) {
  using Result = std::invoke_result_t<Member, DevicePlugin&, const Arguments&...>;
  if (!Config::OnDevice()) return Result();
  return OnUiThread([&] { return std::invoke(member, DevicePlugin::Current(), arguments...); });
}

// From device pixels to pixels at the rendering resolution.
int ScaledToResolution(int devicePixels);

}  // namespace orvo
