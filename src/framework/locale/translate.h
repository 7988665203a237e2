#pragma once

#include "framework/locale/language.h"

namespace orvo {

// A text for the player: translated, with "<0>", "<1>"... filled by the translated arguments.
template <class... Arguments>
std::string LT(std::string_view text, const Arguments&... arguments) {
  std::string joined;
  [[maybe_unused]] const char* separator = "";
  ((joined += std::exchange(separator, "\t"), joined += fmt::to_string(arguments)), ...);
  return Language::LT(text, joined);
}

}  // namespace orvo
