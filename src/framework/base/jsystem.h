#pragma once

#include "framework/base/prelude.h"

namespace orvo {

struct JSystem {
  // The device's clock, which the player can set; see ClockTime for the trusted one.
  static int64_t CurrentTimeMillis();
  // The device's description for "Platform" and "microedition.platform".
  static std::optional<std::string> GetProperty(std::string_view key);
  static void Gc();

  // The ranges may overlap. Nothing is copied when one of them does not fit.
  template <class Source, class Destination>
  static void Arraycopy(const Source& source, int sourcePosition, Destination& destination,
                        int destinationPosition, int length) {
    if (length < 0 || sourcePosition < 0 || destinationPosition < 0 ||
        sourcePosition > Count(source) - length ||
        destinationPosition > Count(destination) - length) {
      throw ArgumentException("the range does not fit the array");
    }

    const auto from = std::begin(source) + sourcePosition;
    const auto to = std::begin(destination) + destinationPosition;
    if (destinationPosition > sourcePosition) {
      std::copy_backward(from, from + length, to + length);
    } else {
      std::copy(from, from + length, to);
    }
  }
};

class JRuntime {
 public:
  static JRuntime& GetRuntime();

  int64_t FreeMemory() const;
  // Hands free heap pages back to the system.
  void Gc() const;
};

}  // namespace orvo
