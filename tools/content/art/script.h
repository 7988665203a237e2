#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/core/error.h"

// The shape of an ".art" file, apart from what its statements mean. content/art/README.md
// describes the language.
namespace content {

struct ScriptLine {
  std::string text;
  Where where;
  std::vector<ScriptLine> children;  // the lines indented under it
};

std::vector<ScriptLine> ParseScript(const std::string& path, std::string_view text);

using Variables = std::map<std::string, std::string>;

// Fills in `$name`, then works out `{number}` and `{number:first|second|...}`.
std::string Expand(std::string text, const Variables& variables, const Where& where);

// A line together with the variables in force there.
struct Statement {
  const ScriptLine* line;
  Variables variables;

  const Where& GetWhere() const { return line->where; }
  std::string Keyword() const { return line->text.substr(0, line->text.find(' ')); }

  // The expanded words after the keyword; fails when there are fewer than `least`.
  std::vector<std::string> Arguments(size_t least = 0) const;
};

// The statements of a block in order, with `let`, `for` and `if` carried out.
std::vector<Statement> Unroll(const std::vector<ScriptLine>& block, Variables variables = {});

// Splits at the separators that are outside all brackets.
std::vector<std::string> SplitOutside(std::string_view text, char separator);

// "plate(40,blue)" taken apart; a bare name has no arguments.
struct Call {
  std::string name;
  std::vector<std::string> arguments;
};
Call ParseCall(std::string_view text);

}  // namespace content
