#pragma once

#include "framework/platform/device/orvo_plugin.h"

namespace orvo {

struct AsyncThread {
  // Starts a worker on the device and waits for its result. None off the device.
  static std::optional<std::string> CallStatic(
      const std::function<Shared<DeviceWorker>(DevicePlugin&)>& start);
};

// The game's own side of the device.
struct AppPlugin {
  static void Init(int language, bool log);
  static void Finish();
  // A response code, a message and the bonus; empty without the companion application.
  static PanelResult LaunchBonusFlow(const std::string& data, int requestCode);
  static void LaunchMailer(const std::string& subject, const std::string& text);
};

struct WebBoxPlugin {
  static bool Create();
  static void SetViewRect(int x, int y, int width, int height);
  static void LoadUrl(const std::string& url);
  static bool Visible();
  static void SetVisible(bool visible);
  static void Dispose();
};

}  // namespace orvo
