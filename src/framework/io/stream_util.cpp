/*
 * Turns numbers, strings, blocks and array lengths into big-endian bytes and back. The fixed-size
 * numbers funnel through WriteInteger and ReadInteger, and floating-point values travel as the
 * integer with the same bits. Reads of blocks go through ReadAtMost, which trusts no stored length
 * with memory before the data has arrived. Short data ends in EOFException and impossible lengths
 * in OverflowException. ByteListOutputStream is a separate sink that gathers written bytes in
 * memory.
 */
#include "framework/io/stream_util.h"

#include <bit>

#include "framework/base/text/string_util.h"

namespace orvo {
namespace {

constexpr int NONE = -1;

// The sentence names what went short; the caller that knows whose bytes these are names them.
[[noreturn]] void FailEarlyEnd(int64_t requested, int64_t read) {
  throw EOFException(
      fmt::format("it ends after {} of the {} bytes that were to be read", read, requested));
}

[[noreturn]] void FailNegativeLength(int64_t length) {
  throw OverflowException(fmt::format("it holds a length of {}, which nothing can have", length));
}

// Returns how much of the buffer the stream could fill.
int Fill(InputStream& is, std::span<uint8_t> buffer) {
  int filled = 0;
  // One Read may deliver less than was asked for, so the rest is requested again until the buffer
  // is full or a negative count reports the end.
  while (filled < Count(buffer)) {
    const int count = is.Read(buffer.subspan(filled));
    if (count < 0) break;
    filled += count;
  }
  return filled;
}

// Memory grows with the data really read, whatever length was claimed.
Bytes ReadAtMost(InputStream& is, int limit) {
  constexpr int CHUNK_SIZE = 16 * 1024;
  Bytes data;
  // A limit of 40000 is read as 16384, 16384 and 7232 bytes. If a huge length is claimed but only
  // 10 bytes follow, one chunk is allocated and then cut to 10. A limit of 0 or less gives an
  // empty result without touching the stream.
  while (data.Length() < limit) {
    const int start = data.Length();
    const int wanted = std::min(limit - start, CHUNK_SIZE);
    data.resize(start + wanted);
    const int count = Fill(is, std::span(data).subspan(start));
    data.resize(start + count);
    if (count < wanted) break;
  }
  return data;
}

int LengthSize(int lengthBytes) {
  // Widths other than 1, 2 and 8 count as 4, for writing and reading alike, so both sides agree on
  // the layout.
  return lengthBytes == 1 || lengthBytes == 2 || lengthBytes == 8 ? lengthBytes : 4;
}

}  // namespace

void StreamUtil::WriteInteger(OutputStream& os, int64_t value, int size) {
  uint8_t bytes[sizeof value];
  // Fills from the last byte backwards: 258 in two bytes becomes 1, 2. Higher bits that do not fit
  // are dropped, and size must be from 1 to 8.
  for (int i = size - 1; i >= 0; --i, value >>= 8) bytes[i] = static_cast<uint8_t>(value);
  os.Write(ByteView(bytes, size));
}

int64_t StreamUtil::ReadInteger(InputStream& is, int size) {
  uint8_t bytes[sizeof(int64_t)];
  const int count = Fill(is, std::span(bytes, size));
  if (count < size) FailEarlyEnd(size, count);

  // Only the first byte is taken as signed, which carries the sign into the wider value: the bytes
  // FF FE start as -1 and end as -2. The later bytes must stay unsigned, or their sign bits would
  // overwrite what came before.
  int64_t value = static_cast<int8_t>(bytes[0]);
  for (int i = 1; i < size; ++i) value = value << 8 | bytes[i];
  return value;
}

void StreamUtil::WriteByte(OutputStream& os, int value) {
  WriteInteger(os, value, 1);
}

void StreamUtil::WriteBoolean(OutputStream& os, bool value) {
  WriteByte(os, value);
}

void StreamUtil::WriteShort(OutputStream& os, int value) {
  WriteInteger(os, value, 2);
}

void StreamUtil::WriteInt(OutputStream& os, int value) {
  WriteInteger(os, value, 4);
}

void StreamUtil::WriteLong(OutputStream& os, int64_t value) {
  WriteInteger(os, value, 8);
}

void StreamUtil::WriteFloat(OutputStream& os, float value) {
  WriteInt(os, std::bit_cast<int>(value));
}

void StreamUtil::WriteDouble(OutputStream& os, double value) {
  WriteLong(os, std::bit_cast<int64_t>(value));
}

void StreamUtil::WriteBlock(OutputStream& os, ByteView data) {
  WriteInt(os, Count(data));
  os.Write(data);
}

void StreamUtil::WriteOptionalBlock(OutputStream& os, const std::optional<Bytes>& data) {
  data ? WriteBlock(os, *data) : WriteInt(os, NONE);
}

void StreamUtil::WriteString(OutputStream& os, std::string_view text) {
  WriteBlock(os, AsBytes(text));
}

void StreamUtil::WriteOptionalString(OutputStream& os, const std::optional<std::string>& text) {
  text ? WriteString(os, *text) : WriteInt(os, NONE);
}

int8_t StreamUtil::ReadByte(InputStream& is) {
  return ReadInteger(is, 1);
}

int16_t StreamUtil::ReadShort(InputStream& is) {
  return ReadInteger(is, 2);
}

int StreamUtil::ReadInt(InputStream& is) {
  return ReadInteger(is, 4);
}

int64_t StreamUtil::ReadLong(InputStream& is) {
  return ReadInteger(is, 8);
}

float StreamUtil::ReadFloat(InputStream& is) {
  return std::bit_cast<float>(ReadInt(is));
}

double StreamUtil::ReadDouble(InputStream& is) {
  return std::bit_cast<double>(ReadLong(is));
}

Bytes StreamUtil::Read(InputStream& is) {
  return ReadAtMost(is, std::numeric_limits<int>::max());
}

Bytes StreamUtil::Read(InputStream& is, int size) {
  // NONE is let through: ReadAtMost then returns nothing and the length check below passes, which
  // is how ReadBlock turns a stored none into empty bytes. From -2 downwards it throws.
  if (size < NONE) FailNegativeLength(size);

  Bytes data = ReadAtMost(is, size);
  if (data.Length() < size) FailEarlyEnd(size, data.Length());
  return data;
}

std::optional<Bytes> StreamUtil::ReadOptionalBlock(InputStream& is) {
  const int length = ReadInt(is);
  // Has to be tested before Read, which would return empty bytes for -1 and lose the difference
  // between none and empty.
  if (length == NONE) return std::nullopt;
  return Read(is, length);
}

std::string StreamUtil::ReadString(InputStream& is) {
  return StringUtil::GetString(ReadBlock(is));
}

std::optional<std::string> StreamUtil::ReadOptionalString(InputStream& is) {
  const std::optional<Bytes> block = ReadOptionalBlock(is);
  if (!block) return std::nullopt;
  return StringUtil::GetString(*block);
}

int StreamUtil::CheckCount(const InputStream& is, int64_t count, int itemSize) {
  // Dividing the bytes left avoids multiplying an unchecked count. With 10 bytes left and items of
  // 4, a count of 2 passes and 3 fails.
  if (count > Div(is.Available(), itemSize)) {
    // A stored count may be any number: what it asks for is said without overflowing.
    const int64_t wanted = count > std::numeric_limits<int64_t>::max() / itemSize
                               ? std::numeric_limits<int64_t>::max()
                               : count * itemSize;
    FailEarlyEnd(wanted, is.Available());
  }
  return static_cast<int>(count);
}

void StreamUtil::WriteLength(OutputStream& os, int length, int lengthBytes) {
  const int size = LengthSize(lengthBytes);
  // The largest signed value of that width: 127 for one byte, 32767 for two. The limit itself is
  // refused too, so one byte carries lengths up to 126. The -1 that marks a missing array passes
  // the check.
  const int64_t limit = std::numeric_limits<int64_t>::max() >> (64 - 8 * size);
  if (length >= limit) {
    throw ArgumentException(
        fmt::format("StreamUtil.WriteArray : out of range {} >= {}", length, limit));
  }
  WriteInteger(os, length, size);
}

std::optional<int> StreamUtil::ReadLength(InputStream& is, int lengthBytes) {
  // A stream that is already at its end reads as none; one that ends inside the length still
  // throws from ReadInteger.
  if (is.Available() < 1) return std::nullopt;

  const int64_t length = ReadInteger(is, LengthSize(lengthBytes));
  if (length == NONE) return std::nullopt;
  if (length < 0) FailNegativeLength(length);
  // An eight-byte length beyond int is capped, where a plain cast could wrap to a small or
  // negative count. ReadArray then goes on until the stream runs out and throws.
  return static_cast<int>(std::min<int64_t>(length, std::numeric_limits<int>::max()));
}

void ByteListOutputStream::Write(ByteView data) {
  for (const uint8_t byte : data) {
    // A new block starts at each multiple of 256, so the byte at position 300 lies in block 1 at
    // offset 44.
    if (count_ % BLOCK_SIZE == 0) list_.emplace_back(BLOCK_SIZE);
    list_.back()[count_++ % BLOCK_SIZE] = byte;
  }
}

Bytes ByteListOutputStream::ToByteArray(int index, int length) const {
  Bytes range(length);
  // Stops at the last written byte and leaves the rest of the range at 0: with 300 bytes written,
  // index 298 and length 4 give two stored bytes and two zeros.
  for (int i = 0; i < length && index + i < count_; ++i) {
    range[i] = list_[(index + i) / BLOCK_SIZE][(index + i) % BLOCK_SIZE];
  }
  return range;
}

}  // namespace orvo
