/*
 * Reads the command line, boots the game with the options it gives and hands the driver to the one
 * command that was chosen. Most commands return a report, which is printed as JSON and decides the
 * exit code. The order matters: options are bound to local variables that parsing fills, the
 * game's options must be complete before the driver is first fetched, and work that belongs in
 * other processes is started before that.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "desktop/options.h"
#include "engine/core/printable.h"
#include "engine/window/main_loop.h"
#include "playtest/bench.h"
#include "playtest/fuzz.h"
#include "playtest/monkey.h"
#include "playtest/quit_paths.h"
#include "playtest/run.h"
#include "playtest/save_loop.h"
#include "playtest/tour/tour.h"

namespace {

using namespace playtest;
using support::GameDriver;

// The commands all start by playing a game.
void AddGameOptions(CLI::App& command, RunOptions& run) {
  command.add_option("--seed", run.seed);
  command.add_option("--months", run.months)->check(CLI::NonNegativeNumber);

  // The transformer turns the word into its enum value. Its description is emptied because it
  // would otherwise list the whole mapping in the help.
  const std::map<std::string, Policy> policies{
      {"idle", Policy::Idle}, {"builder", Policy::Builder}, {"follower", Policy::Follower}};
  command.add_option("--policy", run.policy, "Who plays: idle, builder or follower")
      ->transform(CLI::CheckedTransformer(policies).description(""));

  const std::map<std::string, GameDriver::Mode> modes{{"normal", GameDriver::Mode::Normal},
                                                      {"hard", GameDriver::Mode::Hard}};
  command.add_option("--mode", run.mode, "normal or hard")
      ->transform(CLI::CheckedTransformer(modes).description(""));
}

int Play(int argc, char** argv) {
  support::GameOptions game;
  std::string size = "852x480";

  CLI::App parser("Plays the real game on a virtual clock, without a display.", "playtest");
  // Exactly one command must be given. Commands take the fallthrough setting over as they are
  // added, so it has to be set before them; it lets the general options stand after the command
  // too, as in "run --size 852x480".
  parser.require_subcommand(1)->fallthrough();
  parser.add_option("--language", game.language)->check(CLI::IsMember({"zh", "en"}));
  parser.add_option("--size", size, "Size of the window")->type_name("WxH");
  parser.add_option("--data-dir", game.dataFolder, "Where saves are kept (a temporary folder)");
  parser.add_flag("--debug", game.debug, "Turn the game's debug switch on");

  RunOptions run;
  CLI::App& runCommand = *parser.add_subcommand("run", "Let a new resort run for some months");
  AddGameOptions(runCommand, run);
  runCommand.add_option("--screenshot", run.screenshot, "PNG file for the last frame");
  runCommand.add_flag("--after-ending", run.afterEnding,
                      "Start from the carry-over of a game that the builder plays to its end");
  runCommand.add_option("--hour", run.hour, "Play on until this hour for the picture")
      ->check(CLI::Range(0, 23));
  std::vector<int> lookAt;
  // The delimiter splits "12,30" into the two values that are expected, column first.
  runCommand.add_option("--look-at", lookAt, "The cell in the middle of the picture")
      ->type_name("COLUMN,ROW")
      ->expected(2)
      ->delimiter(',');
  runCommand.add_option("--zoom", run.scale, "Zoom of the picture, in percent")
      ->check(CLI::Range(40, 200));
  // One value for each use of the option, so that a key does not swallow the words after it;
  // take_all gathers the repeats.
  runCommand.add_option("--event", run.events, "Print when this event starts; may be repeated")
      ->type_name("KEY")
      ->expected(1)
      ->take_all();

  // Fifteen years played by the builder, unless --months or --policy says otherwise: the defaults
  // set here stay when an option is not given.
  RunOptions late{.months = 180, .policy = Policy::Builder};
  CLI::App& benchCommand = *parser.add_subcommand(
      "bench", "Build a resort for years, then time the start, steps, frames, saves and loads");
  AddGameOptions(benchCommand, late);
  // The start that the bench times, in a process of its own.
  CLI::App& launchCommand = *parser.add_subcommand("launch", "")->group("");
  // The late game whose memory the bench reports, also in a process of its own.
  CLI::App& latePeakCommand = *parser.add_subcommand("late-peak", "")->group("");

  MonkeyOptions monkey;
  CLI::App& monkeyCommand = *parser.add_subcommand("monkey", "Run, then give random input");
  AddGameOptions(monkeyCommand, monkey.before);
  monkeyCommand.add_option("--inputs", monkey.inputs)->check(CLI::NonNegativeNumber);
  monkeyCommand.add_flag("--continue", monkey.continueSaved,
                         "Take over the game saved in --data-dir instead of a new one");

  FuzzOptions fuzz;
  CLI::App& fuzzCommand = *parser.add_subcommand("fuzz", "Run, then read damaged saves and texts");
  AddGameOptions(fuzzCommand, fuzz.before);
  fuzzCommand.add_option("--cases", fuzz.cases)->check(CLI::NonNegativeNumber);

  bool first = false;
  CLI::App& saveCommand = *parser.add_subcommand("save-loop", "Load, then save until killed");
  saveCommand.add_flag("--first", first, "Start a new game instead of loading");
  CLI::App& saveOnceCommand =
      *parser.add_subcommand("save-once", "Load the manual save, then save it as the player does");
  CutOptions cut;
  CLI::App& saveCutCommand = *parser.add_subcommand(
      "save-cut", "Start a game and save it, killed before one of the save's writes");
  saveCutCommand.add_option("--cut", cut.cut, "The write, from 1, before which it is killed")
      ->required()
      ->check(CLI::PositiveNumber);
  saveCutCommand.add_flag("--automatic", cut.automatic, "Save automatically, not by hand");
  saveCutCommand.add_flag("--over-earlier", cut.overEarlier, "Save once in full before");
  // The writes of the first start happen while the game boots, before there is a save to make by
  // hand or automatically, so the options that describe that save are refused beside it.
  saveCutCommand
      .add_flag("--first-start", cut.firstStart,
                "Count the writes of the game's very first start instead")
      ->excludes("--automatic")
      ->excludes("--over-earlier");
  CLI::App& saveListingCommand = *parser.add_subcommand(
      "save-listing", "Print what the title lists for the first game's saves, and what they hold");

  CLI::App& quitPathsCommand = *parser.add_subcommand(
      "quit-paths", "Leave a game in every way, and check that both saves hold what they should");
  std::string way;
  // The empty group keeps the command out of the help, though it is parsed like the others.
  CLI::App& quitLeaveCommand = *parser.add_subcommand("quit-leave", "")->group("");
  quitLeaveCommand.add_option("--way", way)->required();
  CLI::App& quitReadCommand = *parser.add_subcommand("quit-read", "")->group("");

  std::string folder;
  std::string only;
  CLI::App& tourCommand = *parser.add_subcommand("tour", "Take a picture of every screen");
  tourCommand.add_option("--out", folder, "Folder for the pictures")->required();
  tourCommand.add_option("--only", only, "Visit only the stops whose name holds this");
  // On a bad option or a request for help this returns from Play with the parser's own exit code,
  // so no game is booted and no JSON is printed.
  CLI11_PARSE(parser, argc, argv);

  // Without --look-at the vector is empty and the run keeps its own default.
  if (lookAt.size() == 2) run.lookAt = orvo::Point{lookAt[0], lookAt[1]};

  Report report;
  try {
    // It only starts other copies of itself.
    if (quitPathsCommand) {
      // Returns before the driver is fetched, so this process boots no game itself. The size goes
      // on as text, not yet parsed.
      report = QuitPaths(size);
      fmt::print("{}\n", report.ToJson());
      return report.Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
    }
    // Measured before this process boots its own game; the other commands pass over it with a 0
    // that they never use.
    const int64_t launchMillis = benchCommand ? TimeLaunch(size) : 0;
    // Parsed inside the try, so a size that makes it throw ends up in the report like any other
    // error.
    game.size = desktop::ParseSize(size);
    game.realClock = launchCommand || latePeakCommand;
    // The hook has to be in the options before the driver is fetched, or the writes made while
    // booting would go uncounted.
    if (saveCutCommand && cut.firstStart) game.beforeWrite = KillBeforeWrite(cut.cut);
    GameDriver& driver = GameDriver::Get(game);
    if (launchCommand) {
      // Flushed at once, so that whoever reads the output through a pipe gets the line without
      // waiting for the process to end.
      fmt::print("{} {}\n", LAUNCHED, engine::MainLoop::LastPresentMicros());
      std::fflush(stdout);
    }
    // A command converts to true when it was given on the command line. As just one is allowed,
    // the order of these lines does not matter.
    if (runCommand) report = Run(driver, run);
    if (benchCommand) report = Bench(driver, late, size, launchMillis);
    if (latePeakCommand) PrintLatePeak(driver);
    if (monkeyCommand) report = Monkey(driver, monkey);
    if (fuzzCommand) report = Fuzz(driver, fuzz);
    if (saveCommand) SaveUntilKilled(driver, first);
    if (saveOnceCommand) report = SaveOnce(driver);
    if (saveCutCommand) report = SaveCut(driver, cut);
    if (saveListingCommand) report = SaveListing();
    if (quitLeaveCommand) report = LeaveOnce(driver, way);
    if (quitReadCommand) report = ReadSaves(driver);
    if (tourCommand) report = Tour(driver, folder, only).Run();
  } catch (const std::exception& error) {
    // The assignment from the failed command never took place, so the error goes into a report
    // that is still empty.
    report.Error(orvo::MessageOf(error));
  }
  fmt::print("{}\n", report.ToJson());
  return report.Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  // What the game throws becomes the report's error; this catches a fault in the options alone.
  try {
    return Play(argc, argv);
  } catch (const std::exception& error) {
    // No report exists at this point, so the message goes to the error stream and standard output
    // stays free of anything that is not a report.
    fmt::print(stderr, "{}\n", engine::Printable(error.what()));
    return EXIT_FAILURE;
  }
}
