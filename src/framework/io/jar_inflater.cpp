/*
 * Reads an archive of named entries into memory and finds them by lower-case name. Load takes the
 * table of names, offsets, sizes and flags and then the data block that the offsets point into;
 * ReadEntry cuts an entry out when it is asked for. An instance opened on a directory also reads
 * packaged files of that folder, and these come before the archive's entries. Names go through
 * ConvertExtension and, for entries, through the variants that AssetReader lists.
 */
#include "framework/io/jar_inflater.h"

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/text/string_util.h"
#include "framework/io/asset_reader.h"
#include "framework/io/bit_util.h"
#include "framework/io/errors.h"
#include "framework/io/file_names.h"
#include "framework/io/record_store.h"
#include "framework/io/stream_util.h"
#include "framework/locale/language.h"

namespace orvo {
namespace {

constexpr int LENGTH_SIZE = 4;
constexpr int SMALLEST_TABLE_ROW = 13;  // a name's length, an offset, a size and a flag

ByteView Range(ByteView data, int64_t offset, int64_t length) {
  // The last test subtracts instead of adding, which cannot overflow once `offset` is known to lie
  // within the data. In 10 bytes, offset 8 with length 3 fails because 3 > 2, while offset 10 with
  // length 0 gives an empty range.
  if (offset < 0 || length < 0 || offset > Count(data) || length > Count(data) - offset) {
    throw IndexOutOfRangeException(
        fmt::format("an entry of {} bytes at {} lies outside its {} bytes of data", length, offset,
                    Count(data)));
  }
  return data.subspan(offset, length);
}

}  // namespace

JarInflater::JarInflater(ByteView data, std::string file) : file_(std::move(file)) {
  ByteArrayInputStream stream(data);
  Load(stream);
}

// A record served by a packaged file is opened as that file, which must exist. Any other is read
// from the store and has no file name to report.
JarInflater JarInflater::OpenRecord(int rsId, int rcId) {
  const RecordStore store(rsId);
  const std::string file = store.DataFileOf(rcId);
  // The record of a file that is gone is none, not one of no bytes.
  if (!file.empty()) return RequireAsset(file);
  return JarInflater(store.ReadRecord(rcId));
}

JarInflater JarInflater::OpenDirectory(std::string_view directory) {
  // "map" and "map/" mean the same folder. With the slash kept, the archive's name would come out
  // as "map/.dat".
  if (directory.ends_with('/')) directory.remove_suffix(1);
  JarInflater jar;
  jar.directory_ = fmt::format("{}/", directory);

  const std::string archive = fmt::format("{}.dat", directory);
  // For "map" this tries "map.dat", then "map/map.dat", and the first one found is loaded. With
  // neither, the instance still serves the folder's loose files.
  for (const std::string& name : {archive, jar.directory_ + archive}) {
    if (std::optional<ByteArrayInputStream> stream = jar.GetResourceAsStream(name)) {
      // Set before Load, which passes file_ on to be named in a failure.
      jar.file_ = jar.ResourceName(name);
      jar.Load(*stream);
      break;
    }
  }
  return jar;
}

std::optional<JarInflater> JarInflater::OpenAsset(std::string_view file) {
  const std::optional<Bytes> data = AssetReader::GetData(file);
  if (!data) return std::nullopt;
  return JarInflater(*data, std::string(file));
}

JarInflater JarInflater::RequireAsset(std::string_view file) {
  std::optional<JarInflater> jar = OpenAsset(file);
  if (!jar) throw DamagedDataException(std::string(file), "missing");
  return std::move(*jar);
}

void JarInflater::Load(InputStream& stream) {
  DecodingData(file_, [&] { LoadTable(stream); });
}

void JarInflater::LoadTable(InputStream& stream) {
  StreamUtil::ReadInt(stream);  // the header word
  const int dataSize = StreamUtil::ReadInt(stream);
  const int count = StreamUtil::ReadInt(stream);

  // A row takes at least 4 + 4 + 4 + 1 = 13 bytes, with an empty name, so 130 bytes cannot hold
  // more than 10 rows. The count is checked against this before the array gets its size.
  Array<FileInfo> entries(StreamUtil::CheckCount(stream, count, SMALLEST_TABLE_ROW));
  // The table is stored by column: the names of all entries, then their offsets, sizes and flags.
  // Merging the loops would misread it.
  for (FileInfo& entry : entries) entry.Name = JString::New(StreamUtil::ReadBlock(stream));
  for (FileInfo& entry : entries) entry.Offset = StreamUtil::ReadInt(stream);
  for (FileInfo& entry : entries) entry.Size = StreamUtil::ReadInt(stream);
  for (FileInfo& entry : entries) entry.Flag = StreamUtil::ReadUnsignedByte(stream);

  for (const FileInfo& entry : entries) {
    const std::string key = StringEx::ToLowerCase(entry.Name);
    // Names that differ only in case share one key. The later entry replaces the earlier one, but
    // the key keeps its first place in order_ and is listed once.
    if (files_.insert_or_assign(key, entry).second) order_.push_back(key);
  }
  // Offsets count from the start of this block, not from the start of the archive.
  data_ = StreamUtil::Read(stream, dataSize);
}

std::string JarInflater::ConvertExtension(std::string_view file) const {
  const std::string name = Config::ConvertExtension(file);
  const std::string lowerCase = StringEx::ToLowerCase(name);
  const bool isList = lowerCase.ends_with(".inf") || lowerCase.ends_with(".ini");
  // In a directory, "item.inf" becomes "item.txt" if Config leaves the name alone. GetData and
  // ReadEntry both convert, and this step does nothing the second time, since ".txt" no longer
  // matches.
  return IsDirectory() && isList ? fmt::format("{}.txt", WithoutExtension(name)) : name;
}

// Returns the entry of the first variant that the archive holds, so the order of AssetReader's
// list decides. The pointer leads into files_ and must not outlive a Close.
const JarInflater::FileInfo* JarInflater::Search(std::string_view name) const {
  const std::string wanted = ConvertExtension(StringUtil::Trim(name));
  for (const std::string& candidate : AssetReader::GetAccessFilesList(wanted)) {
    const auto found = files_.find(StringEx::ToLowerCase(candidate));
    if (found != files_.end()) return &found->second;
  }
  return nullptr;
}

std::optional<Bytes> JarInflater::ReadLoose(const std::string& name) const {
  return IsDirectory() ? AssetReader::GetData(directory_ + name) : std::nullopt;
}

std::optional<Bytes> JarInflater::ReadEntry(const std::string& name) const {
  const FileInfo* entry = Search(name);
  if (!entry) return std::nullopt;

  const ByteView content = DecodingData(file_, [&] {
    // The content carries its own length in its first four bytes, and that length is used here,
    // not the table's Size. An entry at offset 100 has its length at 100 to 103 and its content
    // from 104. Both ranges are checked, so a damaged offset or length throws.
    const int length = EncodeUtil::ByteAryTo<int>(Range(data_, entry->Offset, LENGTH_SIZE));
    return Range(data_, int64_t{entry->Offset} + LENGTH_SIZE, length);
  });
  // Entries flagged as deflated are refused, not returned packed. One with a table size of 0
  // passes.
  if (BitUtil::Check(entry->Flag, FLAG_DEFLATE) && entry->Size > 0) {
    throw Exception("JarInflater.getInputStream() 圧縮には対応していません");
  }
  return Language::ConvertLanguagePack(name, ToBytes(content));
}

bool JarInflater::Exist(std::string_view name) const {
  // A directory answers for its packaged files and does not search the archive's table.
  if (IsDirectory()) return CheckResourceAsStream(directory_ + ConvertExtension(name));
  return Search(name) != nullptr;
}

int64_t JarInflater::GetSize(std::string_view name) const {
  if (const std::optional<Bytes> loose = ReadLoose(ConvertExtension(name))) return loose->Length();

  // The size from the table; the content is not touched.
  const FileInfo* entry = Search(name);
  return entry ? entry->Size : -1;
}

std::optional<Bytes> JarInflater::GetData(std::string_view name) const {
  const std::string converted = ConvertExtension(name);
  std::optional<Bytes> data = ReadLoose(converted);
  if (!data) data = ReadEntry(converted);
  if (!data) Log::Info("JarInflater.getData: [" + converted + "]没有找到");
  return data;
}

std::optional<ByteArrayInputStream> JarInflater::GetInputStream(std::string_view name) const {
  const std::string converted = ConvertExtension(name);
  if (IsDirectory()) {
    // Falls through to the archive when the file is absent, but a damaged one throws.
    if (auto loose = GetResourceAsStream(directory_ + converted)) return loose;
  }

  std::optional<Bytes> content = ReadEntry(converted);
  if (!content) return std::nullopt;
  return ByteArrayInputStream(std::move(*content));
}

Array<std::string> JarInflater::GetFiles() const {
  return IsDirectory() ? Array<std::string>() : order_;
}

std::string JarInflater::ResourceName(std::string_view file) const {
  std::string name = ConvertExtension(file);
  // The ".bytes" name is returned without a check: if neither "a.dat" nor "a.dat.bytes" exists,
  // the result is "a.dat.bytes", and opening it decides.
  return AssetReader::Exist(name) ? name : name + ".bytes";
}

std::optional<ByteArrayInputStream> JarInflater::GetResourceAsStream(std::string_view file) const {
  try {
    return AssetReader::GetInputStream(ResourceName(file));
  } catch (const DamagedDataException&) {
    throw;  // a damaged file is not one that is absent
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool JarInflater::CheckResourceAsStream(std::string_view file) const {
  const std::string name = ConvertExtension(file);
  return AssetReader::Exist(name) || AssetReader::Exist(name + ".bytes");
}

}  // namespace orvo
