/*
 * Stores arrays in byte streams and reads them back. An array in a stream is a presence byte, a
 * count and the items, and a row inside an array has the same form, so WriteItem and ReadItem call
 * themselves through the array functions. The two sides must keep the same order and widths, or
 * everything after the first difference is misread. The conversions to and from a byte array at
 * the end use the count and the items without the presence byte.
 */
#include "framework/base/streams.h"
#include "framework/io/stream_util.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Presence is the byte 0, not 1. ReadPresence takes every other value as absent.
constexpr int PRESENT = 0;
constexpr int ABSENT = 1;

void WriteItem(OutputStream& os, bool item) {
  StreamUtil::WriteBoolean(os, item);
}
void WriteItem(OutputStream& os, int8_t item) {
  StreamUtil::WriteByte(os, item);
}
void WriteItem(OutputStream& os, int16_t item) {
  StreamUtil::WriteShort(os, item);
}
void WriteItem(OutputStream& os, int item) {
  StreamUtil::WriteInt(os, item);
}
void WriteItem(OutputStream& os, int64_t item) {
  StreamUtil::WriteLong(os, item);
}
template <class T>
void WriteItem(OutputStream& os, const Lib::Nullable<T>& row) {
  Lib::WriteNullable(os, row);
}
// Declared before its body because rows and WriteCounted use each other: an array of arrays writes
// its rows through this overload.
template <class T>
void WriteItem(OutputStream& os, const Array<T>& row);

template <class List>
void WriteCounted(OutputStream& os, const List& items) {
  StreamUtil::WriteInt(os, Count(items));
  for (const auto& item : items) WriteItem(os, item);
}

// The row {7, 9} becomes the byte 0, the count 2, then 7 and 9.
template <class List>
void WritePresent(OutputStream& os, const List& items) {
  StreamUtil::WriteByte(os, PRESENT);
  WriteCounted(os, items);
}

template <class T>
void WriteItem(OutputStream& os, const Array<T>& row) {
  WritePresent(os, row);
}

// The type picks the reader, so each width must match the WriteItem overload for that type.
template <class T>
T ReadItem(InputStream& in) {
  if constexpr (std::is_same_v<T, bool>) {
    return StreamUtil::ReadBoolean(in);
  } else if constexpr (std::is_same_v<T, int8_t>) {
    return StreamUtil::ReadByte(in);
  } else if constexpr (std::is_same_v<T, int16_t>) {
    return StreamUtil::ReadShort(in);
  } else if constexpr (std::is_same_v<T, int>) {
    return StreamUtil::ReadInt(in);
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return StreamUtil::ReadLong(in);
  } else if constexpr (std::ranges::range<T>) {
    // A plain Array cannot express a missing row, so an absent one comes back empty.
    return Lib::ReadNullable<typename T::value_type>(in).value_or(T());
  } else {
    // T is a Lib::Nullable here and keeps the difference between missing and empty. The first
    // value_type is the array inside it, the second is the array's item.
    return Lib::ReadNullable<typename T::value_type::value_type>(in);
  }
}

// A damaged count must fail before it is allocated. A row takes one byte at least.
template <class T>
Array<T> ReadItems(InputStream& in, int count) {
  // An absent row is nothing but its presence byte, which is why rows are counted as one byte and
  // integers at full width.
  Array<T> items(StreamUtil::CheckCount(in, count, std::is_integral_v<T> ? sizeof(T) : 1));
  for (auto&& item : items) item = ReadItem<T>(in);
  return items;
}

bool ReadPresence(InputStream& in) {
  return StreamUtil::ReadByte(in) == PRESENT;
}

template <class List>
Bytes ToCountedBytes(const List& items) {
  ByteArrayOutputStream os;
  WriteCounted(os, items);
  return os.ToByteArray();
}

// Size -1 takes as many items as were stored. Otherwise the result has exactly `size` items: from
// 5 stored items a size of 3 reads the first three, and from 2 stored items the third keeps its
// initial value. Surplus items can stay unread because the stream ends with this call.
template <class T>
Array<T> FromCountedBytes(ByteView src, int size) {
  ByteArrayInputStream in(src);
  const int count = StreamUtil::ReadInt(in);
  if (size == -1) return ReadItems<T>(in, count);

  Array<T> items(size);
  for (int i = 0; i < std::min(count, size); i++) items[i] = ReadItem<T>(in);
  return items;
}

}  // namespace

template <class T>
void Lib::WriteNullable(OutputStream& os, const Nullable<T>& ary) {
  ary ? WritePresent(os, *ary) : WriteNullArray(os);
}

template <class T>
Lib::Nullable<T> Lib::ReadNullable(InputStream& in) {
  // No count follows an absent mark, so nothing more may be read here.
  if (!ReadPresence(in)) return std::nullopt;
  return ReadItems<T>(in, StreamUtil::ReadInt(in));
}

// The template bodies are in a source file, so other files can link just the item types
// instantiated below. A new item type needs its own line. An Array or Nullable as T stands for an
// array of rows.
#define STORED_ITEM(T)                                                 \
  template void Lib::WriteNullable(OutputStream&, const Nullable<T>&); \
  template Lib::Nullable<T> Lib::ReadNullable<T>(InputStream&)

STORED_ITEM(int8_t);
STORED_ITEM(int16_t);
STORED_ITEM(int);
STORED_ITEM(int64_t);
STORED_ITEM(Array<int8_t>);
STORED_ITEM(Array<int>);
STORED_ITEM(Array<int64_t>);
STORED_ITEM(Lib::Nullable<int8_t>);
STORED_ITEM(Lib::Nullable<int>);
STORED_ITEM(Lib::Nullable<int64_t>);

void Lib::WriteNullArray(OutputStream& os) {
  StreamUtil::WriteByte(os, ABSENT);
}

// An empty span is written as present with count 0. A missing array has to be written with
// WriteNullArray instead.
void Lib::WriteIntArray(OutputStream& os, std::span<const int> ary) {
  WritePresent(os, ary);
}

void Lib::WriteShortArray(OutputStream& os, std::span<const int16_t> ary) {
  WritePresent(os, ary);
}

void Lib::WriteByteArray(OutputStream& os, std::span<const int8_t> ary) {
  WritePresent(os, ary);
}

void Lib::WriteLongArray(OutputStream& os, std::span<const int64_t> ary) {
  WritePresent(os, ary);
}

// Every row carries its own presence byte and count, so rows may differ in length.
void Lib::WriteIntDoubleArray(OutputStream& os, const Array<Array<int>>& ary) {
  WritePresent(os, ary);
}

void Lib::WriteLongDoubleArray(OutputStream& os, const Array<Array<int64_t>>& ary) {
  WritePresent(os, ary);
}

void Lib::WriteByteDoubleArray(OutputStream& os, const Array<Array<int8_t>>& ary) {
  WritePresent(os, ary);
}

Array<int> Lib::ReadIntList(InputStream& in) {
  if (!ReadPresence(in)) return {};
  // A negative count is read as an empty list here, while ReadIntArray hands it to CheckCount as
  // it is.
  return ReadItems<int>(in, std::max(StreamUtil::ReadInt(in), 0));
}

Array<int> Lib::ReadIntArray(InputStream& in) {
  return ReadItem<Array<int>>(in);
}

// Surplus items are read too, so that the next field starts in the right place.
Array<int> Lib::ReadIntArrayLength(InputStream& in, std::span<const int> def) {
  // An absent array gives an empty result, not the defaults.
  if (!ReadPresence(in)) return {};
  const Array<int> stored = ReadItems<int>(in, std::max(StreamUtil::ReadInt(in), 0));

  // The result always has the length of `def`, and stored items replace its beginning. With
  // defaults {1, 2, 3}, a stored {9} gives {9, 2, 3} and a stored {9, 8, 7, 6} gives {9, 8, 7}.
  Array<int> result = GetCopyIntArray(def);
  std::copy_n(stored.begin(), std::min(stored.size(), result.size()), result.begin());
  return result;
}

Array<int16_t> Lib::ReadShortArray(InputStream& in) {
  return ReadItem<Array<int16_t>>(in);
}

Array<int8_t> Lib::ReadByteArray(InputStream& in) {
  return ReadItem<Array<int8_t>>(in);
}

Array<int64_t> Lib::ReadLongArray(InputStream& in) {
  return ReadItem<Array<int64_t>>(in);
}

Array<Array<int>> Lib::ReadIntDoubleArray(InputStream& in) {
  return ReadItem<Array<Array<int>>>(in);
}

Array<Array<int64_t>> Lib::ReadLongDoubleArray(InputStream& in) {
  return ReadItem<Array<Array<int64_t>>>(in);
}

Array<Array<int8_t>> Lib::ReadByteDoubleArray(InputStream& in) {
  return ReadItem<Array<Array<int8_t>>>(in);
}

// The bytes start directly with the count, so they are read back with SbyteArrayToBoolean and not
// with the stream readers above.
Bytes Lib::BooleanToByteArray(const Array<bool>& bools) {
  return ToCountedBytes(bools);
}

Array<bool> Lib::SbyteArrayToBoolean(ByteView src, int size) {
  return FromCountedBytes<bool>(src, size);
}

Bytes Lib::IntToByteArray(std::span<const int> ints) {
  return ToCountedBytes(ints);
}

// As for the booleans, size -1 keeps the stored length and another size fixes the length of the
// result.
Array<int> Lib::SbyteArrayToInt(ByteView src, int size) {
  return FromCountedBytes<int>(src, size);
}

}  // namespace game
