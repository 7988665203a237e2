/*
 * Collects small helpers for numbers, text and lists. The four index searches share one template
 * that looks for the smallest key, so each passes a key that makes its wanted value the smallest.
 * Random numbers come from one shared generator, so Randomize sets the sequence for the draws that
 * follow, RandomChoice included.
 */
#include "framework/base/jthread.h"
#include "framework/base/maths/jrandom.h"
#include "framework/base/text/string_util.h"
#include "framework/io/bit_util.h"
#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

JRandom& Generator() {
  static JRandom random;
  return random;
}

template <class Key>
int IndexOfLeast(const Array<int>& list, Key key) {
  // Of equal values the first is returned.
  return list.empty() ? -1
                      : static_cast<int>(std::ranges::min_element(list, {}, key) - list.begin());
}

}  // namespace

int AppData::RoundFloat(float value) {
  return Lib::Around(value);
}

int64_t AppData::IntsToLong(int high, int low) {
  return BitUtil::JoinInts(high, low);
}

std::string AppData::Format(int value, int length, char pad) {
  return StringUtil::FormatString(std::to_string(value), length, pad);
}

std::string AppData::Replace(const std::string& text, const std::string& args) {
  // Once it is filled in, the text could no longer be looked up.
  const std::string filled = Language::LT(text, args);
  return App().player_ ? StringUtil::ReplaceEach(filled, "<team>", LT(Resort().saveName_)) : filled;
}

void AppData::Gc() {
  Lib::Gc();
  JThread::Yield();
}

Array<int> AppData::ExpandArray(const Array<int>& list, int newLength) {
  if (newLength < list.Length()) throw ArgumentException("an array cannot be expanded to less");
  return Lib::ArrayExpand(list, newLength);
}

int AppData::Search(const Array<int>& list, int key, int none) {
  return list.Contains(key) ? list.IndexOf(key) : none;
}

int AppData::Search(const Array<std::string>& list, const std::string& key, int none) {
  return list.Contains(key) ? list.IndexOf(key) : none;
}

// The result points into script, so it is good only while script lives and stays unchanged. Each
// line needs at least its id in place 0.
Ptr<const Array<int>> AppData::SearchScript(const Array<Array<int>>& script, int scrId) {
  for (const Array<int>& line : script) {
    if (line[0] == scrId) return &line;
  }
  return nullptr;
}

void AppData::Sort(Array<int>& list, bool ascending) {
  std::ranges::sort(list);
  if (!ascending) std::ranges::reverse(list);
}

int AppData::GetMinIndex(const Array<int>& list) {
  return IndexOfLeast(list, std::identity());
}

int AppData::GetMaxIndex(const Array<int>& list) {
  // Widened to 64 bits because the smallest int has no positive counterpart in 32.
  return IndexOfLeast(list, [](int64_t value) { return -value; });
}

int AppData::GetMinAbsIndex(const Array<int>& list) {
  return IndexOfLeast(list, [](int64_t value) { return std::abs(value); });
}

int AppData::GetMaxAbsIndex(const Array<int>& list) {
  return IndexOfLeast(list, [](int64_t value) { return -std::abs(value); });
}

int AppData::Random(int n) {
  if (n < 1) App().AddErrorLog(fmt::format("random({})", n));
  // NextInt may be negative, so the sign is dropped to give 0 to n - 1. abs follows Mod because
  // the smallest int itself could not be made positive.
  return std::abs(Mod(Generator().NextInt(), n));
}

int AppData::RandomChoice(const Array<int>& ratio) {
  return RandomChoice(ratio, Lib::Sum(ratio));
}

int AppData::RandomChoice(const Array<int>& ratio, int ratioTotal) {
  if (ratioTotal < 1) return -1;

  // With weights 50, 30 and 20, a roll of 65 drops to 15, then to -15, and gives 1. A weight of 0
  // is never picked. A total above the sum of the weights leaves room for -1: half the rolls for
  // 200 against 100.
  int roll = Random(ratioTotal);
  for (int i = 0; i < ratio.Length(); i++) {
    roll -= ratio[i];
    if (roll < 0) return i;
  }
  return -1;
}

void AppData::Randomize(int64_t seed) {
  Generator().SetSeed(seed);
}

}  // namespace game
