#pragma once

#include <functional>
#include <string_view>

namespace engine {

// One entry of the developer's log, from any thread. It goes to standard error, made printable.
void WriteDebugLog(std::string_view entry);

// Sends the entries elsewhere; an empty function goes back to standard error.
void RedirectDebugLog(std::function<void(std::string_view)> sink);

}  // namespace engine
