#pragma once

#include "engine/core/array.h"

namespace orvo {

// Collects big-endian numbers. It serves the file formats that the content compiler writes;
// the game's own saves go through StreamUtil.
class ByteWriter {
 public:
  void Byte(int value) { bytes_.push_back(static_cast<uint8_t>(value)); }
  void Short(int value) {
    Byte(value >> 8);
    Byte(value);
  }
  void Int(int value) {
    Short(value >> 16);
    Short(value);
  }
  void Raw(engine::ByteView data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
  // An int length, then the bytes.
  void Block(engine::ByteView data) {
    Int(engine::Count(data));
    Raw(data);
  }

  const engine::Bytes& Written() const { return bytes_; }

 private:
  engine::Bytes bytes_;
};

}  // namespace orvo
