/*
 * Builds the words of an error report from any std::exception, the engine's own or a foreign one,
 * and throws the errors behind the checked operations.
 */
#include "engine/core/error.h"

#include <fmt/format.h>

namespace engine {

std::string Exception::ToString() const {
  return message_.empty() ? TypeName() : fmt::format("{}: {}", TypeName(), message_);
}

// An empty message falls back to the type's name. Both results already exist, so nothing is
// allocated in this noexcept method.
const char* Exception::what() const noexcept {
  return message_.empty() ? TypeName() : message_.c_str();
}

std::string TypeNameOf(const std::exception& error) {
  // The pointer form of dynamic_cast gives null for a foreign type, where the reference form would
  // throw.
  const auto* own = dynamic_cast<const Exception*>(&error);
  return own ? own->TypeName() : "SystemException";
}

std::string MessageOf(const std::exception& error) {
  const auto* own = dynamic_cast<const Exception*>(&error);
  return own ? own->Message() : error.what();
}

std::string Describe(const std::exception& error) {
  const auto* own = dynamic_cast<const Exception*>(&error);
  return own ? own->ToString() : fmt::format("{}: {}", TypeNameOf(error), error.what());
}

void ThrowIndexOutOfRange(long long index, long long size) {
  throw IndexOutOfRangeException(fmt::format("index {} of {}", index, size));
}

void ThrowNegativeLength(long long length) {
  throw OverflowException(fmt::format("invalid length {}", length));
}

void ThrowNullReference() {
  throw NullReferenceException();
}

void ThrowDivideByZero() {
  throw DivideByZeroException();
}

}  // namespace engine
