/*
 * Scrambles bytes, seals them with a checksum and turns them into text, and chains these steps for
 * a transfer. Sending compresses, seals, scrambles and then encodes as Base64; receiving undoes
 * the steps in reverse order, so a change to one side needs its mirror in the other. The checksum
 * covers the compressed bytes, so a block that fails it never reaches Compressor::Expand.
 */
#include "framework/io/codecs.h"

#include "engine/system/encodings.h"
#include "framework/base/settings.h"
#include "framework/formats/compressor.h"
#include "framework/formats/scramble.h"
#include "framework/io/bit_util.h"

namespace orvo {
namespace {

constexpr uint32_t CRC_POLYNOMIAL = 0xEDB88320;
constexpr uint32_t ALL_BITS = 0xFFFFFFFF;

// The polynomial goes in on a 0 bit, not on a 1 as in the usual table; stored records rely on it.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t byte = 0; byte < table.size(); ++byte) {
    uint32_t entry = byte;
    // A byte of 0xFF meets a 1 bit at each of the eight steps, so its entry is just shifted down
    // to 0.
    for (int bit = 0; bit < 8; ++bit) entry = entry >> 1 ^ (entry & 1 ? 0 : CRC_POLYNOMIAL);
    table[byte] = entry;
  }
  return table;
}

constexpr std::array CRC_TABLE = MakeCrcTable();

// Serves the calls that name no key. Transfers pass TransferKey() instead, so setting this does
// not affect them.
Bytes encryptionKey{0};

Bytes TransferKey() {
  return KeyBytes(Settings::Current().transferKey);
}

}  // namespace

void Encrypter::SetEncryptionKey(Bytes key) {
  encryptionKey = std::move(key);
}

void Encrypter::Encode(std::span<uint8_t> data) {
  Scramble(data, encryptionKey);
}

void Encrypter::Encode(std::span<uint8_t> data, ByteView key) {
  Scramble(data, key);
}

int64_t CRC64::Update(int64_t crc, ByteView data) {
  for (const uint8_t byte : data) crc = crc >> 8 ^ CRC_TABLE[(byte ^ crc) & 0xFF];
  return crc;
}

// Update neither starts nor finishes a sum: data fed to it in pieces needs ALL_BITS going in and
// the same XOR at the end. No bytes at all give 0.
int64_t CRC64::GetValue(ByteView data) {
  return Update(ALL_BITS, data) ^ ALL_BITS;
}

Bytes CRC64::Seal(ByteView payload) {
  Bytes sealed = EncodeUtil::ToByteAry(GetValue(payload));
  sealed.insert(sealed.end(), payload.begin(), payload.end());
  return sealed;
}

std::optional<Bytes> CRC64::Unseal(ByteView sealed) {
  if (Count(sealed) < STORED_SIZE) return std::nullopt;

  const ByteView payload = sealed.subspan(STORED_SIZE);
  // ByteAryTo reads just the first eight bytes, the big-endian sum that Seal put there.
  if (EncodeUtil::ByteAryTo<int64_t>(sealed) != GetValue(payload)) return std::nullopt;
  return ToBytes(payload);
}

std::string MD5::GetValue(ByteView data) {
  const Bytes digest = engine::Md5Digest(data);
  // The format applies to each byte, and its two digits keep a leading zero: 10 becomes "0a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Base64::Encode(ByteView data) {
  return engine::ToBase64(data);
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
  return engine::FromBase64(text);
}

std::string IntentUtil::PackSendData(ByteView sendData) {
  return EncodeSendData(AddCrcTo(Compressor::Compress(sendData)));
}

Bytes IntentUtil::UnpackReceivedData(std::string_view receivedData) {
  return Compressor::Expand(RemoveCrcFrom(DecodeReceivedData(receivedData)));
}

std::string IntentUtil::EncodeSendData(Bytes sendData) {
  Encrypter::Encode(sendData, TransferKey());
  return Base64::Encode(sendData);
}

Bytes IntentUtil::DecodeReceivedData(std::string_view receivedData) {
  std::optional<Bytes> block = Base64::Decode(receivedData);
  if (!block) throw FormatException("the transfer text is not Base64");
  Encrypter::Decode(*block, TransferKey());
  return std::move(*block);
}

Bytes IntentUtil::RemoveCrcFrom(ByteView receivedData) {
  std::optional<Bytes> payload = CRC64::Unseal(receivedData);
  // A block shorter than the stored sum and a sum that does not match both end here.
  if (!payload) throw Exception();
  return std::move(*payload);
}

}  // namespace orvo
