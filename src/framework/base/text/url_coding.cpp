/*
 * Converts text to and from percent escapes in a chosen encoding. Encode and Decode share
 * TakeEncoded, which moves through the text one character at a time, while EscapeData works on the
 * UTF-8 bytes directly.
 */
#include "framework/base/text/url_coding.h"

#include <cctype>

#include "engine/core/utf.h"
#include "engine/system/encodings.h"
#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"

namespace orvo {
namespace {

// Takes the first character off the text and gives its bytes in the encoding.
Bytes TakeEncoded(std::string_view& text, std::string_view encoding) {
  std::string character;
  engine::AppendUtf8(character, engine::TakeCharacter(text));
  if (encoding == "UTF-8") return ToBytes(character);
  return engine::EncodeText(character, std::string(encoding));
}

std::string Escapes(ByteView bytes) {
  // The join puts "%" only between bytes, so the format supplies the first: E3 81 becomes
  // "%E3%81".
  return fmt::format("%{:02X}", fmt::join(bytes, "%"));
}

}  // namespace

std::string URLEncoder::Encode(std::string_view text, std::string_view encoding) {
  std::string encoded;
  while (!text.empty()) {
    // Read before TakeEncoded moves the text on. One byte is enough, as no multi-byte character
    // starts with an ASCII byte.
    const char first = text.front();
    const Bytes bytes = TakeEncoded(text, encoding);
    if (first == ' ') {
      encoded += '+';
    } else if (Contains("*-._", {&first, 1})) {
      encoded += first;
    } else {
      encoded += Escapes(bytes);
    }
  }
  return encoded;
}

std::string URLEncoder::EscapeData(std::string_view text) {
  std::string encoded;
  for (const uint8_t byte : AsBytes(text)) {
    // The range test comes first, so the locale has no say over bytes from 0x80 up.
    const bool plain = (byte < 0x80 && std::isalnum(byte)) || Contains("-._", AsText({&byte, 1}));
    encoded += plain ? std::string(1, byte) : Escapes({&byte, 1});
  }
  return encoded;
}

std::string URLDecoder::Decode(std::string_view text, std::string_view encoding) {
  // Done before escapes are resolved, so that "%2B" still yields a plus.
  const std::string spaced = StringUtil::ReplaceEach(text, "+", " ");
  Bytes bytes;
  for (std::string_view rest = spaced; !rest.empty();) {
    if (rest.front() != '%') {
      // Unescaped characters are brought into the same encoding as the escaped bytes, so that all
      // of them can be decoded together at the end.
      const Bytes character = TakeEncoded(rest, encoding);
      bytes.insert(bytes.end(), character.begin(), character.end());
      continue;
    }

    if (rest.size() < 3) throw ArgumentException("the text ends inside an escape");
    bytes.push_back(JInteger::ParseInt(StringUtil::Trim(rest.substr(1, 2)), 16));
    rest.remove_prefix(3);
  }
  return JString::New(bytes, encoding);
}

}  // namespace orvo
