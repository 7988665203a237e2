#include "desktop/run.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "desktop/options.h"
#include "desktop/settings_file.h"
#include "desktop/start_up.h"
#include "engine/core/printable.h"
#include "engine/system/assets.h"
#include "engine/system/quit_signals.h"
#include "engine/window/main_loop.h"
#include "engine/window/window.h"
#include "framework/io/asset_reader.h"
#include "framework/io/errors.h"
#include "game/screens/startup/main_app.h"
#include "game/screens/startup/my_config.h"

namespace desktop {
namespace {

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  std::string list;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) list += i + 1 == items.size() ? " and " : ", ";
    list += items[i];
  }
  return list;
}

// The icon is checked as every other file of the Data folder is, and shown from what was read;
// the game goes on without it, as it does when the picture cannot be decoded.
void ShowIcon(engine::Window& window) {
  constexpr std::string_view ICON = "icon.png";
  try {
    if (const std::optional<engine::Bytes> icon = orvo::AssetReader::GetData(ICON)) {
      orvo::DecodingData(ICON, [&] { window.SetIcon(*icon); });
    }
  } catch (const orvo::DamagedDataException& error) {
    orvo::TellDamagedData(error, "the game goes on without its window's icon");
  }
}

// False when the game could not start, ended in an error, was left without its automatic save,
// which failed, was ended at the time limit for a close before it was done, or lost its display.
bool Play(const Options& options) {
  if (options.settingsFile) LoadSettingsFile(*options.settingsFile);
  // A folder that is there but lacks a file is no missing folder: reading the file names it.
  if (!engine::Assets::HasData()) {
    std::vector<std::string> folders = engine::Assets::LookedIn();
    for (std::string& folder : folders) folder += "/Data";
    throw orvo::IOException("the game's Data folder is missing: looked in " + Listed(folders));
  }
  engine::Assets::CheckData();
  orvo::AssetReader::CheckPackage();
  game::MyConfig::DEBUG = options.debug;

  // Ended by the system or a terminal, it leaves as it does when its window is closed.
  engine::QuitSignals::Install();
  engine::Window window({.width = options.size.width, .height = options.size.height});
  ShowIcon(window);
  // The window comes first, so that the box that says why the folder cannot be used has one.
  const std::unique_ptr<DesktopDevice> device = OpenDevice(options);
  game::Main application;
  engine::MainLoop::Run(application);
  return !application.LeftUnsaved() && !application.CouldNotStart() &&
         !application.EndedInError() && !engine::MainLoop::EndedAtTimeLimit() &&
         !engine::MainLoop::DisplayLost();
}

}  // namespace

int Run(int argc, const char* const* argv) {
  try {
    const auto request = ParseOptions(argc, argv);
    if (const auto* information = std::get_if<Information>(&request)) {
      fmt::print("{}", information->text);
    } else if (!Play(std::get<Options>(request))) {
      return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
  } catch (const CannotStartException&) {
    return EXIT_FAILURE;  // the player has been told
  } catch (const std::exception& error) {
    fmt::print(stderr, "vantorra: {}\n", engine::Printable(orvo::MessageOf(error)));
    return EXIT_FAILURE;
  }
}

}  // namespace desktop
