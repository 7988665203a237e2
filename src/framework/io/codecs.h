#pragma once

#include "framework/base/prelude.h"

namespace orvo {

// Scrambles in place. Until a key is set, nothing changes.
struct Encrypter {
  // The game's is KeyBytes(Settings::Current().recordKey).
  static void SetEncryptionKey(Bytes key);

  static void Encode(std::span<uint8_t> data);
  static void Decode(std::span<uint8_t> data) { Encode(data); }
  static void Encode(std::span<uint8_t> data, ByteView key);
  static void Decode(std::span<uint8_t> data, ByteView key) { Encode(data, key); }
};

// Despite the name, the CRC-32 of the complemented bytes; the upper half is always 0.
struct CRC64 {
  static constexpr int STORED_SIZE = 8;

  static int64_t GetValue(ByteView data);
  static int64_t Update(int64_t crc, ByteView data);

  // The checksum, then the payload.
  static Bytes Seal(ByteView payload);
  // None when the checksum is missing or wrong.
  static std::optional<Bytes> Unseal(ByteView sealed);
};

struct MD5 {
  // 32 lower-case hexadecimal digits.
  static std::string GetValue(ByteView data);
};

struct Base64 {
  static std::string Encode(ByteView data);
  // None for a text that is not Base64.
  static std::optional<Bytes> Decode(std::string_view text);
};

// A payload as one line of text for a sibling application: compressed, sealed and scrambled.
struct IntentUtil {
  static std::string PackSendData(ByteView sendData);
  static Bytes UnpackReceivedData(std::string_view receivedData);

  static Bytes AddCrcTo(ByteView sendData) { return CRC64::Seal(sendData); }
  static std::string EncodeSendData(Bytes sendData);
  static Bytes DecodeReceivedData(std::string_view receivedData);
  static Bytes RemoveCrcFrom(ByteView receivedData);
};

}  // namespace orvo
