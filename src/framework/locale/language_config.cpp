/*
 * Reads the language configuration text into a list of entries and answers, for a language code,
 * how that language is offered. Load walks the lines, tracks which section applies to this build
 * and hands key lines to ReadKey, which fills the version, the general flag and the entries.
 * GetLanguageSettings then looks for an entry and falls back on the general flag and on defaults
 * that depend on the build and on whether there is a language archive.
 */
#include "framework/locale/language_config.h"

#include <regex>
#include <set>

#include "framework/base/config.h"
#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"
#include "framework/locale/language.h"

namespace orvo {
namespace {

using Flag = LanguageSettings::Flag;

// Priorities from the file are spread by this step so that Load can add a small bonus for the
// place in the list. Three entries of priority 2 end up as 203, 202 and 201, still below a
// priority of 3. This holds for lists of up to 100 entries.
constexpr int PRIORITY_STEP = 100;
// The default priorities are already on the spread scale: 200 matches a priority of 2 in the file,
// before the bonus for its place.
constexpr int PRIORITY_OWN_LANGUAGE = 200;
constexpr int PRIORITY_OTHER_BUILT_IN = 100;
constexpr int SWITCH_AND_CREATE = Flag::Switch | Flag::Create;

std::string Folded(std::string_view text) {
  return StringEx::ToLowerCase(StringUtil::Trim(text));
}

// A build that is neither local nor English counts as "mu", the one with several languages.
std::string BuildCode() {
  if (Config::LANGUAGE == Language::LOCAL) return "ja";
  return Config::LANGUAGE == Language::ENGLISH ? "en" : "mu";
}

// The code stays empty because GetLanguageSettings takes just the priority and the flag from a
// default.
LanguageSettings Defaults(int priority, int flag) {
  return {"", priority, flag};
}

// Here the current language is asked for at run time, since the build does not fix one. With an
// archive and English current, "en" gets 200, "ja" 100 and "zh" 0, each with Switch and Create.
LanguageSettings MultiLanguageDefaults(std::string_view baseCode, bool hasArchive) {
  const bool isCurrent = baseCode == (Language::English() ? "en" : "ja");
  // A flag of 0 is a definite answer without Disable, unlike Empty, which means that nothing was
  // said.
  if (!hasArchive)
    return isCurrent ? Defaults(PRIORITY_OWN_LANGUAGE, 0) : Defaults(0, Flag::Disable);

  if (isCurrent) return Defaults(PRIORITY_OWN_LANGUAGE, SWITCH_AND_CREATE);
  const bool isBuiltIn = baseCode == "en" || baseCode == "ja";
  return Defaults(isBuiltIn ? PRIORITY_OTHER_BUILT_IN : 0, SWITCH_AND_CREATE);
}

}  // namespace

void LanguageConfig::Load(ByteView source) {
  const std::regex configHeader(R"(\[\s*config\s*\])", std::regex::icase);
  // Group 1 is the kind of section, group 2 the build, which may be absent. One character may
  // stand before the build, so "[Global Settings:ja]" and "[language settings en]" both match.
  const std::regex settingsHeader(R"(\[\s*(global|language)\s*settings\s*.?(ja|en|mu)?\s*\])",
                                  std::regex::icase);
  const std::regex keyLine(R"(([a-zA-Z0-9]+)\s*=\s*(.*))");

  settings_.clear();
  flag_ = Flag::Empty;
  Section section = Section::Ignored;
  // The kinds of section already taken for this build. A section that names no build applies if
  // its kind is not in here yet, so put after "[language settings en]" it is skipped in an English
  // build.
  std::set<Section> accepted;
  int number = 0;

  for (const std::string& untrimmed : StringUtil::Split(
           StringUtil::GetString(source), "\n", {.trim = false, .excludeZeroLength = true})) {
    ++number;
    const std::string line = StringUtil::Trim(untrimmed);
    // A line that starts with a semicolon is a remark.
    if (line.empty() || line.starts_with(';')) continue;

    std::smatch match;
    if (std::regex_search(line, configHeader)) {
      section = Section::Config;
    } else if (std::regex_search(line, match, settingsHeader)) {
      const Section kind = Folded(match.str(1)) == "global" ? Section::Global : Section::Language;
      const bool applies =
          match[2].matched ? Folded(match.str(2)) == BuildCode() : !accepted.contains(kind);
      section = applies ? kind : Section::Ignored;
      // Ignored can get in here too, which does no harm: the test above asks just for Global or
      // Language.
      accepted.insert(section);
    } else if (section != Section::Ignored &&
               !(std::regex_search(line, match, keyLine) &&
                 ReadKey(section, Folded(match.str(1)), StringUtil::Trim(match.str(2))))) {
      throw Exception(fmt::format("Failed to load language setting.\r\n{}:{}", number,
                                  StringUtil::ReplaceEach(line, "\t", " ")));
    }
  }

  // Among equal priorities, the earlier entry ranks higher.
  for (int i = 0; i < settings_.Length(); ++i) settings_[i].priority_ += settings_.Length() - i;
}

// False means a value that cannot be read, which makes Load fail. Unknown keys are accepted and
// skipped.
bool LanguageConfig::ReadKey(Section section, const std::string& key, const std::string& value) {
  // Writes the field if there is a value and leaves it alone otherwise.
  const auto store = [](int& field, std::optional<int> read) {
    field = read.value_or(field);
    return read.has_value();
  };

  if (section == Section::Config && key == "version") return store(version_, TryReadInt(value));
  if (section == Section::Global && key == "flag") return store(flag_, TryReadFlag(value));
  return section != Section::Language || ReadLanguageKey(key, value);
}

// A "code" line opens an entry, and the "priority" and "flag" lines after it belong to that entry.
// One of these two before the first "code" is an error.
bool LanguageConfig::ReadLanguageKey(const std::string& key, const std::string& value) {
  if (key == "code") {
    // An exclamation mark in the code disables the language: "!fr" becomes "fr" with the flag
    // Disable.
    settings_.push_back({.code_ = Folded(StringUtil::ReplaceEach(value, "!", "")),
                         .flag_ = Contains(value, "!") ? Flag::Disable : Flag::Empty});
    return true;
  }
  if (key != "priority" && key != "flag") return true;

  const std::optional<int> read = key == "priority" ? TryReadInt(value) : TryReadFlag(value);
  if (!read || settings_.empty()) return false;

  Settings& entry = settings_.back();
  if (key == "priority") {
    entry.priority_ = *read * PRIORITY_STEP;
  } else {
    // Empty has to be replaced, as its 255 would swallow the bits of a real flag. A Disable from
    // the code line is kept: "!fr" with the flag "switch" gives 4 | 1 = 5.
    entry.flag_ = entry.flag_ == Flag::Empty ? *read : entry.flag_ | *read;
  }
  return true;
}

std::optional<int> LanguageConfig::TryReadInt(std::string_view value) {
  return StringUtil::Trim(value).empty() ? -1 : JInteger::TryParseInt(value);
}

std::optional<int> LanguageConfig::TryReadFlag(std::string_view value) {
  if (value.empty()) return Flag::Empty;

  const Array<std::string> words{"switch", "create", "disable"};  // in the order of their bits
  int flag = 0;
  for (const std::string& word : StringUtil::Split(value, "|", SPLIT_SKIP_EMPTY)) {
    const int bit = words.IndexOf(Folded(word));
    if (bit < 0) return std::nullopt;
    // The place of the word is the number of its bit, so the list must keep to the values of Flag.
    // "Switch|create" gives 1 | 2 = 3.
    flag |= 1 << bit;
  }
  return flag;
}

// A local build disables everything but "ja". An English build without an archive offers just
// "en"; with one, it opens the other languages but keeps "ja" disabled.
LanguageSettings LanguageConfig::DefaultsFor(std::string_view baseCode) const {
  const bool isOwn = baseCode == BuildCode();
  switch (Config::LANGUAGE) {
    case Language::UNDECIDED: return MultiLanguageDefaults(baseCode, enable_);
    case Language::LOCAL:
      if (!isOwn) return Defaults(0, Flag::Disable);
      return Defaults(enable_ ? PRIORITY_OWN_LANGUAGE : 0, 0);
    case Language::ENGLISH:
      if (!enable_) return Defaults(0, isOwn ? 0 : Flag::Disable);
      if (baseCode == "ja") return Defaults(PRIORITY_OTHER_BUILT_IN, Flag::Disable);
      return Defaults(isOwn ? PRIORITY_OWN_LANGUAGE : 0, SWITCH_AND_CREATE);
    default: return Defaults(0, 0);
  }
}

LanguageSettings LanguageConfig::GetLanguageSettings(std::string_view code) const {
  const std::string fullCode = Folded(code);
  const auto find = [&](std::string_view wanted) {
    return std::find_if(settings_.begin(), settings_.end(),
                        [&](const Settings& entry) { return entry.code_ == wanted; });
  };

  // The full code goes before its base: "zh-TW" is looked up as "zh-tw", then as "zh". Among
  // entries with the same code the first is found, and the result carries the code of the entry
  // that was found.
  auto listed = find(fullCode);
  if (listed == settings_.end()) listed = find(BaseCode(fullCode));
  Settings settings = listed != settings_.end() ? *listed : Settings{fullCode};

  const Settings defaults = DefaultsFor(BaseCode(fullCode));
  // The entry's own flag counts first, then the general one of the file, then the default of the
  // build.
  if (settings.flag_ == Flag::Empty) settings.flag_ = flag_;
  if (settings.flag_ == Flag::Empty) settings.flag_ = defaults.flag_;
  if (settings.priority_ == Settings::NO_PRIORITY) settings.priority_ = defaults.priority_;
  return settings;
}

}  // namespace orvo
