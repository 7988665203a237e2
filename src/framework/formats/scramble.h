#pragma once

#include "engine/core/array.h"

namespace orvo {

// Scrambling keeps the casual eye out of files; it protects nothing.
using KeyWords = engine::FixedArray<uint32_t, 11>;

// The defaults of the settings of the same names. Packaged archives are scrambled with the first.
constexpr KeyWords DEFAULT_RECORD_KEY{0x5c1e93a7, 0xe2487b0d, 0x39f6c451, 0x8ab32de9,
                                      0x17d05f6c, 0xc46a81b3, 0x70e93e25, 0xad52c798,
                                      0x4b8f164e, 0xf127dad2, 0x669c4387};
constexpr KeyWords DEFAULT_TRANSFER_KEY{0x93d7412b, 0x2e6cb8f5, 0xd8095ea1, 0x41f3a76e,
                                        0xb57e2c90, 0x0cc4e95d, 0x7a31d5c8, 0xe69b0734,
                                        0x58aa62ef, 0x1d45fb83, 0xcf803916};

// Each word gives four bytes, lowest first.
engine::Bytes KeyBytes(const KeyWords& words);

// XORs the data with the repeating key. Doing it twice gives the data back.
void Scramble(std::span<uint8_t> data, engine::ByteView key);

}  // namespace orvo
