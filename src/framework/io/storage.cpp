/*
 * Reads, writes and deletes named bytes on one of four media behind a single interface. The static
 * calls open a medium for one operation and pass on to the member of the same name. A name goes
 * through Config::ConvertExtension before it is looked up; then the medium decides the route:
 * assets go to AssetReader, the heap to two lists shared by all Storage objects, files and records
 * to a folder through engine::files.
 */
#include "framework/io/storage.h"

#include "engine/core/files.h"
#include "framework/app/application.h"
#include "framework/base/config.h"
#include "framework/base/text/string_ex.h"
#include "framework/io/asset_reader.h"
#include "framework/io/errors.h"

namespace orvo {
namespace {

// In the order of their first writing.
Vector<std::string> heapName;
// Entry i holds the bytes of heapName[i], so the two lists must grow and shrink together.
Vector<Bytes> heapData;

}  // namespace

std::optional<Storage> Storage::Open(int media) {
  if (media < MEDIA_FILES || media > MEDIA_RECORDS) return std::nullopt;
  if (media == MEDIA_HEAP && !Config::USE_HEAP_STORAGE) throw IOException("media not found");
  // The heap and the assets have no folder and get an empty one; this is harmless because PathOf
  // and the listing of folder_ are reached for files and records only.
  return Storage(media, GetFolder(media).value_or(""));
}

std::optional<std::string> Storage::GetFolder(int media) {
  if (media != MEDIA_FILES && media != MEDIA_RECORDS) return std::nullopt;

  std::string folder = IApplication::GetCurrentApp()->GetDataPath();
  if (!folder.ends_with('/')) folder += '/';
  return folder + (media == MEDIA_RECORDS ? "rs" : "files");
}

std::optional<Bytes> Storage::Read(int media, std::string_view filename) {
  return Deref(Open(media)).Read(filename);
}

void Storage::Write(int media, std::string_view filename, ByteView data) {
  Deref(Open(media)).Write(filename, data);
}

bool Storage::Exists(int media, std::string_view filename) {
  return Deref(Open(media)).Exists(filename);
}

std::string Storage::PathOf(const std::string& name) const {
  // On MEDIA_FILES "a.dat" becomes the data path followed by "files/a.dat".
  return Contains(name, ":") ? name : folder_ + "/" + name;
}

std::optional<Bytes> Storage::Read(std::string_view filename) const {
  const std::string name = Config::ConvertExtension(filename);
  if (media_ == MEDIA_ASSETS) return AssetReader::GetData(name);
  if (media_ != MEDIA_HEAP) return Permitted([&] { return engine::files::Read(PathOf(name)); });

  if (!heapName.Contains(name)) return std::nullopt;
  return heapData[heapName.IndexOf(name)];
}

void Storage::Write(std::string_view filename, ByteView data) const {
  const std::string name = Config::ConvertExtension(filename);
  // Writing to the packaged assets is silently ignored, as is deleting from them.
  if (media_ == MEDIA_ASSETS) return;
  if (media_ != MEDIA_HEAP) return Permitted([&] { engine::files::Write(PathOf(name), data); });

  if (!heapName.Contains(name)) {
    heapName.Add(name);
    heapData.Add({});
  }
  heapData[heapName.IndexOf(name)] = ToBytes(data);
}

bool Storage::Exists(std::string_view filename) const {
  const std::string name = Config::ConvertExtension(filename);
  if (media_ == MEDIA_ASSETS) return AssetReader::Exist(name);
  return media_ == MEDIA_HEAP ? heapName.Contains(name) : engine::files::Exists(PathOf(name));
}

void Storage::Delete(std::string_view filename) const {
  const std::string name = Config::ConvertExtension(filename);
  if (media_ == MEDIA_ASSETS) return;
  if (media_ != MEDIA_HEAP) return Permitted([&] { engine::files::Delete(PathOf(name)); });

  if (!heapName.Contains(name)) return;
  // The bytes go first, since their index can be found only while the name is still listed.
  heapData.RemoveElementAt(heapName.IndexOf(name));
  heapName.RemoveElement(name);
}

int Storage::GetSize(std::string_view filename) const {
  // A folder is asked for the length alone, without loading the content.
  if (media_ == MEDIA_FILES || media_ == MEDIA_RECORDS) {
    return static_cast<int>(engine::files::Length(PathOf(Config::ConvertExtension(filename))));
  }

  // Read converts the name itself, so it is given the unconverted one.
  const std::optional<Bytes> data = Read(filename);
  return data ? data->Length() : -1;
}

std::optional<Array<std::string>> Storage::GetFiles() const {
  if (media_ == MEDIA_ASSETS) return std::nullopt;
  if (media_ == MEDIA_HEAP) return heapName;
  return Permitted([&] { return engine::files::List(folder_); });
}

}  // namespace orvo
