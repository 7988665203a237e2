#pragma once

// Pointers that throw NullReferenceException where a plain one would crash.

#include <cstddef>
#include <memory>

#include "engine/core/checked.h"

namespace engine {

// Shares ownership. It is a std::shared_ptr, so weak_ptr and shared_from_this work with it.
template <class T>
class Shared : public std::shared_ptr<T> {
 public:
  using std::shared_ptr<T>::shared_ptr;
  Shared() = default;
  Shared(std::shared_ptr<T> pointer) : std::shared_ptr<T>(std::move(pointer)) {}

  ENGINE_INLINE T* operator->() const {
    T* const pointer = this->get();
    if (!pointer) ThrowNullReference();
    return pointer;
  }
  ENGINE_INLINE T& operator*() const { return *operator->(); }
};

template <class T, class... Arguments>
Shared<T> MakeShared(Arguments&&... arguments) {
  return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

// Null when the object is not a `To`.
template <class To, class From>
Shared<To> DynamicCast(const std::shared_ptr<From>& pointer) {
  return std::dynamic_pointer_cast<To>(pointer);
}

// Owns nothing: a table row, or a reference back to an owner.
template <class T>
class Ptr {
 public:
  constexpr Ptr() = default;
  ENGINE_INLINE constexpr Ptr(T* pointer) : pointer_(pointer) {}
  template <class U>
  requires std::is_convertible_v<U*, T*>
  constexpr Ptr(const Ptr<U>& other) : pointer_(other.get()) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ptr(const std::shared_ptr<U>& owner)
      : pointer_(owner.get()) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ptr(const std::unique_ptr<U>& owner)
      : pointer_(owner.get()) {}

  ENGINE_INLINE constexpr T* operator->() const {
    if (!pointer_) ThrowNullReference();
    return pointer_;
  }
  ENGINE_INLINE constexpr T& operator*() const { return *operator->(); }
  ENGINE_INLINE constexpr operator T*() const { return pointer_; }
  ENGINE_INLINE constexpr T* get() const { return pointer_; }

 private:
  T* pointer_ = nullptr;
};

template <class T, class U>
bool operator==(const Ptr<T>& pointer, const Shared<U>& owner) {
  return pointer.get() == owner.get();
}

}  // namespace engine
