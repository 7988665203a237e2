#include <cstdio>
#include <cstdlib>

#include "desktop/device/desktop_device.h"
#include "desktop/options.h"
#include "desktop/settings_file.h"
#include "engine/system/assets.h"
#include "engine/window/main_loop.h"
#include "engine/window/window.h"
#include "game/screens/startup/main_app.h"
#include "game/screens/startup/my_config.h"

namespace {

void Play(const desktop::Options& options) {
  if (options.settingsFile) desktop::LoadSettingsFile(*options.settingsFile);
  if (!engine::Assets::Exists("Data/xls.dat")) {
    throw orvo::IOException("the game's Data folder is missing from " + engine::Assets::Root());
  }
  game::MyConfig::DEBUG = options.debug;

  engine::Window window({.width = options.size.width, .height = options.size.height});
  window.SetIcon(engine::Assets::Root() + "/Data/icon.png");
  desktop::DesktopDevice device({.dataFolder = options.dataFolder, .language = options.language});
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
