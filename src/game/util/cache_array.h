#pragma once

#include "game/prelude.h"

namespace game {

// A list that keeps its storage when it is emptied, for queues that are refilled all the time.
// It has no gaps: a removal closes up at once.
template <class T>
class CacheArray {
 public:
  int Size() const { return array_.Length(); }
  int Count() const { return Size(); }
  std::size_t size() const { return array_.size(); }

  T& ElementAt(int index) { return array_[Checked(index)]; }
  const T& ElementAt(int index) const { return array_[Checked(index)]; }
  T& operator[](int index) { return ElementAt(index); }
  const T& operator[](int index) const { return ElementAt(index); }
  T& FirstElement() { return ElementAt(0); }
  const T& FirstElement() const { return ElementAt(0); }
  void SetElementAt(T obj, int index) { ElementAt(index) = std::move(obj); }

  void Add(T obj) { array_.push_back(std::move(obj)); }
  void AddElement(T obj) { Add(std::move(obj)); }
  void InsertElementAt(T obj, int index) {
    engine::CheckIndex(index, size() + 1);
    array_.insert(array_.begin() + index, std::move(obj));
  }

  // An index beyond the end does nothing.
  void RemoveElementAt(int index) {
    if (index < Size()) array_.erase(array_.begin() + Checked(index));
  }
  void RemoveElement(const T& obj) {
    if (const int index = array_.IndexOf(obj); index >= 0) RemoveElementAt(index);
  }
  void Reset() { array_.clear(); }
  void RemoveAllElements() { Reset(); }

  Vector<T> ToVector() const {
    Vector<T> vector;
    for (const T& element : array_) vector.AddElement(element);
    return vector;
  }

  auto begin() { return array_.begin(); }
  auto end() { return array_.end(); }
  auto begin() const { return array_.begin(); }
  auto end() const { return array_.end(); }

 private:
  int Checked(int index) const {
    if (index < 0 || index >= Size()) throw IndexOutOfRangeException("array out ");
    return index;
  }

  Array<T> array_;
};

}  // namespace game
