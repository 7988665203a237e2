#pragma once

#include "framework/base/prelude.h"
#include "framework/base/text/string_ex.h"

namespace orvo {

class JarInflater;

struct SplitOptions {
  bool trim = true;
  bool excludeZeroLength = false;
  bool escape = false;  // a backslash protects a separator, and \t, \n and \\ are resolved
};

constexpr SplitOptions SPLIT_VERBATIM{.trim = false};
constexpr SplitOptions SPLIT_SKIP_EMPTY{.excludeZeroLength = true};

enum class Align { Right, Left };

struct StringUtil {
  // An empty text has no pieces.
  static Array<std::string> Split(std::string_view text, std::string_view separator,
                                  SplitOptions options = {});
  static std::string Join(std::span<const std::string> pieces, std::string_view separator);
  static std::string Escape(std::string_view text);
  // Removes the characters up to U+0020 from both ends.
  static std::string Trim(std::string_view text);

  // Goes on until no `oldText` is left, even one that a replacement made.
  static std::string Replace(std::string_view text, std::string_view oldText,
                             std::string_view newText);
  // One pass: what a replacement makes stays.
  static std::string ReplaceEach(std::string_view text, std::string_view oldText,
                                 std::string_view newText);
  // Fills "<0>", "<1>"... with the translations of the tab-separated arguments.
  static std::string Replace(std::string_view text, std::string_view arguments);

  // Pads to a width in bytes; never cuts.
  static std::string FormatString(std::string_view text, int length, char16_t padding = u' ',
                                  Align align = Align::Right);

  // Lines, untrimmed: a carriage return stays.
  static Array<std::string> LoadStringArray(InputStream& stream, bool zeroSkip);
  // None when the archive has no such entry.
  static std::optional<Array<std::string>> LoadStringArray(const JarInflater& jar,
                                                           std::string_view fileName,
                                                           bool zeroSkip = false);

  // "UTF-8" for well-formed UTF-8, else "Shift_JIS".
  static std::string GetCode(ByteView bytes);
  static std::string GetString(ByteView bytes);
};

}  // namespace orvo
