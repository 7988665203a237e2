/*
 * Turns the command line into Options for a game, or into the text that --help or --version
 * prints. CLI11 fills the fields, then the checks that it does not make follow: the data folder's
 * name and the window's size. What is refused leaves as ArgumentException with a message for the
 * player.
 */
#include "desktop/options.h"

#include <CLI/CLI.hpp>

#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"
#include "game/core/version.h"

namespace desktop {
namespace {

constexpr int MIN_SIDE = 240;
constexpr int MAX_SIDE = 8192;

}  // namespace

orvo::Size ParseSize(const std::string& text) {
  orvo::Array<int> sides;
  for (const std::string& side : orvo::StringUtil::Split(text, "x")) {
    // A side that is no number becomes 0, which the range check below refuses: "1280xwide" gives
    // 1280 and 0.
    sides.push_back(orvo::JInteger::TryParseInt(side).value_or(0));
  }

  const auto isSensible = [](int side) { return side >= MIN_SIDE && side <= MAX_SIDE; };
  if (sides.Length() != 2 || !std::ranges::all_of(sides, isSensible)) {
    throw orvo::ArgumentException(fmt::format(
        "--size: expected WIDTHxHEIGHT, each from {} to {}, not \"{}\"", MIN_SIDE, MAX_SIDE, text));
  }
  return {sides[0], sides[1]};
}

std::variant<Options, Information> ParseOptions(int argc, const char* const* argv) {
  Options options;
  // Taken as text first, so that ParseSize words the error and the default size stays when the
  // option is absent.
  std::optional<std::string> size;

  CLI::App parser("Vantorra: build and run a ski resort.", "vantorra");
  parser.set_version_flag("--version", "Vantorra " + game::VersionText());
  parser
      .add_option("--data-dir", options.dataFolder,
                  "Where saves are kept (~/.local/share/vantorra)")
      ->type_name("DIR");
  parser.add_option("--size", size, "Size of the window (1280x720); portrait works too")
      ->type_name("WxH");
  parser.add_option("--language", options.language, "Language of the game (that of the system)")
      ->check(CLI::IsMember({"zh", "en"}));
  parser.add_option("--settings", options.settingsFile, "TOML file with service hosts and keys")
      ->type_name("FILE");
  parser.add_flag("--debug", options.debug, "Debug menu, debug keys and logging");

  try {
    // CLI11 reports help and version by throwing. Both types derive from ParseError, so their
    // handlers must come before its own, or they would be told as errors.
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return Information{parser.help()};
  } catch (const CLI::CallForVersion&) {
    return Information{parser.version() + "\n"};
  } catch (const CLI::ParseError& error) {
    throw orvo::ArgumentException(std::string(error.what()) + " (see --help)");
  }

  // An empty name would put the saves wherever the game was started from.
  if (options.dataFolder && options.dataFolder->empty()) {
    throw orvo::ArgumentException("--data-dir: expected a folder, not an empty name");
  }
  if (size) options.size = ParseSize(*size);
  return options;
}

}  // namespace desktop
