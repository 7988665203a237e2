#include "game/util/array_helpers.h"

#include <numeric>

namespace game {

Array<int> ArrayHelpers::ArrayRemove(Array<int> list, int index) {
  engine::CheckIndex(index, list.size());
  list.erase(list.begin() + index);
  return list;
}

Array<int> ArrayHelpers::ArrayExpand(std::span<const int> list, int newLength, int value) {
  Array<int> expanded(newLength, value);
  std::copy_n(list.begin(), std::min(Count(list), newLength), expanded.begin());
  return expanded;
}

Array<int>& ArrayHelpers::ArrayShift(Array<int>& list, bool shiftRight, int value) {
  if (shiftRight) {
    std::shift_right(list.begin(), list.end(), 1);
  } else {
    std::shift_left(list.begin(), list.end(), 1);
  }
  list[shiftRight ? 0 : list.Length() - 1] = value;
  return list;
}

int ArrayHelpers::SearchLast(std::span<const int> array, int key) {
  return int(array.rend() - std::find(array.rbegin(), array.rend(), key)) - 1;
}

int ArrayHelpers::Sum(std::span<const int> list) {
  return std::accumulate(list.begin(), list.end(), 0);
}

int64_t ArrayHelpers::Sum(std::span<const int64_t> list) {
  return std::accumulate(list.begin(), list.end(), int64_t{0});
}

}  // namespace game
