/*
 * Passes the game's own calls and those of the embedded web view on to the plug-in. Off the device
 * they do nothing, and those with a result give an empty one, except that WebBoxPlugin::Create
 * still answers true. The bonus flow outlasts a single call: the device returns a worker, and
 * AsyncThread::CallStatic polls it to its end.
 */
#include "framework/platform/device/app_plugin.h"

#include "framework/base/jthread.h"
#include "framework/platform/device/device_call.h"
#include "framework/platform/device/string_list.h"

namespace orvo {

// The start, each probe and the reading of the result are separate visits to the UI thread, which
// is free in between. The sleep is on the calling thread, so a call from the UI thread would hold
// that thread up until the worker ends.
std::optional<std::string> AsyncThread::CallStatic(
    const std::function<Shared<DeviceWorker>(DevicePlugin&)>& start) {
  constexpr int PROBE_MILLIS = 10;

  const Shared<DeviceWorker> worker = CallDevice(start);
  // No worker means off the device, or a device that keeps the default LaunchBonusFlowAsync.
  if (!worker) return std::nullopt;

  while (OnUiThread([&] { return worker->IsRunning(); })) JThread::Sleep(PROBE_MILLIS);
  return OnUiThread([&] { return worker->GetResult(); });
}

void AppPlugin::Init(int language, bool log) {
  CallDevice(&DevicePlugin::InitGame, language, log);
}

void AppPlugin::Finish() {
  CallDevice(&DevicePlugin::FinishGame);
}

PanelResult AppPlugin::LaunchBonusFlow(const std::string& data, int requestCode) {
  return native::StringUtil::GetStrArray(AsyncThread::CallStatic(
      [&](DevicePlugin& device) { return device.LaunchBonusFlowAsync(data, requestCode); }));
}

void AppPlugin::LaunchMailer(const std::string& subject, const std::string& text) {
  CallDevice(&DevicePlugin::LaunchMailer, subject, text);
}

bool WebBoxPlugin::Create() {
  CallDevice(&DevicePlugin::CreateWebBox);
  return true;
}

void WebBoxPlugin::SetViewRect(int x, int y, int width, int height) {
  CallDevice(&DevicePlugin::SetWebBoxRect, Rect{x, y, width, height});
}

void WebBoxPlugin::LoadUrl(const std::string& url) {
  CallDevice(&DevicePlugin::LoadWebBoxUrl, url);
}

bool WebBoxPlugin::Visible() {
  return CallDevice(&DevicePlugin::IsWebBoxVisible);
}

void WebBoxPlugin::SetVisible(bool visible) {
  CallDevice(&DevicePlugin::SetWebBoxVisible, visible);
}

void WebBoxPlugin::Dispose() {
  CallDevice(&DevicePlugin::DisposeWebBox);
}

}  // namespace orvo
