/*
 * Wraps std::vector and a plain C array so that operator[] is checked, and converts between text
 * and bytes. Both kinds hand a signed index to CheckIndex before they touch an element. Iterators
 * and the other inherited vector members follow the rules of std::vector, without that check.
 * AsBytes and AsText give views that own nothing, while the ToBytes functions copy.
 */
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/checked.h"

namespace engine {

// A std::vector that counts in ints and throws on a bad index or a negative length.
template <class T>
class Array : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  Array() = default;
  // Elements are value-initialised, so numbers start at 0. The brackets matter: Array<int>(3)
  // holds three zeros, Array<int>{3} the single value 3.
  explicit Array(long long length) : Base(CheckedLength(length)) {}
  Array(long long length, const T& value) : Base(CheckedLength(length), value) {}
  Array(std::initializer_list<T> values) : Base(values) {}
  Array(Base values) : Base(std::move(values)) {}
  // Without the constraint, Array<int>(3, 5) would pick this template as the exact match for two
  // ints, not the constructor that makes three fives.
  template <class Iterator>
  requires(!std::integral<Iterator>) Array(Iterator first, Iterator last) : Base(first, last) {}

  // decltype(auto) passes on just what the vector returns, which for bool is a proxy object and
  // not a reference.
  ENGINE_INLINE decltype(auto) operator[](long long index) {
    CheckIndex(index, Base::size());
    return Base::operator[](index);
  }
  ENGINE_INLINE decltype(auto) operator[](long long index) const {
    CheckIndex(index, Base::size());
    return Base::operator[](index);
  }

  ENGINE_INLINE int Length() const { return static_cast<int>(Base::size()); }
  bool HasIndex(long long index) const { return index >= 0 && index < Length(); }
  void Fill(const T& value) { std::fill(this->begin(), this->end(), value); }

  // -1 when absent.
  int IndexOf(const T& value) const {
    const auto found = std::find(this->begin(), this->end(), value);
    return found == this->end() ? -1 : static_cast<int>(found - this->begin());
  }
  bool Contains(const T& value) const { return IndexOf(value) >= 0; }

 private:
  // Runs before the vector is built. Unchecked, -1 would convert to the largest std::size_t.
  static std::size_t CheckedLength(long long length) {
    if (length < 0) ThrowNegativeLength(length);
    return length;
  }
};

// The same for a length known at compile time: `constexpr FixedArray STEP_X{1, 0, -1, 0};`
template <class T, std::size_t N>
struct FixedArray {  // NOLINT(bugprone-reserved-identifier): names in the compiler's own guide
  T items[N]{};

  // One compare also catches a negative index: -1 becomes the largest std::size_t, which is never
  // below N.
  ENGINE_INLINE constexpr T& operator[](long long index) {
    CheckIndex(index, N);
    return items[index];
  }
  ENGINE_INLINE constexpr const T& operator[](long long index) const {
    CheckIndex(index, N);
    return items[index];
  }

  static constexpr int Length() { return N; }
  static constexpr std::size_t size() { return N; }
  constexpr T* data() { return items; }
  constexpr const T* data() const { return items; }
  constexpr T* begin() { return items; }
  constexpr T* end() { return items + N; }
  constexpr const T* begin() const { return items; }
  constexpr const T* end() const { return items + N; }

  constexpr void Fill(const T& value) { std::fill(begin(), end(), value); }
  constexpr int IndexOf(const T& value) const {
    const T* found = std::find(begin(), end(), value);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }
  constexpr bool Contains(const T& value) const { return IndexOf(value) >= 0; }

  constexpr bool operator==(const FixedArray&) const = default;
};

// Takes type and length from the braces: {1, 0, -1, 0} makes a FixedArray<int, 4>.
template <class T, class... Rest>
FixedArray(T, Rest...) -> FixedArray<T, 1 + sizeof...(Rest)>;

using Bytes = Array<uint8_t>;
using ByteView = std::span<const uint8_t>;

// The view borrows the characters, so they must outlive it.
inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline Bytes ToBytes(ByteView bytes) {
  return Bytes(bytes.begin(), bytes.end());
}
inline Bytes ToBytes(std::string_view text) {
  return ToBytes(AsBytes(text));
}

}  // namespace engine
