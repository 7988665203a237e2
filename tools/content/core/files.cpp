/*
 * Moves whole files between disk and memory, lists folders, and cuts text into lines and words.
 * Files are opened in binary mode, so line endings and zero bytes pass through unchanged. A file
 * that can't be opened or written ends in a ContentError that names its path.
 */
#include "content/core/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/core/error.h"

namespace content {

namespace fs = std::filesystem;

Blob ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  Require(file.is_open(), {path}, "cannot be read");

  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const std::string& path, std::string_view bytes) {
  // The cheap size test comes first, so the old file is read only when it could match.
  if (fs::exists(path) && fs::file_size(path) == bytes.size() && ReadFile(path) == bytes) return;

  // A bare name such as "a.dat" has an empty parent path; making it absolute first gives a real
  // folder to create.
  fs::create_directories(fs::absolute(path).parent_path());
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a late failure such as a full disk still shows in the check
  // below.
  file.close();
  Require(file.good(), {path}, "cannot be written");
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
  std::vector<std::string> paths;
  if (!fs::is_directory(folder)) return paths;

  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string path = entry.path().string();
    if (entry.is_regular_file() && path.ends_with(extension)) paths.push_back(path);
  }
  // The iterator promises no order; sorting makes runs over the same files go alike.
  std::ranges::sort(paths);
  return paths;
}

std::string Stem(const std::string& path) {
  return fs::path(path).stem().string();
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream stream{std::string(text)};
  // Empty lines are kept, so callers can count line numbers.
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

}  // namespace content
