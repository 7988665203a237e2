/*
 * Converts between a list of optional texts and the single packed text. GetStrArray reverses Pack
 * in two steps: Split cuts at separators but leaves quotes and backslashes in place, and Unescape
 * then removes them from each piece.
 */
#include "framework/platform/device/string_list.h"

namespace orvo::native {
namespace {

constexpr char ESCAPE = '\\';

bool IsSpecial(char letter) {
  return letter == ',' || letter == '&' || letter == '@' || letter == ESCAPE;
}

}  // namespace

std::string StringUtil::Pack(const Items& items) {
  std::string packed;
  for (int i = 0; i < items.Length(); ++i) {
    if (i > 0) packed += ',';
    const std::optional<std::string>& item = items[i];
    // None adds nothing between the commas while an empty text adds two quotes, so {"a", none, ""}
    // becomes "a",,"" and both can be told apart again.
    if (!item) continue;

    packed += '"';
    for (const char letter : *item) {
      if (IsSpecial(letter)) packed += ESCAPE;
      packed += letter;
    }
    packed += '"';
  }
  return packed;
}

StringUtil::Items StringUtil::GetStrArray(const std::optional<std::string>& packed) {
  Items items;
  if (!packed) return items;
  for (const std::string& item : Split(*packed, ',')) items.push_back(Unescape(item));
  return items;
}

Array<std::string> StringUtil::Split(std::string_view packed, char separator) {
  Array<std::string> items;
  std::size_t start = 0;
  for (std::size_t i = 0; i < packed.size(); ++i) {
    if (packed[i] == ESCAPE) {
      // The letter behind a backslash is stepped over, so an escaped comma doesn't end the item.
      ++i;
    } else if (packed[i] == separator) {
      items.emplace_back(packed.substr(start, i - start));
      start = i + 1;
    }
  }
  items.emplace_back(packed.substr(start));
  return items;
}

std::optional<std::string> StringUtil::Unescape(std::string_view item) {
  if (item.empty()) return std::nullopt;

  std::string text;
  // The bounds leave out the first and last letters, which are the quotes.
  for (std::size_t i = 1; i + 1 < item.size(); ++i) {
    if (IsSpecial(item[i])) ++i;
    text += item[i];
  }
  return text;
}

}  // namespace orvo::native
