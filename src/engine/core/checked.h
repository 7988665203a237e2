#pragma once

// Index and arithmetic operations that throw where plain C++ would be undefined.

#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>

#include "engine/core/error.h"

// Checked accessors are everywhere; inlining them keeps even the unoptimised build playable.
#define ENGINE_INLINE [[gnu::always_inline]] inline

namespace engine {

ENGINE_INLINE constexpr void CheckIndex(long long index, std::size_t size) {
  if (static_cast<std::size_t>(index) >= size) ThrowIndexOutOfRange(index, size);
}

template <class Container>
constexpr decltype(auto) At(Container&& container, long long index) {
  CheckIndex(index, std::size(container));
  return container[index];
}

template <class Container>
constexpr int Count(const Container& container) {
  return static_cast<int>(std::size(container));
}

// What a pointer or an optional holds.
template <class Pointer>
constexpr decltype(auto) Deref(Pointer&& pointer) {
  if (!pointer) ThrowNullReference();
  return *pointer;
}

template <class A, class B>
constexpr std::common_type_t<A, B> Div(A dividend, B divisor) {
  if (divisor == 0) ThrowDivideByZero();
  // The most negative number divided by -1 traps; negating it wraps.
  return divisor == static_cast<B>(-1) ? 0 - dividend : dividend / divisor;
}

template <class A, class B>
constexpr std::common_type_t<A, B> Mod(A dividend, B divisor) {
  if (divisor == 0) ThrowDivideByZero();
  return divisor == static_cast<B>(-1) ? 0 : dividend % divisor;
}

// Truncates toward zero. Values beyond the range give its nearest end, and NaN gives 0.
template <class Integer>
constexpr Integer Truncate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

constexpr int ToInt(double value) {
  return Truncate<int>(value);
}
constexpr int64_t ToLong(double value) {
  return Truncate<int64_t>(value);
}

}  // namespace engine
