#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace content {

// The place in the sources that a complaint is about.
struct Where {
  std::string file;
  int line = 0;     // 0 when the whole file is meant
  std::string row;  // the table row, sprite or model being built; may be empty

  Where InRow(std::string name) const { return {file, line, std::move(name)}; }
  Where AtLine(int number) const { return {file, number, row}; }
};

// A broken rule of the content. Reads "file:line: row: rule".
class ContentError : public std::runtime_error {
 public:
  ContentError(const Where& where, const std::string& rule);
};

template <typename... Args>
[[noreturn]] void Fail(const Where& where, fmt::format_string<Args...> rule, Args&&... args) {
  throw ContentError(where, fmt::format(rule, std::forward<Args>(args)...));
}

template <typename... Args>
void Require(bool holds, const Where& where, fmt::format_string<Args...> rule, Args&&... args) {
  if (!holds) Fail(where, rule, std::forward<Args>(args)...);
}

}  // namespace content
