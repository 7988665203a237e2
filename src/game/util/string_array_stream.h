#pragma once

#include "game/prelude.h"

namespace game {

// Reads the fields of one table row in order. An array is a count followed by its elements; a
// negative count stands for none, which the plain reads give as an empty array. Reading past the
// last field throws IndexOutOfRangeException, and a field that is no number FormatException.
class StringArrayStream {
 public:
  static constexpr std::string_view DEF_SPLIT = "\t";

  explicit StringArrayStream(std::string_view str, std::string_view split = DEF_SPLIT);
  explicit StringArrayStream(Array<std::string> stream) : stream_(std::move(stream)) {}
  void Init(std::string_view str, std::string_view split);
  void SetStream(Array<std::string> ary);
  void Close() { SetStream({}); }

  bool IsRead() const { return pos_ < stream_.Length(); }
  int Lenght() const { return stream_.Length(); }
  void Show() const;

  std::string GetString();
  int GetInt();
  // The low 8 bits of an int.
  int8_t GetByte() { return int8_t(GetInt()); }
  int16_t GetShort();
  int64_t GetLong();
  float GetFloat();

  Array<int> GetIntArray() { return Get<Array<int>>(); }
  Array<int8_t> GetByteArray() { return Get<Array<int8_t>>(); }
  Array<int16_t> GetShortArray() { return Get<Array<int16_t>>(); }
  Array<Array<int>> GetDoubleArray() { return Get<Array<Array<int>>>(); }
  Array<Array<int8_t>> GetByteDoubleArray() { return Get<Array<Array<int8_t>>>(); }
  Array<Array<int16_t>> GetShortDoubleArray() { return Get<Array<Array<int16_t>>>(); }
  Array<Array<Array<int>>> GetIntTripleArray() { return Get<Array<Array<Array<int>>>>(); }
  // One field of the form "count|first|second".
  Array<std::string> GetStringArray() { return Get<Array<std::string>>(); }
  // One field cut at `sep`, trimmed, without the empty parts.
  Array<std::string> GetSplit(std::string_view sep);
  StringArrayStream GetStringArrayStream(std::string_view split = DEF_SPLIT);

  // Any of the types above. Ask for std::optional<Array<...>> where none differs from empty.
  template <class T>
  T Get() {
    T value{};
    Read(value);
    return value;
  }

 private:
  void Read(std::string& value) { value = GetString(); }
  void Read(int& value) { value = GetInt(); }
  void Read(int8_t& value) { value = GetByte(); }
  void Read(int16_t& value) { value = GetShort(); }
  void Read(int64_t& value) { value = GetLong(); }
  void Read(float& value) { value = GetFloat(); }
  void Read(std::optional<Array<std::string>>& value);

  template <class T>
  void Read(std::optional<Array<T>>& value) {
    // The rows of byte and short tables have no form for none.
    constexpr bool strictRows =
        std::is_same_v<T, Array<int8_t>> || std::is_same_v<T, Array<int16_t>>;

    const int count = GetInt();
    if (count < 0) return;
    value.emplace();
    for (int i = 0; i < count; i++) {
      if constexpr (strictRows) {
        value->push_back(RequireRow(Get<std::optional<T>>()));
      } else {
        value->push_back(Get<T>());
      }
    }
  }

  template <class T>
  void Read(Array<T>& value) {
    value = Get<std::optional<Array<T>>>().value_or(Array<T>());
  }

  template <class Row>
  static Row RequireRow(std::optional<Row> row) {
    if (!row) throw FormatException("negative row length");
    return std::move(*row);
  }

  Array<std::string> stream_;
  int pos_ = 0;
};

}  // namespace game
