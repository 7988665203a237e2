// Compiles the sources in content/ into the game's Data folder.

#include <CLI/CLI.hpp>
#include <algorithm>

#include "content/core/image/png_writer.h"
#include "content/core/sprites/contact_sheet.h"
#include "content/stages.h"

namespace content {
namespace {

struct Options {
  std::string contentFolder = "content";
  std::string idsFolder = "src/game/ids";
  std::string dataFolder;
  std::vector<std::string> stages;  // all of them when empty
  // Each pair is an archive's name and the path of the picture to write.
  std::vector<std::pair<std::string, std::string>> sheets;
  SheetOptions sheet;
};

// Binds the options to the fields of `options`, which must outlive the parsing. A field keeps its
// default when its option is not given.
void Describe(CLI::App& app, Options& options) {
  std::vector<std::string> stageNames;
  for (const Stage& stage : AllStages()) stageNames.push_back(stage.name);

  app.add_option("--content", options.contentFolder, "The sources")->check(CLI::ExistingDirectory);
  app.add_option("--ids", options.idsFolder, "The game's id headers");
  app.add_option("--out", options.dataFolder, "The Data folder to write");
  app.add_option("--only", options.stages, "Run only these stages")
      ->check(CLI::IsMember(stageNames));

  app.add_option("--sheet", options.sheets, "Write a contact sheet")->type_name("ARCHIVE FILE.png");
  app.add_option("--scale", options.sheet.scale, "Enlarge the sheet")->check(CLI::Range(1, 16));
  app.add_option("--width", options.sheet.width, "The sheet's width in pixels");
  app.add_option("--first", options.sheet.first, "The first index on the sheet");
  app.add_option("--last", options.sheet.last, "The last index on the sheet");
  app.add_option("--look", options.sheet.look, "Which image list (season) the sheet shows");
  app.add_flag("--images", options.sheet.images, "Show whole images in place of animations");
}

void Compile(const Options& options) {
  Build build(options.contentFolder, options.idsFolder);
  // Stages run in the order of AllStages, whatever the order after --only, and a stage named twice
  // still runs once.
  for (const Stage& stage : AllStages()) {
    if (options.stages.empty() || std::ranges::count(options.stages, stage.name)) stage.run(build);
  }

  for (const auto& [name, path] : options.sheets) {
    // Sheets show what this run has built, so an archive whose stage was left out by --only is an
    // error here.
    const Archive* archive = build.FindArchive(name);
    Require(archive != nullptr, {path}, "no archive \"{}\" was built", name);
    WriteFile(path, EncodePng(MakeContactSheet(*archive, options.sheet)));
  }
  // The data comes last, so a sheet that fails leaves the Data folder unwritten. Without --out the
  // run only builds and draws the sheets.
  if (!options.dataFolder.empty()) build.WriteData(options.dataFolder);
}

}  // namespace
}  // namespace content

int main(int argc, char** argv) {
  try {
    CLI::App app("Compiles Vantorra's tables, pictures and sounds");
    content::Options options;
    content::Describe(app, options);
    // The macro returns from main by itself on a bad command line or a request for help, so
    // Compile runs only after a successful parse.
    CLI11_PARSE(app, argc, argv);
    content::Compile(options);
  } catch (const std::exception& error) {
    // Failed requirements and other exceptions from the build end here as one message and exit
    // code 1.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return 0;
}
