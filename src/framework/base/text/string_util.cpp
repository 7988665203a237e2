/*
 * Splits, joins, trims, pads and fills in texts, and loads lists of lines from streams and
 * archives. Split is the base of the loaders and of the placeholder form of Replace, while its
 * options decide whether Escape and Trim run on each piece. The searches here need a non-empty
 * search text, which RequireText enforces. Bytes of an unknown encoding pass through GetCode,
 * whose answer then selects the decoder in JString::New.
 */
#include "framework/base/text/string_util.h"

#include "engine/core/utf.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/stream_util.h"
#include "framework/locale/language.h"

namespace orvo {
namespace {

constexpr std::size_t NOT_FOUND = std::string_view::npos;

bool EndsWithOddBackslashes(std::string_view text) {
  // For a text of nothing but backslashes the search gives npos, and adding 1 wraps it to 0, so
  // the whole length is counted.
  const std::size_t backslashes = text.size() - (text.find_last_not_of('\\') + 1);
  // Backslashes pair up as escaped backslashes; only an odd one is left over to protect the
  // separator.
  return backslashes % 2 == 1;
}

// An empty text is found at every position and removes nothing, so the loops of Split and
// ReplaceEach would never advance.
void RequireText(std::string_view text) {
  if (text.empty()) throw ArgumentException("cannot search for an empty text");
}

}  // namespace

Array<std::string> StringUtil::Split(std::string_view text, std::string_view separator,
                                     SplitOptions options) {
  RequireText(separator);
  Array<std::string> pieces;
  if (text.empty()) return pieces;

  // Lives outside the loop because a protected separator joins several parts into one piece.
  std::string piece;
  while (true) {
    const std::size_t end = text.find(separator);
    const std::string_view part = text.substr(0, end);
    piece += part;
    if (end != NOT_FOUND) text.remove_prefix(end + separator.size());

    // With "," as separator, "a\,b,c" first gives the part "a\". The backslash goes, the comma
    // comes back, and the next round adds "b", so the pieces are "a,b" and "c".
    if (end != NOT_FOUND && options.escape && EndsWithOddBackslashes(part)) {
      piece.pop_back();
      piece += separator;
      continue;
    }

    // Escapes are resolved before trimming, so a tab written as \t at either end of a piece is
    // trimmed as well.
    if (options.escape) piece = Escape(piece);
    if (options.trim) piece = Trim(piece);
    // A skipped piece is already empty, so only a stored one has to be reset for the next round.
    if (!piece.empty() || !options.excludeZeroLength) pieces.push_back(std::exchange(piece, ""));
    // Tested after storing, so a text that ends in a separator yields a last empty piece unless
    // those are excluded.
    if (end == NOT_FOUND) return pieces;
  }
}

std::string StringUtil::Join(std::span<const std::string> pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string StringUtil::Escape(std::string_view text) {
  std::string resolved;
  for (std::size_t backslash; (backslash = text.find('\\')) != NOT_FOUND;) {
    resolved += text.substr(0, backslash);
    text.remove_prefix(backslash + 1);
    if (text.empty()) break;

    // An unknown escape vanishes together with its character, as does a lone backslash at the end.
    switch (engine::TakeCharacter(text)) {
      case 't': resolved += '\t'; break;
      case 'n': resolved += '\n'; break;
      case '\\': resolved += '\\'; break;
      default: break;
    }
  }
  return resolved.append(text);
}

std::string StringUtil::Trim(std::string_view text) {
  // The byte must be unsigned: as negative chars, the bytes of multi-byte characters would count
  // as blanks.
  const auto isBlank = [](unsigned char byte) { return byte <= ' '; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// An empty `oldText` is contained in every `newText`, so it too goes to ReplaceEach, which rejects
// it. That keeps the size below at 1 or more.
std::string StringUtil::Replace(std::string_view text, std::string_view oldText,
                                std::string_view newText) {
  // Searching again would never end.
  if (Contains(newText, oldText)) return ReplaceEach(text, oldText, newText);

  std::string result(text);
  for (std::size_t at = 0; (at = result.find(oldText, at)) != NOT_FOUND;) {
    result.replace(at, oldText.size(), newText);
    // A new match can begin up to one byte less than `oldText` before the replacement. Removing
    // "ab" from "aabb" leaves "ab" at 0, which a search from 1 would miss.
    at -= std::min(at, oldText.size() - 1);
  }
  return result;
}

std::string StringUtil::ReplaceEach(std::string_view text, std::string_view oldText,
                                    std::string_view newText) {
  RequireText(oldText);
  std::string result;
  for (std::size_t at; (at = text.find(oldText)) != NOT_FOUND;) {
    result.append(text.substr(0, at)).append(newText);
    text.remove_prefix(at + oldText.size());
  }
  return result.append(text);
}

std::string StringUtil::Replace(std::string_view text, std::string_view arguments) {
  std::string result(text);
  int number = 0;
  for (const std::string& argument : Split(arguments, "\t", SPLIT_VERBATIM)) {
    // The number rises even for an argument without a placeholder, and empty arguments are kept,
    // so positions stay aligned. A placeholder inside a translation can be filled by a later
    // argument.
    const std::string placeholder = fmt::format("<{}>", number++);
    if (!Contains(result, placeholder)) continue;
    result = ReplaceEach(result, placeholder, Language::TranslateText(argument, false));
  }
  return result;
}

std::string StringUtil::FormatString(std::string_view text, int length, char16_t padding,
                                     Align align) {
  const std::string character = JString::ValueOf(padding);
  // The padding may take several bytes, and it is added whole, so the result can pass the width.
  std::string fill;
  while (Count(fill) < length - Count(text)) fill += character;
  return align == Align::Left ? std::string(text) + fill : fill.append(text);
}

Array<std::string> StringUtil::LoadStringArray(InputStream& stream, bool zeroSkip) {
  return Split(JString::New(StreamUtil::Read(stream)), "\n",
               {.trim = false, .excludeZeroLength = zeroSkip});
}

std::optional<Array<std::string>> StringUtil::LoadStringArray(const JarInflater& jar,
                                                              std::string_view fileName,
                                                              bool zeroSkip) {
  std::optional<ByteArrayInputStream> stream = jar.GetInputStream(fileName);
  if (!stream) return std::nullopt;
  return LoadStringArray(*stream, zeroSkip);
}

std::string StringUtil::GetCode(ByteView bytes) {
  // Plain ASCII is well-formed UTF-8, so it ends here.
  if (engine::IsWellFormedUtf8(AsText(bytes))) return "UTF-8";
  JString::New(bytes, "Shift_JIS");  // fails for bytes that end in the middle of a character
  return "Shift_JIS";
}

std::string StringUtil::GetString(ByteView bytes) {
  return JString::New(bytes, GetCode(bytes));
}

}  // namespace orvo
