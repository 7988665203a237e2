/*
 * Reads TOML sources and ties syntax errors and parsed values to their file and line.
 */
#include "content/core/toml_file.h"

#include "content/core/files.h"

namespace content {

toml::table ReadToml(const std::string& path) {
  try {
    return toml::parse(ReadFile(path), std::string_view(path));
  } catch (const toml::parse_error& error) {
    Fail({path, static_cast<int>(error.source().begin.line)}, "{}", error.description());
  }
}

Where WhereIs(const toml::node& node) {
  const toml::source_region& source = node.source();
  // A node without a source path gives an empty file name.
  return {source.path ? *source.path : std::string(), static_cast<int>(source.begin.line)};
}

}  // namespace content
