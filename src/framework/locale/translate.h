#pragma once

#include "framework/base/text/string_util.h"
#include "framework/locale/language.h"

namespace orvo {

// A text for the player: translated, with "<0>", "<1>"... filled by the translated arguments.
// A single empty argument still fills "<0>": joined, it would read as no arguments at all.
template <class... Arguments>
std::string LT(std::string_view text, const Arguments&... arguments) {
  std::string joined;
  [[maybe_unused]] const char* separator = "";
  ((joined += std::exchange(separator, "\t"), joined += fmt::to_string(arguments)), ...);
  if (sizeof...(Arguments) == 1 && joined.empty()) {
    return StringUtil::ReplaceEach(Language::TranslateText(text, true), "<0>", "");
  }
  return Language::LT(text, joined);
}

}  // namespace orvo
