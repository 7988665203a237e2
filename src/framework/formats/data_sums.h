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

DataSum SumOf(engine::ByteView data);

// One line for each file, "<hash> <size> <path>", and a last line "end <hash>" over the lines
// before it, so that a damaged list is told from a sound one.
std::string WriteDataSums(const DataSums& sums);
// None when the text is not such a list, or has been damaged.
std::optional<DataSums> ReadDataSums(std::string_view text);

}  // namespace orvo
