/*
 * Answers questions about the runtime from the plug-in on the device, and elsewhere from fixed
 * values or the host machine.
 */
#include "framework/platform/device/java_plugin.h"

#include "engine/system/machine.h"
#include "framework/platform/device/device_call.h"

namespace orvo {

DeviceLocale JavaPlugin::GetDefaultLocale() {
  // The choice comes before the call, because off the device CallDevice would return a locale with
  // empty texts.
  return Config::OnDevice() ? CallDevice(&DevicePlugin::GetDefaultLocale)
                            : DeviceLocale{"ja", "JP"};
}

std::string JavaPlugin::GetDefaultTimeZone() {
  return Config::OnDevice() ? CallDevice(&DevicePlugin::GetDefaultTimeZone) : "Asia/Tokyo";
}

int JavaPlugin::GetUtcOffset(const std::string& timeZone) {
  if (Config::OnDevice()) return CallDevice(&DevicePlugin::GetUtcOffset, timeZone);
  return engine::machine::StandardUtcOffset(timeZone).value_or(0);
}

int64_t JavaPlugin::FreeMemory() {
  return Config::OnDevice() ? CallDevice(&DevicePlugin::FreeMemory) : engine::machine::FreeMemory();
}

}  // namespace orvo
