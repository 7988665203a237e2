/*
 * Renders the game's music and effects in parallel, and stores them with a list that ties each
 * sound's number to its file name. ReadSources first matches the written sounds to the game's ids,
 * so a missing one is reported before any rendering starts. The worker threads share the
 * instruments and sources by reference, and only read them.
 */
#include "content/sound/sound_stage.h"

#include <future>

#include "content/sound/ogg_writer.h"
#include "content/sound/piece.h"

namespace content {
namespace {

constexpr const char* MUSIC_PREFIX = "RESSND_BGM_";
constexpr const char* EFFECT_PREFIX = "SE_";

// The game opens this archive as a directory, where the lists end in ".txt".
constexpr const char* SOUND_LIST = "snd.txt";
constexpr std::array EMPTY_LISTS{"img.txt", "seb.txt", "fig.txt", "act.txt", "tex.txt", "grp.txt"};

struct Source {
  std::string fileName;
  toml::table piece;
  Use use;
};

// Keyed by the id's number, which also sets the order of the list.
std::map<int, Source> ReadSources(const Build& build) {
  const Ids& ids = build.GetIds();
  std::map<int, Source> sources;
  for (const std::string& path : build.SourceFiles("sound/music", ".toml")) {
    // A file intro.toml belongs to RESSND_BGM_INTRO.
    const int index = ids.Get(MUSIC_PREFIX + UpperCase(Stem(path)), {path});
    sources[index] = {Stem(path) + ".ogg", ReadToml(path), Use::Music};
  }

  toml::table effects = ReadToml(build.SourcePath("sound/effects.toml"));
  for (auto& [name, node] : effects) {
    Require(node.is_table(), WhereIs(node), "an effect is a table");
    const int index = ids.Get(EFFECT_PREFIX + UpperCase(name.str()), WhereIs(node));
    sources[index] = {fmt::format("se_{}.ogg", name.str()), std::move(*node.as_table()),
                      Use::Effect};
  }

  // The check in the other direction: an id with either prefix needs a source.
  for (const char* prefix : {MUSIC_PREFIX, EFFECT_PREFIX}) {
    for (const Id& id : ids.WithPrefix(prefix)) {
      Require(sources.contains(id.value), id.where, "nothing is written for {}", id.name);
    }
  }
  return sources;
}

}  // namespace

void BuildSounds(Build& build) {
  const Instruments instruments =
      ReadInstruments(ReadToml(build.SourcePath("sound/instruments.toml")));
  const std::map<int, Source> sources = ReadSources(build);

  // Declared after the instruments and sources on purpose. If an error ends the function early,
  // these futures are destroyed first, and each waits for its thread, so no thread outlives what
  // it refers to.
  std::map<int, std::future<Blob>> recordings;
  for (const auto& [index, source] : sources) {
    recordings[index] = std::async(std::launch::async, [&instruments, &source] {
      return EncodeOgg(Perform(source.piece, instruments, source.use));
    });
  }

  std::vector<std::string> lines;
  for (const auto& [index, source] : sources) {
    // `get` waits for the recording and rethrows an error from its thread. Going by index keeps
    // the output order independent of which thread ends first.
    build.SetLooseFile("sound/" + source.fileName, recordings[index].get());
    lines.push_back(fmt::format("{}\t{}", index, source.fileName));
  }

  Archive& archive = build.GetArchive("sound");
  archive.SetFile(SOUND_LIST, fmt::format("{}", fmt::join(lines, "\n")));
  for (const char* list : EMPTY_LISTS) archive.SetFile(list, "");
}

}  // namespace content
