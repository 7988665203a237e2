/*
 * Hands out the fields of a row one after another. The number reads, the splits and the nested
 * streams all go through GetString, which moves the position on by one, so callers must read the
 * columns in the order they stand.
 */
#include "game/util/string_array_stream.h"

#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"
#include "game/util/lib/lib.h"

namespace game {

StringArrayStream::StringArrayStream(std::string_view str, std::string_view split) {
  Init(str, split);
}

void StringArrayStream::Init(std::string_view str, std::string_view split) {
  SetStream(StringUtil::Split(str, split, SPLIT_VERBATIM));
}

void StringArrayStream::SetStream(Array<std::string> ary) {
  stream_ = std::move(ary);
  pos_ = 0;
}

void StringArrayStream::Show() const {
  if (stream_.empty()) return;

  Lib::Log(fmt::format("size={}:", Lenght()));
  for (int i = 0; i < Lenght(); i++) Lib::Log(fmt::format("{} [ {} ]", i, stream_[i]));
  Lib::Log();
}

std::string StringArrayStream::GetString() {
  // The position moves on first, so a read that throws has still used up its field.
  return stream_[pos_++];
}

int StringArrayStream::GetInt() {
  return JInteger::ParseInt(GetString());
}

int16_t StringArrayStream::GetShort() {
  return JShort::ParseShort(GetString());
}

int64_t StringArrayStream::GetLong() {
  return JLong::ParseLong(GetString());
}

float StringArrayStream::GetFloat() {
  return JFloat::ParseFloat(GetString());
}

Array<std::string> StringArrayStream::GetSplit(std::string_view sep) {
  return StringUtil::Split(GetString(), sep, SPLIT_SKIP_EMPTY);
}

StringArrayStream StringArrayStream::GetStringArrayStream(std::string_view split) {
  return StringArrayStream(GetString(), split);
}

void StringArrayStream::Read(std::optional<Array<std::string>>& value) {
  StringArrayStream parts(StringUtil::Split(GetString(), "|"));
  const int count = parts.GetInt();
  if (count < 0) return;

  // A count of 0 gives an empty array, which differs from the none of a negative count. "2|a|b"
  // gives a and b.
  value.emplace();
  for (int i = 0; i < count; i++) value->push_back(parts.GetString());
}

}  // namespace game
