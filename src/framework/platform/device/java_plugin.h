#pragma once

#include "framework/platform/device/device_plugin.h"

namespace orvo {

// Facts of the device's runtime. Off the device the answer is always Japan.
struct JavaPlugin {
  static DeviceLocale GetDefaultLocale();
  static std::string GetDefaultTimeZone();
  // The standard offset in milliseconds; 0 for an unknown zone.
  static int GetUtcOffset(const std::string& timeZone);
  static int64_t FreeMemory();
};

}  // namespace orvo
