#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/array.h"

namespace orvo {

// A 64-bit hash that tells a damaged file from the one that was written. It guards against
// accidents, not against anyone who means to change a file.
uint64_t DataHash(engine::ByteView data);

// What the content compiler wrote into a Data folder: the size and hash of each file, by its
// path inside the folder ("system.dat", "sound/theme.ogg").
struct DataSum {
  int64_t size = 0;
  uint64_t hash = 0;

  bool operator==(const DataSum&) const = default;
};

using DataSums = std::map<std::string, DataSum, std::less<>>;

// The list's own file in the Data folder.
constexpr std::string_view DATA_SUMS_FILE = "checksums";
// The most bytes that the list may have. A line takes some forty bytes, and the package has some
// sixty files: a list of a few kilobytes. A megabyte is far beyond any list that the content
// compiler writes, and still little to hold, so that anything larger, or endless in place of the
// list, is refused before it is read.
constexpr int64_t DATA_SUMS_LIMIT = 1 << 20;
// The most bytes that a file of the package may have. Its largest, a sound, has about a megabyte,
// and the whole package some megabytes; a file of more is not one that the compiler wrote.
constexpr int64_t DATA_FILE_LIMIT = 64 << 20;

DataSum SumOf(engine::ByteView data);

// One line for each file, "<hash> <size> <path>" with the hash in 16 hex digits, sorted by path,
// and a last line "end <hash>" over the lines before it, so that a damaged list is told from a
// sound one.
std::string WriteDataSums(const DataSums& sums);
// None when the text is not such a list, or has been damaged: it takes any bytes. A list is only
// what WriteDataSums writes, of at most DATA_SUMS_LIMIT bytes, for files of sizes from 0 to
// DATA_FILE_LIMIT whose paths stay inside the Data folder.
std::optional<DataSums> ReadDataSums(std::string_view text);

}  // namespace orvo
