#pragma once

#include <functional>

#include "game/prelude.h"

namespace game {

// A way to get a record written when memory is short.
struct RecordStoreResume {
  // Gives up the big resource sets one at a time and calls `retry` after each, until it no longer
  // throws; then loads them again. True when a retry succeeded.
  static bool OnWriteRecordError(const std::function<void()>& retry);
};

}  // namespace game
