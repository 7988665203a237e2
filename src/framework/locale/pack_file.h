#pragma once

#include "framework/base/prelude.h"

namespace orvo {

// A language pack is lines of "key,value". A key is "@" and a header name, "#" and a record
// number, or empty to give the record before it one more text.
struct PackLine {
  std::string key;
  std::string value;
};

// Fails for a last line without a comma.
Array<PackLine> ReadPackLines(ByteView data);
// Only its ASCII letters and dashes.
std::string CleanLanguageCode(std::string_view code);
// The first run of characters out of the alphabet; empty without one.
std::string_view FirstRunOf(std::string_view text, std::string_view alphabet);

}  // namespace orvo
