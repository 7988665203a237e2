/*
 * Holds the plug-in that Current hands out; Current dereferences it, so Install has to come first.
 */
#include "framework/platform/device/device_plugin.h"

namespace orvo {
namespace {

Ptr<DevicePlugin> installedPlugin;

}  // namespace

void DevicePlugin::Install(DevicePlugin* plugin) {
  installedPlugin = plugin;
}

DevicePlugin& DevicePlugin::Current() {
  return *installedPlugin;
}

}  // namespace orvo
