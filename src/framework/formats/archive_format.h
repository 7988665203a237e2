#pragma once

#include <string>

#include "engine/core/array.h"

namespace orvo {

// A resource archive (".dat"), in big-endian ints: an ignored word, the size of the data block,
// the number of entries; all names, offsets, sizes and flag bytes; then the data block, in which
// each body is a length and its bytes. JarInflater reads it.
struct ArchiveEntry {
  std::string name;
  engine::Bytes content;
};

engine::Bytes PackArchive(std::span<const ArchiveEntry> entries);

}  // namespace orvo
