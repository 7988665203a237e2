/*
 * Converts text between UTF-8 and other encodings through iconv, and leaves MD5 and Base64 to
 * OpenSSL. Decoding and encoding share one loop, which differs only in the converter it opens and
 * in how it steps over input that iconv refuses.
 */
#include "engine/system/encodings.h"

#include <iconv.h>
#include <openssl/evp.h>

#include <cctype>
#include <cerrno>

#include "engine/core/scope_exit.h"
#include "engine/core/utf.h"

namespace engine {
namespace {

enum class Direction { Decode, Encode };

std::string Convert(std::string_view input, const std::string& encoding, Direction direction) {
  const bool decoding = direction == Direction::Decode;
  const iconv_t converter =
      decoding ? iconv_open("UTF-8", encoding.c_str()) : iconv_open(encoding.c_str(), "UTF-8");
  if (reinterpret_cast<intptr_t>(converter) == -1) {
    throw ArgumentException("unknown encoding: " + encoding);
  }
  ScopeExit close([&] { iconv_close(converter); });

  std::string output;
  while (!input.empty()) {
    char buffer[256];
    char* source = const_cast<char*>(input.data());
    char* target = buffer;
    std::size_t sourceLeft = input.size(), targetLeft = sizeof buffer;
    const std::size_t result = iconv(converter, &source, &sourceLeft, &target, &targetLeft);
    // E2BIG only means that the buffer is full: the next turn goes on from where iconv stopped.
    // Any other error leaves the refused input at the front, and without skipping some of it the
    // loop would never end.
    const bool stuck = result == static_cast<std::size_t>(-1) && errno != E2BIG;
    output.append(buffer, target);
    input = {source, sourceLeft};

    if (stuck && decoding) {
      input.remove_prefix(1);
      AppendUtf8(output, REPLACEMENT_CHARACTER);
    } else if (stuck) {
      // The input is UTF-8 here, so a whole character goes, not a byte, and gives a single "?".
      TakeCharacter(input);
      output += '?';
    }
  }
  return output;
}

}  // namespace

std::string DecodeText(ByteView bytes, const std::string& encoding) {
  return Convert(AsText(bytes), encoding, Direction::Decode);
}

Bytes EncodeText(std::string_view text, const std::string& encoding) {
  return ToBytes(Convert(text, encoding, Direction::Encode));
}

Bytes Md5Digest(ByteView data) {
  Bytes digest(16);
  if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw NotSupportedException("MD5 is not available");
  }
  return digest;
}

std::string ToBase64(ByteView data) {
  // Four characters for every three bytes begun, and one for the closing zero, which
  // EVP_EncodeBlock writes but does not count: 4 bytes reserve 9 and keep 8.
  Bytes text((data.size() + 2) / 3 * 4 + 1);
  text.resize(EVP_EncodeBlock(text.data(), data.data(), Count(data)));
  return std::string(AsText(text));
}

std::optional<Bytes> FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char digit) { return std::isspace(digit); });

  // Counts from the first "=" to the end, or 0 without one. "QQ==" gives 2; "AB=C" gives 2 as
  // well, but is refused because it does not end in "=".
  const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
  if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=')) {
    return std::nullopt;
  }

  Bytes data(digits.size() / 4 * 3);
  const int length = EVP_DecodeBlock(data.data(), AsBytes(digits).data(), Count(digits));
  // OpenSSL decodes padding as zero bytes and counts them: "QQ==" gives 3, of which 2 are cut off
  // below.
  if (length != data.Length()) return std::nullopt;
  data.resize(length - padding);
  return data;
}

}  // namespace engine
