#pragma once

#include "engine/core/array.h"

namespace orvo {

// The growable list. Every index is checked.
template <class T>
class Vector : public engine::Array<T> {
 public:
  using engine::Array<T>::Array;

  ENGINE_INLINE int Size() const { return this->Length(); }

  ENGINE_INLINE decltype(auto) ElementAt(int index) { return (*this)[index]; }
  ENGINE_INLINE decltype(auto) ElementAt(int index) const { return (*this)[index]; }
  decltype(auto) FirstElement() { return (*this)[0]; }
  decltype(auto) FirstElement() const { return (*this)[0]; }
  decltype(auto) LastElement() { return (*this)[Size() - 1]; }
  decltype(auto) LastElement() const { return (*this)[Size() - 1]; }

  void AddElement(T element) { this->push_back(std::move(element)); }
  void Add(T element) { AddElement(std::move(element)); }
  void SetElementAt(T element, int index) { (*this)[index] = std::move(element); }
  void InsertElementAt(T element, int index) {
    engine::CheckIndex(index, this->size() + 1);
    this->insert(this->begin() + index, std::move(element));
  }

  void RemoveElementAt(int index) {
    // The element dies only once the list is whole again: its destructor may look at the list.
    [[maybe_unused]] const T removed = std::move((*this)[index]);
    this->erase(this->begin() + index);
  }
  // Removes the first equal element; false when there is none.
  bool RemoveElement(const T& element) {
    const int index = this->IndexOf(element);
    if (index >= 0) RemoveElementAt(index);
    return index >= 0;
  }
  void RemoveAllElements() { this->clear(); }
  void Clear() { this->clear(); }
};

// The list for per-frame work, where it matters whether emptying gives the memory back.
template <class T>
class FastVector : public Vector<T> {
 public:
  using Vector<T>::Vector;

  void RemoveAllElements() { std::vector<T>().swap(*this); }
  // Refilling the list afterwards allocates nothing.
  void RemoveAllElementsKeep() { this->clear(); }
};

struct JTool {
  // Nested arrays of the given lengths: MakeArray<int>(3, 4) is three arrays of four zeros.
  template <class T, class... Lengths>
  static auto MakeArray(int length, Lengths... inner) {
    if constexpr (sizeof...(inner) == 0) {
      return engine::Array<T>(length);
    } else {
      const auto element = MakeArray<T>(inner...);
      return engine::Array<std::remove_const_t<decltype(element)>>(length, element);
    }
  }
};

}  // namespace orvo
