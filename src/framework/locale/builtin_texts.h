#pragma once

#include <span>

namespace orvo {

struct BuiltInText {
  const char* local;
  const char* english;
};

// The English of the texts that the framework and the games built on it share, used where the
// game's own tables have no row. Of two rows with one key the first wins, and language packs
// count on the order, so rows are never moved.
extern const std::span<const BuiltInText> BUILTIN_TRANSLATE_TABLE;
extern const std::span<const BuiltInText> BUILTIN_SOFTLABEL_TABLE;

}  // namespace orvo
