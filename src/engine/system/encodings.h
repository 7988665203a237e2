#pragma once

#include <optional>
#include <string>

#include "engine/core/array.h"

namespace engine {

// Conversions by the system's names of encodings; an unknown name throws ArgumentException.
// What cannot be decoded becomes U+FFFD, and what cannot be encoded "?".
std::string DecodeText(ByteView bytes, const std::string& encoding);
Bytes EncodeText(std::string_view text, const std::string& encoding);

Bytes Md5Digest(ByteView data);
std::string ToBase64(ByteView data);
// White space is ignored. None for anything else that is not padded standard Base64.
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace engine
