#pragma once

#include "framework/base/prelude.h"

namespace orvo {

class InputStream {
 public:
  virtual ~InputStream() = default;

  // The next byte, or -1 at the end.
  int Read();
  // Reads up to the buffer's size and returns the count; -1 at the end or for an empty buffer.
  virtual int Read(std::span<uint8_t> buffer) = 0;
  int Read(Bytes& buffer, int offset, int length);

  virtual int Available() const = 0;
  // Returns the number of bytes really passed.
  int64_t Skip(int64_t count);
  // Back to the first byte.
  virtual void Reset() = 0;
};

class OutputStream {
 public:
  virtual ~OutputStream() = default;

  // The low eight bits.
  void Write(int byte);
  virtual void Write(ByteView data) = 0;
  void Write(ByteView data, int offset, int length);
};

class ByteArrayInputStream final : public InputStream {
 public:
  // Reads the caller's bytes in place; a temporary array is taken over.
  explicit ByteArrayInputStream(ByteView data) : data_(data) {}
  explicit ByteArrayInputStream(Bytes&& data) : owned_(std::move(data)), data_(owned_) {}
  ByteArrayInputStream(ByteArrayInputStream&&) = default;
  ByteArrayInputStream& operator=(ByteArrayInputStream&&) = default;

  using InputStream::Read;
  int Read(std::span<uint8_t> buffer) override;
  int Available() const override { return Count(data_) - position_; }
  void Reset() override { position_ = 0; }

  int Position() const { return position_; }
  void SetPosition(int position);

 private:
  Bytes owned_;
  ByteView data_;
  int position_ = 0;
};

class ByteArrayOutputStream final : public OutputStream {
 public:
  using OutputStream::Write;
  void Write(ByteView data) override { bytes_.insert(bytes_.end(), data.begin(), data.end()); }

  int Size() const { return bytes_.Length(); }
  Bytes ToByteArray() const { return bytes_; }
  std::string ToString() const;
  void Reset() { bytes_.clear(); }

 private:
  Bytes bytes_;
};

// Reads big-endian numbers from another stream; EOFException at its end.
class DataInputStream final : public InputStream {
 public:
  explicit DataInputStream(InputStream& stream) : stream_(stream) {}

  using InputStream::Read;
  int Read(std::span<uint8_t> buffer) override { return stream_.Read(buffer); }
  int Available() const override { return stream_.Available(); }
  void Reset() override { stream_.Reset(); }

  int8_t ReadByte();
  int16_t ReadShort();

 private:
  InputStream& stream_;
};

}  // namespace orvo
