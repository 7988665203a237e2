#pragma once

#include <exception>
#include <string>

namespace engine {

// The root of every error. The game's error report shows the type's name, so each type has one.
class Exception : public std::exception {
 public:
  Exception() = default;
  explicit Exception(std::string message) : message_(std::move(message)) {}

  virtual const char* TypeName() const { return "Exception"; }
  const std::string& Message() const { return message_; }
  // "TypeName: message", or the name alone without a message.
  virtual std::string ToString() const;

  const char* what() const noexcept override;

 private:
  std::string message_;
};

#define ENGINE_EXCEPTION(Name, Base)                                                     \
  class Name : public Base { /* NOLINT(bugprone-macro-parentheses): types, not values */ \
   public:                                                                               \
    using Base::Base;                                                                    \
    const char* TypeName() const override { return #Name; }                              \
  }

ENGINE_EXCEPTION(ArgumentException, Exception);
ENGINE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException);
ENGINE_EXCEPTION(DivideByZeroException, Exception);
ENGINE_EXCEPTION(FormatException, Exception);
ENGINE_EXCEPTION(IndexOutOfRangeException, Exception);
ENGINE_EXCEPTION(InvalidCastException, Exception);
ENGINE_EXCEPTION(InvalidOperationException, Exception);
ENGINE_EXCEPTION(NotSupportedException, Exception);
ENGINE_EXCEPTION(NullReferenceException, Exception);
ENGINE_EXCEPTION(OverflowException, Exception);
ENGINE_EXCEPTION(UnauthorizedAccessException, Exception);
ENGINE_EXCEPTION(IOException, Exception);
ENGINE_EXCEPTION(EOFException, IOException);
ENGINE_EXCEPTION(DiskFullException, IOException);
// A file that was deleted or moved away while it was open.
ENGINE_EXCEPTION(FileGoneException, IOException);

// These also serve the standard library's errors, which all count as "SystemException".
std::string TypeNameOf(const std::exception& error);
std::string MessageOf(const std::exception& error);
std::string Describe(const std::exception& error);

// Out of line, so that a checked access costs one compare and one branch.
[[noreturn]] void ThrowIndexOutOfRange(long long index, long long size);
[[noreturn]] void ThrowNegativeLength(long long length);
[[noreturn]] void ThrowNullReference();
[[noreturn]] void ThrowDivideByZero();

}  // namespace engine
