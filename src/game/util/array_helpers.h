#pragma once

#include <ranges>
#include <span>

#include "game/prelude.h"

namespace game {

// The array and bit operations of Lib, for any indexable list. A bad index throws.
class ArrayHelpers {
 public:
  // Sets every element of every level.
  template <class List, class Value>
  static void ArrayInit(List& list, const Value& value) {
    for (auto&& item : list) {
      if constexpr (std::ranges::range<decltype(item)> && !std::ranges::range<Value>) {
        ArrayInit(item, value);
      } else {
        item = value;
      }
    }
  }

  template <class List>
  static void ArrayChange(List& list, int index1, int index2) {
    using std::swap;
    swap(At(list, index1), At(list, index2));
  }

  template <class List>
  static List ArrayCopy(const List& list) {
    return list;
  }
  static Array<int> GetCopyIntArray(std::span<const int> ary) { return {ary.begin(), ary.end()}; }
  static Array<int> IntegerVectorToIntAry(const Vector<int>& ary) {
    return {ary.begin(), ary.end()};
  }
  static Array<int> ArrayRemove(Array<int> list, int index);
  static Array<int> ArrayExpand(std::span<const int> list, int newLength, int value = 0);
  // Moves every element one place and lets `value` in at the end that opens.
  static Array<int>& ArrayShift(Array<int>& list, bool shiftRight, int value);

  // The position counted from `offset`, or -1. A length of -1 reaches to the end.
  template <class List, class Key>
  static int Search(const List& array, const Key& key, int offset = 0, int length = -1) {
    if (length == -1) length = Count(array) - offset;
    for (int i = 0; i < length; i++) {
      if (At(array, offset + i) == key) return i;
    }
    return -1;
  }
  static int SearchInteger(std::span<const int> array, int key) { return Search(array, key); }
  static int SearchLast(std::span<const int> array, int key);

  // Sorts by the key that `judge` gives each item, largest first when `upsort` is set. An exchange
  // sort, whose order among equal keys shows in the game.
  template <class List, class Judge>
  static List& Sort(bool upsort, List& list, Judge&& judge) {
    const int count = Count(list);
    for (int i = 0; i < count - 1; i++) {
      for (int j = count - 1; j > i; j--) {
        const double front = judge(list[i]);
        const double back = judge(list[j]);
        if (upsort ? front < back : front > back) ArrayChange(list, i, j);
      }
    }
    return list;
  }

  template <class List>
  static bool CheckLength(const List& ary, int index) {
    return index >= 0 && index < Count(ary);
  }
  // `iy` picks the row.
  template <class Rows>
  static bool CheckLength(const Rows& ary, int ix, int iy) {
    return CheckLength(ary, iy) && CheckLength(ary[iy], ix);
  }

  static int Sum(std::span<const int> list);
  static int64_t Sum(std::span<const int64_t> list);
  static int Avg(std::span<const int> list) { return Div(Sum(list), Count(list)); }

  // `bit` is a mask, not a bit's number.
  static constexpr bool BitCheck(int64_t value, int64_t bit) { return (value & bit) != 0; }
  static constexpr int BitON(int value, int bit) { return value | bit; }
  static constexpr int BitOFF(int value, int bit) { return value & ~bit; }
  static constexpr bool Check(int64_t v, int64_t bit) { return BitCheck(v, bit); }
  static constexpr int64_t On(int64_t v, int64_t bit) { return v | bit; }
  static constexpr int64_t Off(int64_t v, int64_t bit) { return v & ~bit; }
};

}  // namespace game
