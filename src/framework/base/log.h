#pragma once

#include "framework/base/prelude.h"

namespace orvo {

class LogListener {
 public:
  virtual ~LogListener() = default;
  virtual void OnRecvLog(const std::string& log) = 0;
};

// Developer diagnostics, written only while Config::PRINT is on. Info and Error return their
// line either way: "IO:" and the text for an IOException.
class Log {
 public:
  static void Println(std::string_view text);

  static std::string Info(std::string_view text);
  static std::string Info(std::string_view text, const std::exception& error);
  static void Info(const std::exception& error);

  // Like Info, and the listener hears the line whether or not printing is on.
  static std::string Error(std::string_view text);
  static std::string Error(std::string_view text, const std::exception& error);
  static void SetListener(LogListener* listener);
  // Like Error, but written whether or not printing is on: the player is told only that the game
  // cannot go on, and whoever started it from a terminal should still see why.
  static void Fatal(std::string_view text, const std::exception& error);

  // The type's name without "Exception" and "Error".
  static std::string GetThrowableName(const std::exception& error);
  static std::string GetThrowableLog(std::string_view text, const std::exception& error);

 private:
  static void DebugLog(std::string text);
};

}  // namespace orvo
