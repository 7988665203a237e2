/*
 * Passes each entry to the sink in use, or prints it to standard error; one mutex covers the
 * choice and the writing, so entries from different threads never mix.
 */
#include "engine/system/debug_log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/printable.h"

namespace engine {
namespace {

std::mutex logMutex;
std::function<void(std::string_view)> logSink;

}  // namespace

void WriteDebugLog(std::string_view entry) {
  std::lock_guard lock(logMutex);
  if (logSink) {
    // Runs under the lock, so a sink must not log or redirect the log itself.
    logSink(entry);
  } else {
    const std::string printable = Printable(entry);
    std::fprintf(stderr, "%s\n", printable.c_str());
  }
}

void RedirectDebugLog(std::function<void(std::string_view)> sink) {
  std::lock_guard lock(logMutex);
  logSink = std::move(sink);
}

}  // namespace engine
