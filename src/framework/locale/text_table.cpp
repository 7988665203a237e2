/*
 * Turns rows of source text and translation into tables for lookup. The built-in arrays become
 * rows first and then take the same path as other rows. Colour tags are rewritten by one scanner
 * that is given the conversion to apply, so stored keys and incoming queries can be brought to the
 * same form. A table offers nothing but lookup once its factory has returned it.
 */
#include "framework/locale/text_table.h"

#include "engine/core/printable.h"

#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"

namespace orvo {
namespace {

constexpr std::string_view COLOR_TAG = "<co=";

bool IsMadeOf(std::string_view text, std::string_view alphabet) {
  // An empty value is made of nothing, so "<co=>" passes through the conversions unchanged.
  return !text.empty() && text.find_first_not_of(alphabet) == std::string_view::npos;
}

// Passes the value of every colour tag through `rewrite`.
template <class Rewrite>
std::string RewriteColors(std::string_view text, Rewrite rewrite) {
  std::string result;
  while (true) {
    const std::size_t tag = text.find(COLOR_TAG);
    // Without a tag the search starts at npos and finds nothing, so the test below covers a
    // missing tag and an unclosed one alike.
    const std::size_t end = text.find('>', tag);
    if (end == std::string_view::npos) return result.append(text);

    const std::size_t value = tag + COLOR_TAG.size();
    result.append(text.substr(0, value)).append(rewrite(text.substr(value, end - value)));
    text.remove_prefix(end);
  }
}

std::string ToHexadecimal(std::string_view color) {
  const Array<std::string> channels = StringUtil::Split(color, ",");
  // "255,0,16" becomes "ff0010"; a name or a value already in hexadecimal passes unchanged.
  if (channels.Length() != 3 || !IsMadeOf(color, "0123456789, \t")) return std::string(color);

  std::string digits;
  for (const std::string& channel : channels) {
    digits += fmt::format("{:02x}", JInteger::ParseInt(channel));
  }
  return digits;
}

// "ff0010" becomes "255,0,16", and digits after the sixth are ignored. Capitals are not
// recognised, so the key must be in lower case before. A value that is too short throws, which
// ends the building of the whole table.
std::string ToDecimal(std::string_view color) {
  if (!IsMadeOf(color, "0123456789abcdef")) return std::string(color);
  if (color.size() < 6)
    throw FormatException(fmt::format("{} is not a colour", engine::Quoted(color)));

  const auto channel = [&](int i) { return JInteger::ParseInt(color.substr(2 * i, 2), 16); };
  return fmt::format("{},{},{}", channel(0), channel(1), channel(2));
}

Array<std::string> SpellingsOfKey(std::string_view key) {
  key.remove_prefix(PositionMarkLength(key));
  // The key "<co=255,0,0>A" is filed as "<co=ff0000>A" and "<co=255,0,0>A</co>": only the decimal
  // spellings get their tags closed.
  const std::string hexadecimal = RewriteColors(WithLowerCaseColors(key), ToHexadecimal);
  const std::string decimal = RewriteColors(Language::AdjustMacroScope(hexadecimal), ToDecimal);
  return {hexadecimal, decimal, StringUtil::ReplaceEach(decimal, "～", "〜")};
}

// A position mark belongs to the query, which gets its own back.
std::string WithoutPositionMark(const std::string& translation) {
  if (!translation.starts_with("<po=")) return translation;
  return Language::AdjustMacroScope(translation.substr(PositionMarkLength(translation)));
}

}  // namespace

TextTable TextTable::MakeTextTable(const TextRows& rows, bool yenSigns) {
  const auto shown = [&](const std::string& text) { return yenSigns ? WithYenSigns(text) : text; };

  TextTable table;
  for (const Array<std::string>& row : rows) {
    if (row.Length() < 2) continue;
    const std::string translation = shown(WithoutPositionMark(row[1]));
    for (const std::string& key : SpellingsOfKey(row[0])) {
      // A key without tags or tildes yields the same spelling three times; try_emplace then leaves
      // the first in place.
      table.rows_.try_emplace(shown(key), translation);
    }
  }
  return table;
}

TextTable TextTable::MakeSoftLabelTable(const TextRows& rows) {
  TextTable table;
  for (const Array<std::string>& row : rows) {
    if (row.Length() >= 2) table.rows_.try_emplace(WithYenSigns(row[0]), WithYenSigns(row[1]));
  }
  return table;
}

const std::string* TextTable::Find(std::string_view key) const {
  const auto found = rows_.find(key);
  return found == rows_.end() ? nullptr : &found->second;
}

BuiltInTables::BuiltInTables(const TextRows& textRows, const TextRows& softLabelRows)
    : texts(TextTable::MakeTextTable(textRows, true)),
      softLabels(TextTable::MakeSoftLabelTable(softLabelRows)) {}

const BuiltInTables& BuiltInTables::English() {
  // Built on the first call and shared by later ones.
  static const BuiltInTables tables(RowsOf(BUILTIN_TRANSLATE_TABLE),
                                    RowsOf(BUILTIN_SOFTLABEL_TABLE));
  return tables;
}

TextRows BuiltInTables::RowsOf(std::span<const BuiltInText> table) {
  const auto oneLine = [](const char* text) { return StringUtil::ReplaceEach(text, "\n", "<br>"); };

  TextRows rows;
  for (const BuiltInText& text : table)
    rows.push_back({oneLine(text.local), oneLine(text.english)});
  return rows;
}

std::string WithYenSigns(std::string_view text) {
  return StringUtil::ReplaceEach(text, "\\", "¥");
}

std::string WithLowerCaseColors(std::string_view text) {
  return RewriteColors(text, [](std::string_view color) {
    // The alphabet runs to Z, so a name such as "RED" is lowered too, while a mixed value such as
    // "Ff0000" stays.
    const bool upperCase = IsMadeOf(color, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return upperCase ? StringEx::ToLowerCase(color) : std::string(color);
  });
}

std::size_t PositionMarkLength(std::string_view text) {
  // An unclosed mark counts as none: find gives npos, and adding 1 wraps it to 0. "<po=3>Hi" gives
  // 6.
  return text.starts_with("<po=") ? text.find('>') + 1 : 0;
}

}  // namespace orvo
