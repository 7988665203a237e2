#pragma once

#include "framework/base/serializable.h"
#include "framework/base/streams.h"

namespace orvo {

// The encoding of saves and requests: big-endian numbers, and blocks of an int length (-1 for
// none) and its bytes. A stream that ends early throws EOFException.
struct StreamUtil {
  static void WriteByte(OutputStream& os, int value);
  static void WriteBoolean(OutputStream& os, bool value);
  static void WriteShort(OutputStream& os, int value);
  static void WriteInt(OutputStream& os, int value);
  static void WriteLong(OutputStream& os, int64_t value);
  static void WriteFloat(OutputStream& os, float value);
  static void WriteDouble(OutputStream& os, double value);
  // The bytes alone, without a length.
  static void Write(OutputStream& os, ByteView data) { os.Write(data); }
  static void WriteBlock(OutputStream& os, ByteView data);
  static void WriteOptionalBlock(OutputStream& os, const std::optional<Bytes>& data);
  static void WriteString(OutputStream& os, std::string_view text);
  static void WriteOptionalString(OutputStream& os, const std::optional<std::string>& text);

  static int8_t ReadByte(InputStream& is);
  static uint8_t ReadUnsignedByte(InputStream& is) { return ReadByte(is); }
  // Only 1 is true.
  static bool ReadBoolean(InputStream& is) { return ReadByte(is) == 1; }
  static int16_t ReadShort(InputStream& is);
  static uint16_t ReadUnsignedShort(InputStream& is) { return ReadShort(is); }
  static int ReadInt(InputStream& is);
  static uint32_t ReadUnsignedInt(InputStream& is) { return ReadInt(is); }
  static int64_t ReadLong(InputStream& is);
  static uint64_t ReadUnsignedLong(InputStream& is) { return ReadLong(is); }
  static float ReadFloat(InputStream& is);
  static double ReadDouble(InputStream& is);
  // Everything that is left.
  static Bytes Read(InputStream& is);
  // Exactly `size` bytes; -1 reads nothing.
  static Bytes Read(InputStream& is, int size);
  static Bytes Read(InputStream& is, bool) = delete;
  // The plain forms read a stored none as empty.
  static Bytes ReadBlock(InputStream& is) { return Read(is, ReadInt(is)); }
  static std::optional<Bytes> ReadOptionalBlock(InputStream& is);
  static std::string ReadString(InputStream& is);
  static std::optional<std::string> ReadOptionalString(InputStream& is);

  // Call before allocating for a stored count: fails unless the bytes left can hold that many
  // items of at least `itemSize` bytes. Returns the count; a negative one passes.
  static int CheckCount(const InputStream& is, int64_t count, int itemSize = 1);

  // Arrays behind a length of 1, 2, 4 or 8 bytes. Elements are numbers, strings, arrays of them,
  // or Shared<> serialisable objects, which may be null.
  template <class T>
  static void WriteArray(OutputStream& os, const Array<T>& array, int lengthBytes = 4) {
    WriteLength(os, array.Length(), lengthBytes);
    for (const auto& element : array) WriteElement<T>(os, element, lengthBytes);
  }
  template <class T>
  static void WriteArray(OutputStream& os, const std::optional<Array<T>>& array,
                         int lengthBytes = 4) {
    array ? WriteArray(os, *array, lengthBytes) : WriteLength(os, -1, lengthBytes);
  }

  // None for a stored none, and at the end of the stream.
  template <class T>
  static std::optional<Array<T>> ReadArray(InputStream& is, int lengthBytes = 4) {
    const std::optional<int> length = ReadLength(is, lengthBytes);
    if (!length) return std::nullopt;

    Array<T> array;
    for (int i = 0; i < *length; ++i) array.push_back(ReadElement<T>(is, lengthBytes));
    return array;
  }
  // Keeps the destination's length: surplus elements are dropped, missing ones stay as they are.
  template <class T>
  static void ReadArray(InputStream& is, Array<T>& destination, int lengthBytes = 4) {
    const Array<T> stored = ReadArray<T>(is, lengthBytes).value_or(Array<T>());
    std::copy_n(stored.begin(), std::min(stored.size(), destination.size()), destination.begin());
  }

 private:
  static void WriteLength(OutputStream& os, int length, int lengthBytes);
  static std::optional<int> ReadLength(InputStream& is, int lengthBytes);
  static void WriteInteger(OutputStream& os, int64_t value, int size);
  static int64_t ReadInteger(InputStream& is, int size);

  template <class T>
  static void WriteElement(OutputStream& os, const T& element, int lengthBytes) {
    if constexpr (std::is_integral_v<T>) {
      WriteInteger(os, element, sizeof(T));
    } else if constexpr (std::is_same_v<T, float>) {
      WriteFloat(os, element);
    } else if constexpr (std::is_same_v<T, double>) {
      WriteDouble(os, element);
    } else if constexpr (std::is_same_v<T, std::string>) {
      WriteString(os, element);
    } else if constexpr (requires { element->Serialize(os); }) {
      WriteBoolean(os, element != nullptr);
      if (element) element->Serialize(os);
    } else {
      WriteArray(os, element, lengthBytes);
    }
  }

  template <class T>
  static T ReadElement(InputStream& is, int lengthBytes) {
    if constexpr (std::is_same_v<T, bool>) {
      return ReadBoolean(is);
    } else if constexpr (std::is_integral_v<T>) {
      return static_cast<T>(ReadInteger(is, sizeof(T)));
    } else if constexpr (std::is_same_v<T, float>) {
      return ReadFloat(is);
    } else if constexpr (std::is_same_v<T, double>) {
      return ReadDouble(is);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return ReadString(is);
    } else if constexpr (requires(T element) { element->Deserialize(is); }) {
      if (!ReadBoolean(is)) return nullptr;
      T element = MakeShared<typename T::element_type>();
      element->Deserialize(is);
      return element;
    } else {
      CheckCount(is, 1, lengthBytes);
      return ReadArray<typename T::value_type>(is, lengthBytes).value_or(T());
    }
  }
};

// Collects bytes in blocks that never move, and hands out ranges of them.
class ByteListOutputStream final : public OutputStream {
 public:
  using OutputStream::Write;
  void Write(ByteView data) override;

  int Size() const { return count_; }
  // Positions beyond what was written read as 0.
  Bytes ToByteArray(int index, int length) const;

 private:
  static constexpr int BLOCK_SIZE = 256;

  Array<Bytes> list_;
  int count_ = 0;
};

}  // namespace orvo
