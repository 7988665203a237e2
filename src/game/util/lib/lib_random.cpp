#include <numeric>

#include "framework/base/maths/jrandom.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Takes its seed from the engine at the first draw.
std::optional<JRandom> generator;

}  // namespace

void Lib::ResetRandom() {
  generator.reset();
}

void Lib::Randomize(int64_t seed) {
  generator.emplace(seed);
}

int Lib::Random(int range) {
  return range == 0 ? 0 : GetRand(range);
}

int Lib::GetRand(int range) {
  if (!generator) generator.emplace();
  return Mod(generator->NextInt(), range);
}

int Lib::GetRand(int range1, int range2) {
  if (range1 == range2) return range1;

  const auto [low, high] = std::minmax(range1, range2);
  return low + GetRand(high - low + 1);
}

Array<int> Lib::GetRandTable(int min, int max) {
  if (min == max) return {min};

  Array<int> table(std::abs(int64_t{max} - min));
  std::iota(table.begin(), table.end(), std::min(min, max));
  Shuffle(table);
  return table;
}

// Each place swaps with any other, which is slightly biased; the game's odds are built on it.
void Lib::Shuffle(Array<int>& list) {
  for (int i = 0; i < list.Length(); i++) ArrayChange(list, i, Random(list.Length()));
}

int Lib::RandomChoice(std::span<const int> ratio, int ratioTotal) {
  if (ratio.empty() || ratioTotal == 0) return -1;

  int draw = Random(ratioTotal);
  for (int i = 0; i < Count(ratio); i++) {
    draw -= ratio[i];
    if (draw < 0) return i;
  }
  return -1;
}

}  // namespace game
