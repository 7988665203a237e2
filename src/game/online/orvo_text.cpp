/*
 * Looks texts up in two stages and fills in their arguments afterwards.
 */
#include "game/online/orvo_text.h"

#include "framework/base/text/string_util.h"

namespace game {
namespace {

std::string WithBreakTags(const std::string& text) {
  return StringUtil::ReplaceEach(text, "\n", "<br>");
}

}  // namespace

std::string OrvoText::LT(const std::string& text) {
  std::string translated = Language::TranslateText(text, true);
  // An unchanged text counts as not found, except in Japanese, where the table is not consulted.
  if (translated != text || Language::Japanese()) return translated;

  const std::string source = WithBreakTags(text);
  for (const Array<std::string>& row : TRANSLATE_TABLE) {
    // Both sides are normalised, so "a\nb" finds a row "a<br>b". The first match wins, and its
    // translation comes back with "<br>" for line breaks.
    if (row.Length() >= 2 && WithBreakTags(row[0]) == source) return WithBreakTags(row[1]);
  }
  return text;
}

std::string OrvoText::LT(const std::string& text, const std::string& arguments) {
  // Translation comes first, so the tables must hold the text with its placeholders.
  return StringUtil::Replace(LT(text), arguments);
}

std::string OrvoText::LT(const std::string& text, int argument) {
  return LT(text, std::to_string(argument));
}

}  // namespace game
