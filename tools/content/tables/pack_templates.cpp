/*
 * Writes the templates for language packs: a record for each text whose Chinese and English
 * differ, with the same number and place in both template files. The framework's own strings come
 * first, gathered by BuiltInTexts; then BuildPackTemplates walks the English tables of the archive
 * and compares each with its local counterpart, cell by cell. Templates keeps the running number,
 * so the order in which texts are added decides every number that a pack refers to.
 */
#include "content/tables/pack_templates.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "framework/locale/builtin_texts.h"

namespace content {
namespace {

constexpr char LINE_END = '\n';
constexpr char SEPARATOR = '\t';
constexpr const char* BUILT_IN_TEXTS_FILE = "lib.language";

using Cells = std::vector<std::string>;

// Empty cells are kept, since a cell's position becomes its segment number: "a,b," split at commas
// gives "a", "b" and "". Even an empty text gives one cell.
Cells Split(std::string_view text, char separator) {
  Cells cells(1);
  for (const char letter : text) {
    if (letter == separator) {
      cells.emplace_back();
    } else {
      cells.back() += letter;
    }
  }
  return cells;
}

struct ListedText {
  std::string local;
  std::string english;
  std::vector<std::string> positions;  // each "line-segment"
};

struct Templates {
  void Add(std::string_view file, const ListedText& text) {
    const std::string place =
        fmt::format("{},{},{},", ++records, file, fmt::join(text.positions, "&"));
    chinese += place + text.local + LINE_END;
    english += place + text.english + LINE_END;
  }

  // A text is a cell that differs between the languages.
  void AddLine(const std::string& file, std::size_t line, const Cells& local,
               const Cells& translated) {
    // A local line with fewer cells than its translation throws here. Equal cells use up no record
    // number.
    for (std::size_t cell = 0; cell < translated.size(); ++cell) {
      if (local.at(cell) == translated[cell]) continue;
      Add(file, {local[cell], translated[cell], {fmt::format("{}-{}", line, cell)}});
    }
  }

  int records = 0;
  std::string chinese;
  std::string english;
  std::vector<std::string> formats;
};

// A dictionary exists only in English: each line has the Chinese text before its translation.
Cells Untranslated(const Cells& dictionaryLine) {
  return Cells(dictionaryLine.size(), dictionaryLine[0]);
}

std::string OnOneLine(std::string_view text) {
  return fmt::format("{}", fmt::join(Split(text, LINE_END), "<br>"));
}

// The game pairs these with its rows by their Chinese, one row to a position, so the rows that
// share a text share a number. Its English is that of the first, which is the one that is shown.
std::vector<ListedText> BuiltInTexts() {
  std::vector<ListedText> texts;
  // Runs on through both tables and counts repeated rows too, so a text in rows 0 and 3 gets the
  // positions "0-1" and "3-1".
  int line = 0;
  for (const auto table : {orvo::BUILTIN_TRANSLATE_TABLE, orvo::BUILTIN_SOFTLABEL_TABLE}) {
    for (const orvo::BuiltInText& row : table) {
      const std::string local = OnOneLine(row.local);
      auto text = std::ranges::find(texts, local, &ListedText::local);
      if (text == texts.end()) text = texts.insert(text, {local, OnOneLine(row.english), {}});
      text->positions.push_back(fmt::format("{}-1", line++));
    }
  }

  // Must follow the numbering of positions: a dropped text still takes up its rows.
  std::erase_if(texts, [](const ListedText& text) { return text.local == text.english; });
  return texts;
}

}  // namespace

void BuildPackTemplates(Build& build) {
  const Entries entries = build.GetArchive("xls").Collect();

  Templates templates;
  for (const ListedText& text : BuiltInTexts()) templates.Add(BUILT_IN_TEXTS_FILE, text);

  for (const auto& [entry, contents] : entries) {
    if (!entry.starts_with(ENGLISH_FOLDER)) continue;

    const std::filesystem::path path(entry);
    const std::string file = path.stem();
    const auto table = entries.find(path.filename());
    // Split never returns an empty list, so an empty one can only mean a dictionary without a
    // local table.
    const Cells localLines = table == entries.end() ? Cells() : Split(table->second, LINE_END);
    const Cells lines = Split(contents, LINE_END);
    for (std::size_t line = 0; line < lines.size(); ++line) {
      const Cells cells = Split(lines[line], SEPARATOR);
      const Cells local =
          localLines.empty() ? Untranslated(cells) : Split(localLines.at(line), SEPARATOR);
      templates.AddLine(file, line, local, cells);
    }
    // Gives the separators as character codes, such as "name,10,9".
    templates.formats.push_back(fmt::format("{},{},{}", file, int{LINE_END}, int{SEPARATOR}));
  }

  build.SetLooseFile("language_pack_format.txt",
                     fmt::format("{}", fmt::join(templates.formats, "\n")));
  build.SetLooseFile("language_pack_template_ja.txt", templates.chinese);
  build.SetLooseFile("language_pack_template_en.txt", templates.english);
}

}  // namespace content
