#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Facts about this computer.
namespace engine::machine {

// The kind of system and processor: "Linux x86_64".
std::string Model();
int64_t FreeMemory();
// Hands free heap pages back to the system.
void TrimHeap();
// Gives every large block pages of its own, which go back to the system when it is freed.
void KeepLargeBlocksApart();
// Whether any interface other than the loopback is up. It sends nothing.
bool HasNetwork();

// The user's language for messages, such as "zh_CN.UTF-8"; empty when none is set.
std::string LocaleName();
std::string TimeZoneName();
// Milliseconds ahead of UTC without daylight saving, by the system's zone data.
std::optional<int> StandardUtcOffset(const std::string& timeZone);

// A random version 4 UUID in lower case.
std::string NewUuid();

}  // namespace engine::machine
