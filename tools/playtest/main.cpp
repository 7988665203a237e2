#include <CLI/CLI.hpp>
#include <cstdlib>

#include "desktop/options.h"
#include "playtest/run.h"
#include "playtest/tour/tour.h"

int main(int argc, char** argv) {
  support::GameOptions game;
  std::string size = "852x480";
  playtest::RunOptions run;
  std::string folder;
  std::string only;

  CLI::App parser("Plays the real game on a virtual clock, without a display.", "playtest");
  parser.require_subcommand(1)->fallthrough();
  parser.add_option("--language", game.language)->check(CLI::IsMember({"zh", "en"}));
  parser.add_option("--size", size, "Size of the window")->type_name("WxH");
  parser.add_flag("--debug", game.debug, "Turn the game's debug switch on");

  CLI::App& runCommand = *parser.add_subcommand("run", "Let a new resort run for some months");
  runCommand.add_option("--seed", run.seed);
  runCommand.add_option("--months", run.months)->check(CLI::NonNegativeNumber);
  runCommand.add_option("--screenshot", run.screenshot, "PNG file for the last frame");

  CLI::App& tourCommand = *parser.add_subcommand("tour", "Take a picture of every screen");
  tourCommand.add_option("--out", folder, "Folder for the pictures")->required();
  tourCommand.add_option("--only", only, "Visit only the stops whose name holds this");
  CLI11_PARSE(parser, argc, argv);

  playtest::Report report;
  try {
    game.size = desktop::ParseSize(size);
    support::GameDriver& driver = support::GameDriver::Get(game);
    report = runCommand ? playtest::Run(driver, run) : playtest::Tour(driver, folder, only).Run();
  } catch (const std::exception& error) {
    report.Error(orvo::MessageOf(error));
  }
  fmt::print("{}\n", report.ToJson());
  return report.Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
