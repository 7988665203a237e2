#include <cctype>

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"
#include "framework/locale/language_state.h"
#include "framework/platform/service/orvo_base.h"

namespace orvo {
namespace {

constexpr int LIBRARY_ROWS = 1000;

// An English text of the framework and what the service has for it in the device's language.
using LibraryRow = FixedArray<std::optional<std::string>, 2>;

std::string WithoutOuterQuotes(std::string_view text) {
  while (text.starts_with('"')) text.remove_prefix(1);
  while (text.ends_with('"')) text.remove_suffix(1);
  return std::string(text);
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && uint8_t(text.front()) <= ' ') text.remove_prefix(1);
  return text;
}

Array<Bytes> FetchLibraryBlocks() {
  try {
    return OrvoBase::ConnectLangPackLib();
  } catch (const std::exception& error) {
    Log::Info(error);  // the template is then made without it
    return {};
  }
}

// Each of the two blocks is a column, in lines of "row,text". The text is kept as it stands, spaces
// included, since it must equal a source text of the template list to be of use.
Array<LibraryRow> FetchLibrary() {
  const Array<Bytes> blocks = FetchLibraryBlocks();
  if (blocks.Length() > LibraryRow::Length())
    throw FormatException("the library has too many blocks");

  Array<LibraryRow> rows(LIBRARY_ROWS);
  for (int column = 0; column < blocks.Length(); ++column) {
    std::string text = JString::New(blocks[column]);
    std::erase(text, '\r');
    for (const std::string& line :
         StringUtil::Split(WithoutLeadingBlanks(text), "\n", SPLIT_VERBATIM)) {
      if (line.empty()) continue;  // as after the last line feed
      const std::size_t comma = line.find(',');
      if (comma == std::string::npos) throw FormatException("a library line lacks its comma");
      rows[JInteger::ParseInt(StringUtil::Trim(line.substr(0, comma)))][column] =
          WithoutOuterQuotes(line.substr(comma + 1));
    }
  }

  std::erase_if(rows, [](const LibraryRow& row) { return !row[0] || !row[1]; });
  return rows;
}

// A row of the library serves once.
std::string TakeFromLibrary(Array<LibraryRow>& library, const std::string& english) {
  const auto row = std::ranges::find_if(library, [&](const auto& it) { return it[0] == english; });
  if (row == library.end()) return english;

  // The library keeps only rows with both sides.
  std::string translation = Deref((*row)[1]);
  library.erase(row);
  return translation;
}

std::string_view WithoutPositionMarks(std::string_view text) {
  constexpr std::string_view CLOSING = "</po>";
  while (PositionMarkLength(text) > 0) text.remove_prefix(PositionMarkLength(text));
  while (text.ends_with(CLOSING)) text.remove_suffix(CLOSING.size());
  return text;
}

// Without a number, it continues the record before it.
std::string RecordLine(std::string_view number, std::string_view text) {
  const std::string key = number.empty() ? "" : fmt::format("\"#{:0>5}\"", number);
  return fmt::format("{},\"{}\"", key,
                     StringUtil::ReplaceEach(WithoutPositionMarks(text), "\"", "\"\""));
}

Array<std::string> HeaderLines(const std::string& title, const std::string& code, int version) {
  const auto line = [](const char* key, const std::string& value) {
    return fmt::format(R"("{}","{}")", key, value);
  };
  return {line("@title", title),
          line("@language", code),
          line("@scale", "auto"),
          line("@appli", fmt::format("{} - Do not change", Config::PID)),
          line("@version", fmt::format("{}.{:02} - Do not change", version / 100, version % 100)),
          line("@author", "Your Name")};
}

Array<std::string> SourceLines(int language) {
  Array<LibraryRow> library;
  if (language != Language::LOCAL) library = FetchLibrary();

  Array<std::string> lines;
  for (const TemplateLine& line : ReadTemplateList(language)) {
    const bool builtIn = line.file == BUILT_IN_TEXTS_FILE;
    const std::string text = builtIn ? TakeFromLibrary(library, line.text) : line.text;
    if (!WithoutPositionMarks(text).empty()) lines.push_back(RecordLine(line.number, text));
  }
  return lines;
}

Array<std::string> TranslatedLines(const LoadedPack& pack) {
  Array<std::string> lines;
  for (const TemplateLine& line : ReadTemplateList(Language::ENGLISH)) {
    if (line.number.empty()) continue;

    std::string number = line.number;
    for (const std::string& text : pack.records.at(JInteger::ParseInt(number))->To) {
      lines.push_back(RecordLine(std::exchange(number, ""), text));
    }
  }
  return lines;
}

std::string FileName(const std::string& suffix) {
  std::string name = Config::OUTPUT_CSV_NAME + StringUtil::ReplaceEach(suffix, "-", "_");
  std::erase_if(name, [](unsigned char letter) { return !std::isalpha(letter) && letter != '_'; });
  return name + ".csv";
}

}  // namespace

LangPackTemplate Language::MakeLangPackTemplate(bool japanese, int version) {
  const Shared<const LanguageState> state = LanguageState::Current();
  const int language = japanese ? LOCAL : ENGLISH;
  // A debug build writes the loaded pack out again, for its translator to go on with.
  const bool fromPack = Config::DEBUG && !japanese && state->pack_;

  const OfferedPack about = fromPack ? OfferedPack{state->langPackTitle_, "", state->langPackCode_}
                                     : BuiltInPack(language);
  const Array<std::string> body = fromPack ? TranslatedLines(*state->pack_) : SourceLines(language);
  Array<std::string> lines = HeaderLines(about.title, about.code, version);
  lines.insert(lines.end(), body.begin(), body.end());

  const bool named = fromPack && !body.empty() && !StringEx::EqualsIgnoreCase(about.code, "en-US");
  const std::string file = FileName(japanese ? "_ja" : named ? about.code : "");
  Log::Info("OUTPUT_NAME    file[" + file + "]");
  return {file, StringUtil::Join(lines, "\n")};
}

}  // namespace orvo
