#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "desktop/device/desktop_device.h"
#include "desktop/options.h"
#include "desktop/settings_file.h"
#include "engine/system/assets.h"
#include "engine/system/quit_signals.h"
#include "engine/window/main_loop.h"
#include "engine/window/window.h"
#include "game/screens/startup/main_app.h"
#include "game/screens/startup/my_config.h"

namespace {

// Before the game has its window and its languages, a player who started it from the desktop
// would see nothing of what went wrong: the terminal is told, and so is the player, in the
// system's box. That draws with fonts of its own, which may have no Chinese, so it speaks English.
void TellCannotStart(const desktop::Options& options, const std::exception& error) {
  const std::string text =
      dynamic_cast<const desktop::FolderInUseException*>(&error)
          ? "Vantorra is already running."
          : "Vantorra cannot start.\nIt cannot use its save folder:\n" + options.dataFolder;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vantorra", text.c_str(), nullptr);
}

std::unique_ptr<desktop::DesktopDevice> OpenDevice(const desktop::Options& options) {
  try {
    return std::make_unique<desktop::DesktopDevice>(
        desktop::DeviceOptions{.dataFolder = options.dataFolder, .language = options.language});
  } catch (const std::exception& error) {
    TellCannotStart(options, error);
    throw;
  }
}

void Play(const desktop::Options& options) {
  if (options.settingsFile) desktop::LoadSettingsFile(*options.settingsFile);
  if (!engine::Assets::Exists("Data/xls.dat")) {
    throw orvo::IOException("the game's Data folder is missing from " + engine::Assets::Root());
  }
  game::MyConfig::DEBUG = options.debug;

  // Ended by the system or a terminal, it leaves as it does when its window is closed.
  engine::QuitSignals::Install();
  engine::Window window({.width = options.size.width, .height = options.size.height});
  window.SetIcon(engine::Assets::Root() + "/Data/icon.png");
  const std::unique_ptr<desktop::DesktopDevice> device = OpenDevice(options);
  game::Main application;
  engine::MainLoop::Run(application);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto request = desktop::ParseOptions(argc, argv);
    if (const auto* information = std::get_if<desktop::Information>(&request)) {
      fmt::print("{}", information->text);
    } else {
      Play(std::get<desktop::Options>(request));
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "vantorra: {}\n", orvo::MessageOf(error));
    return EXIT_FAILURE;
  }
}
