/*
 * Turns text into data and cleans it for display: nested number lists, file paths, indexed
 * resource lists, tagged strings and blocked words. The list parsers build on each other, each
 * splitting at its own separator and passing the parts to the parser one level down. The other
 * functions work independently of each other, apart from the file name helpers, and hold no state
 * between calls.
 */
#include "engine/core/printable.h"
#include "framework/base/config.h"
#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"
#include "framework/io/asset_reader.h"
#include "framework/io/errors.h"
#include "framework/media/fep_panel.h"
#include "framework/media/files/resource_list.h"
#include "game/core/app_data.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int JAPANESE_BUILD = 0;

// The item type follows from what `parse` returns, so a whole list parser can serve as the `parse`
// of the next level.
template <class Parse>
auto ParseEach(std::string_view text, std::string_view separator, Parse parse) {
  Array<decltype(parse(text))> values;
  for (const std::string& part : StringUtil::Split(text, separator)) values.push_back(parse(part));
  return values;
}

uint8_t ParseUnsignedByte(std::string_view text) {
  const int value = JInteger::ParseInt(text);
  // The check comes before the value is narrowed: without it \"300\" would silently become 44.
  if (value < 0 || value > UINT8_MAX) {
    throw OverflowException(fmt::format("{} is out of range", engine::Quoted(text)));
  }
  return value;
}

Array<std::string> ReadBlockedWords() {
  try {
    // A missing file simply means that there are no blocked words. A damaged one is reported and
    // then treated the same way.
    const Bytes list = AssetReader::GetData("blocked_words.txt").value_or(Bytes());
    return StringUtil::Split(AsText(list), "\n", SPLIT_SKIP_EMPTY);
  } catch (const DamagedDataException& error) {
    TellDamagedData(error, "the game goes on without hiding blocked words");
    return {};
  }
}

}  // namespace

Array<int> Lib::GetIntArray(std::string_view src) {
  return ParseEach(src, ",", [](std::string_view part) { return JInteger::ParseInt(part); });
}

Array<int16_t> Lib::GetShortArray(std::string_view src) {
  return ParseEach(src, ",", JShort::ParseShort);
}

Bytes Lib::GetByteArray(std::string_view src) {
  return ParseEach(src, ",", ParseUnsignedByte);
}

Array<int8_t> Lib::GetSByteArray(std::string_view src) {
  return ParseEach(src, ",", JByte::ParseByte);
}

Array<Array<int16_t>> Lib::GetShort2Array(std::string_view src) {
  return ParseEach(src, "&", GetShortArray);
}

Array<Array<int>> Lib::GetInt2Array(std::string_view src) {
  return ParseEach(src, "&", GetIntArray);
}

// From the inside out the separators are a comma, &, @, # and $. Here \"1,2&3@4\" gives {{{1, 2},
// {3}}, {{4}}}.
Array<Array<Array<int>>> Lib::GetInt3Array(std::string_view src) {
  return ParseEach(src, "@", GetInt2Array);
}

Array<Array<Array<Array<int>>>> Lib::GetInt4Array(std::string_view src) {
  return ParseEach(src, "#", GetInt3Array);
}

Array<Array<Array<Array<Array<int>>>>> Lib::GetInt5Array(std::string_view src) {
  return ParseEach(src, "$", GetInt4Array);
}

std::string Lib::GetFileName(std::string_view path) {
  // Without a separator find_last_of returns npos, and adding 1 wraps it to 0, so the whole path
  // is the name.
  return std::string(path.substr(path.find_last_of("\\/") + 1));
}

std::string Lib::GetFileNameWithoutExtension(std::string_view path) {
  const std::string name = GetFileName(path);
  // Just the last extension goes: \"a.tar.gz\" becomes \"a.tar\". With no dot the whole name is
  // kept.
  return name.substr(0, name.rfind('.'));
}

std::optional<std::string> Lib::GetDirectoryName(std::string_view path) {
  // Only a backslash counts as a separator here, unlike in GetFileName, so \"a/b\" has no
  // directory.
  const size_t separator = path.rfind('\\');
  if (separator == path.npos) return std::nullopt;
  return std::string(path.substr(0, separator));
}

Array<std::string> Lib::AdjustIndexedFileList(const Array<std::string>& filelist) {
  Array<std::string> lines = filelist;
  // Blank lines go before indexing. Empty names inside the indexed result are left in place,
  // because removing them would shift the later indexes, and just the empty tail is dropped.
  std::erase_if(lines, [](const std::string& line) { return StringUtil::Trim(line).empty(); });

  Array<std::string> names = IndexResourceList(lines);
  while (!names.empty() && names.back().empty()) names.pop_back();
  return names;
}

std::string Lib::GetEraseTagStr(std::string_view value, std::string_view args) {
  std::string plain;
  bool inTag = false;
  // The arguments are put in first, so tags inside them are erased as well. A '>' is dropped even
  // outside a tag, and a '<' that is never closed drops the rest of the text.
  for (const char c : args.empty() ? std::string(value) : StringUtil::Replace(value, args)) {
    if (c == '<' || c == '>') {
      inTag = c == '<';
    } else if (!inTag) {
      plain += c;
    }
  }
  return plain;
}

int Lib::GetStringLength(std::string_view s) {
  return FepPanel::GetStringLength(s);
}

bool Lib::IsSimpleChara(char16_t c) {
  return FepPanel::IsSimpleChara(c);
}

std::string Lib::ConvBlockWord(std::string_view str) {
  std::string text(str);
  if (Config::LANGUAGE != JAPANESE_BUILD) return text;

  for (const std::string& word : ReadBlockedWords()) {
    // One asterisk stands for each character of the word. The words are replaced in list order, so
    // a longer word is no longer found once a shorter one inside it has been masked.
    text = StringUtil::Replace(text, word, std::string(StringEx::Length(word), '*'));
  }
  return text;
}

std::string Lib::CommaMoney(int64_t value) {
  return AppData::CommaSeparate(value) + "G";
}

}  // namespace game
