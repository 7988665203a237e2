#pragma once

#include <functional>
#include <memory>
#include <string>

#include "desktop/device/desktop_device.h"
#include "desktop/options.h"

namespace desktop {

// The player has been told why the game cannot start, and the process is to end with a failure.
class CannotStartException : public engine::Exception {
 public:
  using Exception::Exception;
  const char* TypeName() const override { return "CannotStartException"; }
};

// Opens the player's folder: the one of the options, or the default. When it cannot be used, the
// player is told why (TellCannotStart), and it throws CannotStartException.
std::unique_ptr<DesktopDevice> OpenDevice(const Options& options);

// A few short lines that name what is wrong, and the file or folder.
std::string CannotStartText(const std::exception& error, const std::string& dataFolder);

// Writes the text on standard error as one line, with the system's own words for the error on the
// next, then shows the text in the box.
void TellCannotStart(const std::string& text, const std::string& detail);

// The box of a failed start, over the game's window, until the player presses its button, Enter or
// Escape, or closes the window, or a quit signal comes. Without a window there is none.
void ShowCannotStartBox(const std::string& text);
// Tests put in a box of their own, which does not wait for a player; none restores the window's.
void SetCannotStartBox(std::function<void(const std::string& text)> box);

}  // namespace desktop
