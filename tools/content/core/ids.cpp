/*
 * Collects named numbers from headers without parsing C++: a line counts when it has exactly three
 * words with "=" in the middle, and other lines are skipped. All headers share one map and are
 * read in path order, so an alias can only refer to a name from an earlier line or an earlier
 * header.
 */
#include "content/core/ids.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "content/core/files.h"

namespace content {
namespace {

// Digits must fill the whole text: "12x" and numbers too large for an int give nothing, and the
// caller then looks the text up as a name.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return value;
}

}  // namespace

Ids Ids::ReadFolder(const std::string& folder) {
  Ids ids;
  for (const std::string& path : ListFiles(folder, ".h")) ids.ReadHeader(path, ReadFile(path));
  return ids;
}

void Ids::ReadHeader(const std::string& path, std::string_view text) {
  Where where{path};
  for (const std::string& line : SplitLines(text)) {
    ++where.line;
    // Without a comment, find gives npos and substr keeps the whole line. "A = 12, // x" becomes
    // "A", "=", "12,", and the comma is cut off below.
    const std::vector<std::string> words = SplitWords(line.substr(0, line.find("//")));
    if (words.size() != 3 || words[1] != "=") continue;

    const std::string& name = words[0];
    const std::string value = words[2].substr(0, words[2].find(','));
    const std::optional<int> number = ParseInt(value);
    // The value is looked up before the name is stored, so a name can't be defined by itself.
    const Id id{name, number ? *number : Get(value, where), where};
    Require(ids_.emplace(name, id).second, where, "{} is defined twice", name);
  }
}

std::optional<int> Ids::Find(std::string_view name) const {
  const auto found = ids_.find(name);
  if (found == ids_.end()) return std::nullopt;
  return found->second.value;
}

int Ids::Get(std::string_view name, const Where& user) const {
  const std::optional<int> value = Find(name);
  if (!value) Fail(user, "no id header defines {}", name);
  return *value;
}

std::vector<Id> Ids::WithPrefix(std::string_view prefix) const {
  std::vector<Id> matches;
  for (const auto& [name, id] : ids_) {
    if (name.starts_with(prefix)) matches.push_back(id);
  }
  // The map yields names in alphabetical order, and the stable sort keeps that order among equal
  // values.
  std::ranges::stable_sort(matches, {}, &Id::value);
  return matches;
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& letter : upper) {
    // toupper is undefined for negative values other than EOF, which a plain char may hold, hence
    // the unsigned step.
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  }
  return upper;
}

}  // namespace content
