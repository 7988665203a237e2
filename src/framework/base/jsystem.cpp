/*
 * Offers Java-style system calls on top of the engine: clock, device properties and memory.
 */
#include "framework/base/jsystem.h"

#include "engine/system/clock.h"
#include "engine/system/machine.h"
#include "framework/platform/device/java_plugin.h"

namespace orvo {

int64_t JSystem::CurrentTimeMillis() {
  return engine::Clock::NowMillis();
}

std::optional<std::string> JSystem::GetProperty(std::string_view key) {
  // Other keys yield no value, which callers must tell apart from an empty one.
  if (key != "microedition.platform" && key != "Platform") return std::nullopt;
  return engine::machine::Model();
}

void JSystem::Gc() {
  JRuntime::GetRuntime().Gc();
}

JRuntime& JRuntime::GetRuntime() {
  // Created on first use; the initialization of a local static is thread-safe.
  static JRuntime instance;
  return instance;
}

int64_t JRuntime::FreeMemory() const {
  return JavaPlugin::FreeMemory();
}

void JRuntime::Gc() const {
  engine::machine::TrimHeap();
}

}  // namespace orvo
