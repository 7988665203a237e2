/*
 * Answers with the plugin's clock once SetTime has run, and with the system clock before that and
 * after Destroy.
 */
#include "framework/base/time/clock_time.h"

#include "framework/base/jsystem.h"
#include "framework/platform/device/orvo_plugin.h"

namespace orvo {
namespace {

std::atomic<bool> isSetTime = false;

}  // namespace

void ClockTime::SetTime(int64_t time, int precision) {
  OrvoPlugin::SetClockTime(time, precision);
  // Raised last, so no reader is sent to the plugin before it was given the time.
  isSetTime = true;
}

int64_t ClockTime::GetTime() {
  return isSetTime ? OrvoPlugin::GetClockTime() : JSystem::CurrentTimeMillis();
}

void ClockTime::Destroy() {
  isSetTime = false;
}

}  // namespace orvo
