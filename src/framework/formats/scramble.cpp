/*
 * Spreads key words into bytes and XORs a buffer in place, restarting the key after each run of
 * its length.
 */
#include "framework/formats/scramble.h"

namespace orvo {

engine::Bytes KeyBytes(const KeyWords& words) {
  engine::Bytes key;
  for (const uint32_t word : words) {
    for (int shift = 0; shift < 32; shift += 8) key.push_back(static_cast<uint8_t>(word >> shift));
  }
  return key;
}

void Scramble(std::span<uint8_t> data, engine::ByteView key) {
  // With an empty key each run would be zero bytes long and the loop would never end.
  if (key.empty()) engine::ThrowDivideByZero();

  uint8_t* byte = data.data();
  const uint8_t* keyBytes = key.data();
  for (std::size_t left = data.size(); left > 0;) {
    const std::size_t run = std::min(left, key.size());
    for (std::size_t i = 0; i < run; ++i) byte[i] ^= keyBytes[i];
    byte += run;
    left -= run;
  }
}

}  // namespace orvo
