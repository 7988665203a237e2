/*
 * Loads a TOML file into the game's settings, all or nothing. ReadersFor ties each dotted name to
 * a reader that checks a node and writes one field of a working copy. LoadSettingsFile sends each
 * entry of the parsed file to its reader and puts the copies in place only after the last one has
 * passed. A setting that the file leaves out keeps its current value.
 */
#include "desktop/settings_file.h"

#include <toml++/toml.h>

#include <limits>
#include <map>

#include "engine/core/files.h"
#include "framework/base/settings.h"
#include "game/screens/startup/my_config.h"

namespace desktop {
namespace {

using orvo::FormatException;
using orvo::Settings;

// Each reader throws FormatException with what it expected.
using Reader = std::function<void(const toml::node&)>;

// The reader holds a reference, so the field must outlive it.
Reader Text(std::string& field) {
  return [&field](const toml::node& node) {
    if (!node.is_string()) throw FormatException("expected a string");
    field = node.as_string()->get();
  };
}

template <class Number, size_t COUNT>
Reader Numbers(orvo::FixedArray<Number, COUNT>& field) {
  return [&field](const toml::node& node) {
    constexpr int64_t LARGEST = std::numeric_limits<Number>::max();
    // Made once, since a wrong count and a wrong element are told in the same words.
    const FormatException wrong(fmt::format("expected {} numbers from 0 to {}", COUNT, LARGEST));
    const toml::array* numbers = node.as_array();
    if (!numbers || numbers->size() != COUNT) throw wrong;

    for (size_t i = 0; i < COUNT; ++i) {
      // Only a TOML integer is taken, with no conversion. A string or 3.0 becomes -1 and is
      // refused just as a negative number is.
      const int64_t number = (*numbers)[i].value_exact<int64_t>().value_or(-1);
      if (number < 0 || number > LARGEST) throw wrong;
      // Numbers before a wrong one are already written when it throws. That does no harm while the
      // field belongs to a copy that is then dropped.
      field[i] = static_cast<Number>(number);
    }
  };
}

// The readers refer to both arguments, so these must live as long as the map is used.
std::map<std::string, Reader> ReadersFor(Settings& settings, std::string& debugUid) {
  return {
      {"hosts.site", Text(settings.siteHost)},
      {"hosts.development", Text(settings.developmentHost)},
      {"hosts.public", Text(settings.publicHost)},
      {"hosts.development_common", Text(settings.developmentCommonServer)},
      {"hosts.public_common", Text(settings.publicCommonServer)},
      {"hosts.analytics", Text(settings.analyticsHost)},
      {"hosts.share", Text(settings.shareHost)},
      {"hosts.other_store", Text(settings.otherStoreHost)},
      {"hosts.blocked_suffix", Text(settings.blockedHostSuffix)},
      {"links.mascot", Text(settings.mascotUrl)},
      {"links.more_games", Text(settings.moreGamesUrl)},
      {"links.terms", Text(settings.termsUrl)},
      {"links.store_prefix", Text(settings.storeLinkPrefix)},
      {"links.club_guide", Text(settings.clubGuideUrl)},
      {"links.club_guide_english", Text(settings.clubGuideUrlEnglish)},
      {"packages.game", Text(settings.packageName)},
      {"packages.club", Text(settings.clubPackageName)},
      {"keys.access_segment", Text(settings.accessSegment)},
      {"keys.debug_uid", Text(debugUid)},
      {"keys.record", Numbers(settings.recordKey)},
      {"keys.transfer", Numbers(settings.transferKey)},
      {"keys.query", Numbers(settings.queryKey)},
  };
}

// Every setting that there is, with long hosts and links, takes some kilobytes. A megabyte is far
// beyond any settings file and still little to hold, so that anything larger, or endless in place
// of the file, is refused before it is read.
constexpr engine::files::ReadLimit SETTINGS_LIMIT{1 << 20};

toml::table Parse(const std::string& path) {
  // What is no file, a FIFO or a device, is refused without waiting on it or reading it.
  const std::optional<orvo::Bytes> text = engine::files::Read(path, SETTINGS_LIMIT);
  if (!text) throw orvo::IOException(path + ": no such file");
  try {
    return toml::parse(orvo::AsText(*text));
  } catch (const toml::parse_error& error) {
    // The parser's error is rethrown as a FormatException with the path and line in front, in the
    // same form as an error in a single entry.
    throw FormatException(
        fmt::format("{}:{}: {}", path, error.source().begin.line, error.description()));
  }
}

}  // namespace

void LoadSettingsFile(const std::string& path) {
  // These copies are what the readers write to. They are declared before the map, so they also
  // outlive it.
  Settings settings = Settings::Current();
  std::string debugUid = game::MyConfig::UID;
  const std::map<std::string, Reader> readers = ReadersFor(settings, debugUid);

  const auto read = [&](const std::string& name, const toml::node& node) {
    try {
      // Thrown inside the try, so that an unknown name gets its file and line too, as in
      // "my.toml:3: hosts.sight: no such setting".
      if (!readers.contains(name)) throw FormatException("no such setting");
      readers.at(name)(node);
    } catch (const FormatException& error) {
      throw FormatException(
          fmt::format("{}:{}: {}: {}", path, node.source().begin.line, name, error.Message()));
    }
  };
  for (const auto& [section, entries] : Parse(path)) {
    // An entry above the first section goes by its bare name. The known names all have a section
    // and a dot, so "site" alone is refused.
    if (!entries.is_table()) {
      read(std::string(section.str()), entries);
      continue;
    }
    for (const auto& [key, node] : *entries.as_table()) {
      read(fmt::format("{}.{}", section.str(), key.str()), node);
    }
  }

  // Nothing before this point touches the live settings, so an entry that throws leaves them as
  // they were.
  Settings::Current() = settings;
  game::MyConfig::UID = debugUid;
}

}  // namespace desktop
