/*
 * Joins the place and the rule into the exception's text, leaving out a line of 0 and an empty
 * row, as in "a.toml: rule".
 */
#include "content/core/error.h"

namespace content {
namespace {

std::string Describe(const Where& where, const std::string& rule) {
  std::string text = where.file;
  if (where.line > 0) text += fmt::format(":{}", where.line);
  if (!where.row.empty()) text += ": " + where.row;
  return text + ": " + rule;
}

}  // namespace

ContentError::ContentError(const Where& where, const std::string& rule)
    : std::runtime_error(Describe(where, rule)) {}

}  // namespace content
