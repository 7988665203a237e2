#pragma once

#include <optional>
#include <string>
#include <variant>

#include "framework/base/maths/shapes.h"

namespace desktop {

struct Options {
  std::optional<std::string> dataFolder;  // by default DesktopDevice::DefaultDataFolder()
  orvo::Size size{1280, 720};
  std::optional<std::string> language;
  std::optional<std::string> settingsFile;
  bool debug = false;
};

// What --help and --version print in place of running the game.
struct Information {
  std::string text;
};

// Throws ArgumentException with one line for the player.
std::variant<Options, Information> ParseOptions(int argc, const char* const* argv);
// "1280x720"
orvo::Size ParseSize(const std::string& text);

}  // namespace desktop
