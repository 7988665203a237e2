#pragma once

#include <toml++/toml.h>

#include <string>

#include "content/core/error.h"

namespace content {

// Parses a source file; a syntax error becomes a ContentError that names its line.
toml::table ReadToml(const std::string& path);

// The file and line that a value came from.
Where WhereIs(const toml::node& node);

}  // namespace content
