/*
 * Writes log lines to the engine's debug log while Config::PRINT is on and passes errors to an
 * installed listener. The Info and Error functions return the line they built even when printing
 * is off, and the listener is told regardless of that switch.
 */
#include "framework/base/log.h"

#include <mutex>

#include "engine/system/debug_log.h"
#include "framework/base/config.h"

namespace orvo {
namespace {

std::atomic<LogListener*> installedListener = nullptr;
std::mutex lastLogMutex;
std::string lastLog;

std::string TellListener(std::string line) {
  // The pointer is loaded once, so the null check and the call use the same listener.
  if (LogListener* listener = installedListener) listener->OnRecvLog(line);
  return line;
}

}  // namespace

void Log::Println(std::string_view text) {
  if (Config::PRINT) DebugLog(std::string(text));
}

std::string Log::Info(std::string_view text) {
  Println(text);
  return std::string(text);
}

std::string Log::Info(std::string_view text, const std::exception& error) {
  std::string line = Info(GetThrowableLog(text, error));
  Info(error);
  return line;
}

void Log::Info(const std::exception& error) {
  if (Config::PRINT) engine::WriteDebugLog(Describe(error));
}

std::string Log::Error(std::string_view text) {
  return TellListener(Info(text));
}

std::string Log::Error(std::string_view text, const std::exception& error) {
  return TellListener(Info(text, error));
}

void Log::Fatal(std::string_view text, const std::exception& error) {
  Error(text, error);
  // With PRINT off, Error has written nothing, so the description is written here; with it on,
  // this would be a duplicate.
  if (!Config::PRINT) engine::WriteDebugLog(Describe(error));
}

void Log::SetListener(LogListener* listener) {
  installedListener = listener;
}

std::string Log::GetThrowableName(const std::exception& error) {
  std::string name = engine::TypeNameOf(error);
  // Both suffixes are tried in this order: "ArgumentException" becomes "Argument", and a name
  // ending in "ErrorException" loses both.
  for (const std::string_view suffix : {"Exception", "Error"}) {
    if (name.ends_with(suffix)) name.resize(name.size() - suffix.size());
  }
  return name;
}

std::string Log::GetThrowableLog(std::string_view text, const std::exception& error) {
  std::string line = GetThrowableName(error);
  return text.empty() ? line : line.append(":").append(text);
}

// A repeated line gets a blank, because log viewers fold equal neighbours into one.
void Log::DebugLog(std::string text) {
  // Held across comparison, write and update, so lines from other threads cannot come between
  // them.
  std::lock_guard lock(lastLogMutex);
  if (text == lastLog) text += ' ';
  engine::WriteDebugLog(text);
  // The blank is stored too, so three equal lines come out as "a", "a " and "a", and neighbours
  // still differ.
  lastLog = std::move(text);
}

}  // namespace orvo
