#pragma once

#include "framework/io/stream_util.h"
#include "game/prelude.h"

namespace game {

// The stored form of the online managers' lists: an int count, then the records.
template <class Record>
void WriteCountedList(OutputStream& os, const Array<Record>& records) {
  StreamUtil::WriteInt(os, records.Length());
  for (const Record& record : records) record.Serialize(os);
}

template <class Record>
Bytes PackCountedList(const Array<Record>& records) {
  ByteArrayOutputStream os;
  WriteCountedList(os, records);
  return os.ToByteArray();
}

template <class Record>
Array<Record> ReadRecords(InputStream& is, int count) {
  Array<Record> records;
  for (int i = 0; i < count; ++i) records.emplace_back().Deserialize(is);
  return records;
}

// A missing or empty block is an empty list.
template <class Record>
Array<Record> UnpackCountedList(const std::optional<Bytes>& block) {
  if (!block || block->empty()) return {};
  ByteArrayInputStream is(*block);
  return ReadRecords<Record>(is, StreamUtil::ReadInt(is));
}

}  // namespace game
