#pragma once

#include <unordered_map>

#include "framework/locale/builtin_texts.h"
#include "framework/locale/language.h"

namespace orvo {

// Translations by source text. The first row of a key wins; a row without a translation is skipped.
class TextTable {
 public:
  // Each key is also filed under the other spellings that a query may use: colours in hexadecimal
  // or decimal, open tags closed, either tilde. With `yenSigns`, backslashes become yen signs.
  static TextTable MakeTextTable(const TextRows& rows, bool yenSigns);
  // Keys are taken as they are.
  static TextTable MakeSoftLabelTable(const TextRows& rows);

  // Null without a row.
  const std::string* Find(std::string_view key) const;

 private:
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> rows_;
};

// The built-in rows, ready for lookup: in English, or as a language pack has translated them.
struct BuiltInTables {
  BuiltInTables(const TextRows& textRows, const TextRows& softLabelRows);

  static const BuiltInTables& English();
  // With line feeds as "<br>", which is how keys and the template lists write them.
  static TextRows RowsOf(std::span<const BuiltInText> table);

  TextTable texts;
  TextTable softLabels;
};

// The game's font shows a backslash as a yen sign, and texts are matched in that form.
std::string WithYenSigns(std::string_view text);
// "<co=FF0000>" becomes "<co=ff0000>".
std::string WithLowerCaseColors(std::string_view text);
// The length of the "<po=...>" that a text starts with; 0 without one.
std::size_t PositionMarkLength(std::string_view text);

}  // namespace orvo
