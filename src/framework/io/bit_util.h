/*
 * Packs two numbers into one of twice the width and takes them apart again, and turns numbers into
 * bytes and back. Each split undoes its join, signs included. ByteAryTo undoes ToByteAry when both
 * are given the same order, which is big-endian unless the caller says otherwise.
 */
#pragma once

#include <array>
#include <bit>

#include "framework/base/prelude.h"

namespace orvo {

template <class Half>
struct Halves {
  Half high;
  Half low;
};

struct BitUtil {
  static constexpr bool Check(int value, int mask) { return (value & mask) != 0; }
  static constexpr int Off(int value, int mask) { return value & ~mask; }

  // Two 16-bit halves in an int.
  static constexpr int JoinShorts(int high, int low) { return high << 16 | (low & 0xFFFF); }
  static constexpr Halves<int16_t> SplitInt(int value) {
    return {static_cast<int16_t>(value >> 16), static_cast<int16_t>(value)};
  }

  // Two ints in a long.
  static constexpr int64_t JoinInts(int high, int low) {
    // Without the uint32_t cast a negative low would fill the upper half with ones: JoinInts(1,
    // -1) is 0x1FFFFFFFF, which SplitLong takes apart into 1 and -1.
    return static_cast<int64_t>(high) << 32 | static_cast<uint32_t>(low);
  }
  static constexpr Halves<int> SplitLong(int64_t value) {
    return {static_cast<int>(value >> 32), static_cast<int>(value)};
  }
};

// Numbers as bytes. The readers ignore what lies beyond the number's width.
struct EncodeUtil {
  using Order = std::endian;

  template <class Number>
  static Bytes ToByteAry(Number value, Order order = Order::big) {
    const auto raw = std::bit_cast<std::array<uint8_t, sizeof(Number)>>(value);
    return order == Order::native ? Bytes(raw.begin(), raw.end()) : Bytes(raw.rbegin(), raw.rend());
  }

  template <class Number>
  static Number ByteAryTo(ByteView data, Order order = Order::big) {
    // Must come before copy_n, which takes the full width whatever the size of data.
    if (data.size() < sizeof(Number)) throw ArgumentException("too few bytes for the number");

    std::array<uint8_t, sizeof(Number)> raw;
    std::copy_n(data.begin(), raw.size(), raw.begin());
    if (order != Order::native) std::reverse(raw.begin(), raw.end());
    return std::bit_cast<Number>(raw);
  }
};

}  // namespace orvo
