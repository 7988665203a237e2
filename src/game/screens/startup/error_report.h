#pragma once

#include <string>

#include "game/prelude.h"

// What the application object, the boot screen and the title share when they report an error.
namespace game::error_report {

// A native question titled as an error; true for yes.
bool Ask(const std::string& question);
// Holding '#' while an error dialog is closed leads to the support screen.
bool IsSupportKeyHeld();

// Lines of the error log that goes to the support service.
void LogCode(int code);
void LogCountry();
void LogError(const std::exception_ptr& error);

// Appends `entry` and keeps only the log's latest part.
std::string AppendCapped(const std::string& log, const std::string& entry);
std::string Describe(const std::exception_ptr& error);

}  // namespace game::error_report
