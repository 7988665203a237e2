/*
 * Compiles the art scripts into archives and loose PNG files. BuildArt goes through the statements
 * in passes: it first offers each to the Studio as a definition and queues the rest as outputs,
 * then runs the outputs, and at last checks that the required sprites exist. A picture may
 * therefore be used in a script that comes before the one defining it. The Studio is shared by all
 * the scripts, and the Build collects what they produce.
 */
#include "content/art/art_stage.h"

#include <deque>

#include "content/art/arithmetic.h"
#include "content/art/sprite_reader.h"
#include "content/core/image/png_writer.h"

namespace content {
namespace {

// Above every image index that the game gives a meaning.
constexpr int DEFAULT_FIRST_PAGE = 50;

// A name that the game can draw must have something behind it.
void RequireEverySprite(Build& build, const Statement& header) {
  // The second name is the prefix of the ids to check; an archive statement without one promises
  // nothing, so there is nothing to look for.
  const std::vector<std::string> names = header.Arguments(1);
  if (names.size() < 2) return;

  const SpriteSet& set = build.Sprites(names[0]);
  for (const Id& id : build.GetIds().WithPrefix(names[1])) {
    // The error points to the place of the id, not to the archive statement, since it is the id
    // that lacks a picture.
    Require(set.FindAnimation(id.value) != nullptr, id.where, "no art file draws {}", id.name);
  }
}

// "event/3" is the set with the lists "img_3.inf" and "seb_3.inf" in the archive "event".
SpriteSet& OpenSet(Build& build, const std::string& name) {
  // "event/3" splits into "event" and "3"; a name without a slash means the archive's own set.
  const std::vector<std::string> path = SplitOutside(name, '/');
  Archive& archive = build.GetArchive(path[0]);
  if (path.size() == 1) return archive.Sprites();
  return archive.AddSprites({"img_" + path[1] + ".inf"}, "seb_" + path[1] + ".inf");
}

// `archive NAME [PREFIX]` and the block under it.
void ReadArchive(Build& build, Studio& studio, const Statement& header) {
  const std::vector<std::string> names = header.Arguments(1);
  const std::string prefix = names.size() > 1 ? names[1] : "";
  SpriteSet& set = OpenSet(build, names[0]);
  // Set before the block is read, so that a `pages` line in it can replace the default.
  set.SetFirstPage(DEFAULT_FIRST_PAGE);

  SpriteReader reader(build, studio, set, prefix);
  // The block is unrolled with the header's variables, so its lines can use the values that the
  // header itself was read with.
  for (const Statement& statement : Unroll(header.line->children, header.variables)) {
    const std::string keyword = statement.Keyword();
    const Where& where = statement.GetWhere();
    if (keyword == "sprite") {
      reader.ReadSprite(statement);
    } else if (keyword == "image") {
      reader.ReadImage(statement);
    } else if (keyword == "pages") {
      // No sizes are passed, so W and H mean nothing here: the page must be worked out from plain
      // numbers.
      set.SetFirstPage(Evaluate(statement.Arguments(1)[0], where));
    } else if (keyword == "png") {
      const std::vector<std::string> words = statement.Arguments(2);
      build.GetArchive(names[0]).SetFile(words[0], EncodePng(studio.Paint(words[1], where)));
    } else if (keyword == "txt") {
      const std::vector<std::string> words = statement.Arguments(2);
      // The second word is itself the content of the file, not the name of a file to read.
      build.GetArchive(names[0]).SetFile(words[0], words[1]);
    } else {
      // An unknown keyword stops the build, so a misspelt line cannot go missing without notice.
      Fail(where, "an archive cannot hold \"{}\"", keyword);
    }
  }
}

}  // namespace

void BuildArt(Build& build) {
  // Statements point to the script lines they came from, and the queued ones are used after all
  // the files are read. A deque leaves its elements in place as it grows, and this one must live
  // as long as the outputs.
  std::deque<std::vector<ScriptLine>> scripts;
  Studio studio(build.GetPalette());
  std::vector<Statement> outputs;
  for (const std::string& path : build.SourceFiles("art", ".art")) {
    scripts.push_back(ParseScript(path, ReadFile(path)));
    for (const Statement& statement : Unroll(scripts.back())) {
      // Define returns false for a statement that is not a definition; only those wait for the
      // second pass.
      if (!studio.Define(statement)) outputs.push_back(statement);
    }
  }

  for (const Statement& statement : outputs) {
    const Where& where = statement.GetWhere();
    if (statement.Keyword() == "archive") {
      ReadArchive(build, studio, statement);
    } else if (statement.Keyword() == "png") {
      const std::vector<std::string> words = statement.Arguments(2);
      build.SetLooseFile(words[0], EncodePng(studio.Paint(words[1], where)));
    } else {
      Fail(where, "a file cannot hold \"{}\"", statement.Keyword());
    }
  }

  // Runs after all outputs, so that the check sees the finished sets and not just what had been
  // read when its own archive statement came up.
  for (const Statement& statement : outputs) {
    if (statement.Keyword() == "archive") RequireEverySprite(build, statement);
  }
}

}  // namespace content
