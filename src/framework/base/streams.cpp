/*
 * Implements the shared stream calls on top of the virtual span versions of Read and Write, so a
 * concrete stream supplies only those. Ranges are checked by Slice before they reach a stream.
 */
#include "framework/base/streams.h"

#include "framework/base/text/string_ex.h"
#include "framework/io/stream_util.h"

namespace orvo {
namespace {

template <class Byte>
std::span<Byte> Slice(std::span<Byte> bytes, int offset, int length) {
  // Subtracting cannot overflow here, while offset + length could.
  if (offset < 0 || length < 0 || offset > Count(bytes) - length) {
    throw ArgumentException("the range does not fit the buffer");
  }
  return bytes.subspan(offset, length);
}

}  // namespace

int InputStream::Read() {
  uint8_t byte = 0;
  // A byte of 0xFF comes back as 255, which keeps it apart from -1.
  return Read({&byte, 1}) < 0 ? -1 : byte;
}

int InputStream::Read(Bytes& buffer, int offset, int length) {
  return Read(Slice<uint8_t>(buffer, offset, length));
}

int64_t InputStream::Skip(int64_t count) {
  // A count of zero or less reads nothing.
  int64_t passed = 0;
  while (passed < count && Read() >= 0) ++passed;
  return passed;
}

void OutputStream::Write(int byte) {
  const auto low = static_cast<uint8_t>(byte);
  Write({&low, 1});
}

void OutputStream::Write(ByteView data, int offset, int length) {
  Write(Slice(data, offset, length));
}

int ByteArrayInputStream::Read(std::span<uint8_t> buffer) {
  const int count = std::min(Count(buffer), Available());
  if (count == 0) return -1;

  std::copy_n(data_.data() + position_, count, buffer.data());
  position_ += count;
  return count;
}

void ByteArrayInputStream::SetPosition(int position) {
  // The size itself is a valid position: the end, where Read gives -1.
  engine::CheckIndex(position, data_.size() + 1);
  position_ = position;
}

std::string ByteArrayOutputStream::ToString() const {
  return JString::New(bytes_);
}

int8_t DataInputStream::ReadByte() {
  return StreamUtil::ReadByte(stream_);
}

int16_t DataInputStream::ReadShort() {
  return StreamUtil::ReadShort(stream_);
}

}  // namespace orvo
