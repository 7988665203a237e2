#pragma once

#include "engine/core/array.h"

namespace orvo {

// A static Huffman code: the number of bits, the tree in pre-order, then the codes, lowest bit
// first. Other applications read and write it too, so even the tie-breaks are fixed.
struct Compressor {
  static engine::Bytes Compress(engine::ByteView data);
  // Fails for damaged data.
  static engine::Bytes Expand(engine::ByteView data);
};

}  // namespace orvo
