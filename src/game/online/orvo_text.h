#pragma once

#include <string>

#include "framework/locale/language.h"
#include "game/prelude.h"

namespace game {

// Translation for the online screens: the language's own tables first, then TRANSLATE_TABLE.
struct OrvoText {
  static std::string LT(const std::string& text);
  // Fills <0>, <1>, ... from the tab-separated arguments.
  static std::string LT(const std::string& text, const std::string& arguments);
  static std::string LT(const std::string& text, int argument);

  // Rows of a source text and its translation; a line break and "<br>" match each other.
  static inline TextRows TRANSLATE_TABLE;
};

}  // namespace game
