#include "framework/media/text/translation_cache.h"

#include <array>
#include <vector>

#include "framework/locale/language.h"

namespace orvo {
namespace {

struct Translation {
  int revision = -1;
  std::string source;
  std::string text;
};

// Each text has two places that it may be kept in, the more recently added one first.
constexpr size_t SET_COUNT = 512;
using TranslationSet = std::array<Translation, 2>;

}  // namespace

const std::string& TranslateForDisplay(std::string_view text) {
  thread_local std::vector<TranslationSet> sets(SET_COUNT);
  TranslationSet& set = sets[std::hash<std::string_view>()(text) % SET_COUNT];

  const int revision = Language::Revision();
  for (const Translation& known : set) {
    if (known.revision == revision && known.source == text) return known.text;
  }

  std::swap(set[0], set[1]);
  set[0].text = Language::TranslateText(text, true);
  set[0].source = text;
  set[0].revision = revision;
  return set[0].text;
}

}  // namespace orvo
