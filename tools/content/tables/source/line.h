#pragma once

#include <string>
#include <vector>

#include "content/tables/source/row.h"

namespace content {

// One row as the game reads it, in both languages: tab-separated, with a count before each list.
class Line {
 public:
  Line& operator<<(int number);
  Line& operator<<(const Numbers& numbers);
  Line& operator<<(const NumberRows& rows);
  Line& operator<<(const NumberTables& tables);
  Line& operator<<(const Text& text);
  Line& operator<<(const std::vector<Text>& texts);

  // Half of the game's flags are stored backwards, so a flag must say which it is.
  Line& operator<<(bool flag) = delete;

  const Text& Written() const { return written_; }

 private:
  template <typename List>
  Line& AppendCounted(const List& list);

  Text written_;
  bool started_ = false;
};

using Table = std::vector<Line>;

constexpr int OneIf(bool flag) {
  return flag ? 1 : 0;
}
constexpr int ZeroIf(bool flag) {
  return flag ? 0 : 1;
}

// The lines joined by line feeds, with none at the end.
Text JoinLines(const Table& table);

}  // namespace content
