#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

// File contents, text or binary.
using Blob = std::string;

Blob ReadFile(const std::string& path);

// Creates missing folders, and leaves a file that already holds these bytes untouched.
void WriteFile(const std::string& path, std::string_view bytes);

// Paths of the files below `folder` that end in `extension`, sorted. A missing folder has none.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);

// The file's name without folder and extension.
std::string Stem(const std::string& path);

std::vector<std::string> SplitLines(std::string_view text);
std::vector<std::string> SplitWords(std::string_view text);

}  // namespace content
