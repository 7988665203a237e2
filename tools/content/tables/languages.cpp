/*
 * Compiles the English texts from TOML files into two dictionaries, one for soft keys and one for
 * everything else, and stores them with the language settings. Each entry is checked alone as it
 * is read; CheckSettles then looks at a whole dictionary just before it is written. BuildLanguages
 * also passes on the list of blocked words and starts the pack templates.
 */
#include <map>

#include "content/tables/pack_templates.h"
#include "content/tables/source/row.h"
#include "content/tables/table_stage.h"

namespace content {
namespace {

// Switches the built-in English on. It ranks before Chinese, so that a machine set to neither
// language gets English.
constexpr std::string_view LANGUAGE_CONFIG =
    "[language settings]\ncode=en\nflag=switch\npriority=3";

// The stem of the one source file name whose entries go to the soft key dictionary.
constexpr std::string_view SOFT_KEY_SOURCE = "soft_keys";

struct Translation {
  std::string english;
  Where where;
};

using Dictionary = std::map<std::string, Translation>;

void ReadTranslations(const std::string& path, Dictionary& dictionary) {
  for (const auto& [key, node] : ReadToml(path)) {
    const std::string source(key.str());
    const Where where = WhereIs(node).InRow(source);
    const std::string english = AsWord(node, where);
    Require(!HasChinese(english), where, "\"{}\" is not English", english);
    Require(SamePlaceholders(source, english), where, "the placeholders of \"{}\" differ", english);

    // The game looks a text up by its wording alone, so it can only have one meaning.
    const auto [first, isNew] = dictionary.try_emplace(source, Translation{english, where});
    // try_emplace keeps the first translation. A later one that differs is dropped with a warning,
    // and an identical one passes silently.
    if (!isNew && first->second.english != english) {
      fmt::print(stderr, "{}:{}: warning: {} already has \"{}\" as \"{}\"\n", where.file,
                 where.line, first->second.where.file, source, first->second.english);
    }
  }
}

// A text can pass through the dictionary several times on its way to the screen.
void CheckSettles(const Dictionary& dictionary) {
  // With A to B and B to C, a second pass would change the text again, so this fails. B to B is
  // fine. One step is enough, as every translation must be either unknown as a source or its own
  // translation.
  for (const auto& [source, translation] : dictionary) {
    const auto again = dictionary.find(translation.english);
    Require(again == dictionary.end() || again->second.english == translation.english,
            translation.where, "\"{}\" would be translated a second time", translation.english);
  }
}

// Line breaks separate entries and a tab separates the two texts, so neither may appear raw inside
// a text.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    escaped += letter == '\n' ? "\\n" : letter == '\t' ? "\\t" : std::string(1, letter);
  }
  return escaped;
}

Blob WriteDictionary(const Dictionary& dictionary) {
  CheckSettles(dictionary);
  std::vector<std::string> lines;
  for (const auto& [source, translation] : dictionary) {
    lines.push_back(Escaped(source) + "\t" + Escaped(translation.english));
  }
  return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace

void BuildLanguages(Build& build) {
  Dictionary texts;
  Dictionary softKeys;
  for (const std::string& path : build.SourceFiles("text", ".toml")) {
    // Separate dictionaries let a soft key have another translation than the same wording
    // elsewhere.
    ReadTranslations(path, Stem(path) == SOFT_KEY_SOURCE ? softKeys : texts);
  }

  Archive& tables = build.GetArchive("xls");
  tables.SetFile(std::string(ENGLISH_FOLDER) + "text.txt", WriteDictionary(texts));
  tables.SetFile(std::string(ENGLISH_FOLDER) + "softkey.txt", WriteDictionary(softKeys));
  build.GetArchive("language").SetFile("config.inf", Blob(LANGUAGE_CONFIG));
  build.SetLooseFile("blocked_words.txt", ReadFile(build.SourcePath("lists/blocked_words.txt")));
  BuildPackTemplates(build);
}

}  // namespace content
