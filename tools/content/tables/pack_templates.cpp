#include "content/tables/pack_templates.h"

#include <fmt/format.h>

#include <filesystem>

namespace content {
namespace {

constexpr char LINE_END = '\n';
constexpr char SEPARATOR = '\t';

using Cells = std::vector<std::string>;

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

struct Templates {
  // A text is a cell that differs between the languages.
  void AddLine(const std::string& file, std::size_t line, const Cells& local,
               const Cells& translated) {
    for (std::size_t cell = 0; cell < translated.size(); ++cell) {
      if (local.at(cell) == translated[cell]) continue;

      const std::string place = fmt::format("{},{},{}-{},", ++records, file, line, cell);
      chinese += place + local[cell] + LINE_END;
      english += place + translated[cell] + LINE_END;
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

}  // namespace

void BuildPackTemplates(Build& build) {
  const Entries entries = build.GetArchive("xls").Collect();

  Templates templates;
  for (const auto& [entry, contents] : entries) {
    if (!entry.starts_with(ENGLISH_FOLDER)) continue;

    const std::filesystem::path path(entry);
    const std::string file = path.stem();
    const auto table = entries.find(path.filename());
    const Cells localLines = table == entries.end() ? Cells() : Split(table->second, LINE_END);
    const Cells lines = Split(contents, LINE_END);
    for (std::size_t line = 0; line < lines.size(); ++line) {
      const Cells cells = Split(lines[line], SEPARATOR);
      const Cells local =
          localLines.empty() ? Untranslated(cells) : Split(localLines.at(line), SEPARATOR);
      templates.AddLine(file, line, local, cells);
    }
    templates.formats.push_back(fmt::format("{},{},{}", file, int{LINE_END}, int{SEPARATOR}));
  }

  build.SetLooseFile("language_pack_format.txt",
                     fmt::format("{}", fmt::join(templates.formats, "\n")));
  build.SetLooseFile("language_pack_template_ja.txt", templates.chinese);
  build.SetLooseFile("language_pack_template_en.txt", templates.english);
}

}  // namespace content
