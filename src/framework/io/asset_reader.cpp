#include "framework/io/asset_reader.h"

#include <mutex>
#include <set>

#include "engine/system/assets.h"
#include "framework/base/config.h"
#include "framework/base/display_metrics.h"
#include "framework/base/text/string_util.h"
#include "framework/formats/data_sums.h"
#include "framework/formats/scramble.h"
#include "framework/io/errors.h"
#include "framework/io/file_names.h"
#include "framework/locale/language.h"

namespace orvo {
namespace {

constexpr FixedArray DPI_FOLDERS{"drawable-ldpi", "drawable-mdpi", "drawable-hdpi",
                                 "drawable-xhdpi"};
// A file that the list does not name is read no further than the largest that it could name.
constexpr engine::files::ReadLimit LARGEST_UNLISTED_FILE{DATA_FILE_LIMIT};
// A line for each file of the package is some kilobytes.
constexpr engine::files::ReadLimit LARGEST_FILE_LIST{4 * 1024 * 1024};

using NameSet = std::set<std::string, std::less<>>;

std::atomic<bool> unscrambleArchives = false;
std::mutex fileListMutex;
std::shared_ptr<const NameSet> fileList;

// What the content compiler wrote, read once for each package folder.
struct WrittenSums {
  std::string root;
  std::optional<DataSums> sums;
  // When there are no sums: why, in the words of the line that names the list.
  std::string problem;
};
std::mutex sumsMutex;
std::shared_ptr<const WrittenSums> writtenSums;

// The gap from 180 to 189 dots belongs to neither of its neighbours.
int DensityBucket() {
  const int dots = ToInt(DisplayMetrics::Density() * 160 + 0.5f);
  if (dots >= 250) return 3;
  if (dots >= 190) return 2;
  return dots >= 140 && dots < 180 ? 1 : 0;
}

// The list is optional: one that cannot be read, is no file or is far too long is no list, and
// the files themselves answer.
NameSet ReadFileList() {
  NameSet names;
  Bytes text;
  try {
    text = engine::Assets::Read("Data/filelist", LARGEST_FILE_LIST).value_or(Bytes());
  } catch (const engine::Exception&) {
    return names;
  }
  for (const std::string& line : StringUtil::Split(AsText(text), "\n", SPLIT_SKIP_EMPTY)) {
    names.emplace(WithoutExtension(line));
  }
  return names;
}

// The packaged names without their extensions; empty when the package has no list.
std::shared_ptr<const NameSet> FileList() {
  std::lock_guard lock(fileListMutex);
  if (!fileList) fileList = std::make_shared<NameSet>(ReadFileList());
  return fileList;
}

// What is wrong with a file that the system would not give the bytes of: its reason, without the
// path that its message begins with.
std::string CannotBeRead(const engine::Exception& error, std::string_view path) {
  const std::string named = fmt::format("{}/{}: ", engine::Assets::Root(), path);
  std::string_view reason = error.Message();
  if (reason.starts_with(named)) reason.remove_prefix(named.size());
  return fmt::format("cannot be read: {}", reason);
}

// The list as it was read: sound, missing, damaged, or what the system said when it could not be
// read. It is outside bytes, so what is no file or larger than a list can be is not read.
WrittenSums ReadSums(std::string root) {
  const std::string path = fmt::format("Data/{}", DATA_SUMS_FILE);
  std::optional<Bytes> text;
  try {
    text = engine::Assets::Read(path, engine::files::ReadLimit{DATA_SUMS_LIMIT});
  } catch (const engine::Exception& error) {
    return {std::move(root), std::nullopt, CannotBeRead(error, path)};
  }
  if (!text) return {std::move(root), std::nullopt, "missing"};
  std::optional<DataSums> sums = ReadDataSums(AsText(*text));
  if (!sums) return {std::move(root), std::nullopt, "damaged"};
  return {std::move(root), std::move(sums), ""};
}

std::shared_ptr<const WrittenSums> Sums() {
  std::lock_guard lock(sumsMutex);
  std::string root = engine::Assets::Root();
  if (!writtenSums || writtenSums->root != root) {
    writtenSums = std::make_shared<WrittenSums>(ReadSums(std::move(root)));
  }
  return writtenSums;
}

// The sum of a file that the package's list names.
const DataSum* WrittenSum(const WrittenSums& written, std::string_view path) {
  if (!written.sums) return nullptr;
  const auto found = written.sums->find(path);
  return found == written.sums->end() ? nullptr : &found->second;
}

// A file that differs from what was written cannot be read.
void Check(std::string_view path, const std::optional<Bytes>& data, const DataSum& written) {
  if (!data) throw DamagedDataException(std::string(path), "missing");
  if (Count(*data) != written.size) {
    throw DamagedDataException(
        std::string(path),
        fmt::format("damaged: {} bytes where {} were written", Count(*data), written.size));
  }
  if (DataHash(*data) != written.hash) {
    throw DamagedDataException(std::string(path),
                               "damaged: its bytes are not those that were written");
  }
}

std::string Normalized(std::string_view file) {
  return StringUtil::Trim(Config::ConvertExtension(file));
}

// A file is found by its full name first, then without its extension. Whatever is in the place of
// the full name, even what cannot be read or is no file, is found, so that reading it says what is
// wrong; without the extension only a file is, never the folder that a name such as "sound" has.
std::optional<std::string> FindAsset(std::string_view file) {
  const std::string name = Normalized(file);
  const std::string path = fmt::format("Data/{}", name);
  if (engine::Assets::IsThere(path)) return path;
  const std::string bare = fmt::format("Data/{}", WithoutExtension(name));
  if (engine::Assets::Exists(bare)) return bare;
  return std::nullopt;
}

// A file that is there but cannot be read is as useless as a damaged one, and is named as one, with
// the system's reason. A listed file is read no further than a byte beyond what was written, which
// tells it from the file that was without reading what a link to an endless device would give.
std::optional<Bytes> ReadAsset(const std::string& path, std::string_view inside,
                               const DataSum* sum) {
  const engine::files::ReadLimit limit =
      sum ? engine::files::ReadLimit{std::max<int64_t>(sum->size, 0) + 1} : LARGEST_UNLISTED_FILE;
  try {
    return engine::Assets::Read(path, limit);
  } catch (const engine::Exception& error) {
    const int64_t length = engine::Assets::Length(path);
    if (sum && length > limit.bytes) {
      throw DamagedDataException(
          std::string(inside),
          fmt::format("damaged: {} bytes where {} were written", length, sum->size));
    }
    throw DamagedDataException(std::string(inside), CannotBeRead(error, path));
  }
}

bool IsScrambled(std::string_view file) {
  if (Contains(file, "/") || (Config::DEBUG && file == "save.bytes")) return false;
  return file.ends_with(".dat") || file.ends_with(".bytes");
}

Array<std::string> LanguageFolders() {
  Array<std::string> folders = Language::GetLanguagePackFolders();
  folders.push_back(Language::GetFolder());
  for (std::string& folder : folders) folder += '/';
  folders.emplace_back();
  return folders;
}

// The device's own density, the finer ones, the coarser ones, then none.
Array<std::string> DensityFolders() {
  const int own = DensityBucket();
  Array<std::string> folders;
  for (int i = own; i < DPI_FOLDERS.Length(); ++i) folders.push_back(DPI_FOLDERS[i]);
  for (int i = own - 1; i >= 0; --i) folders.push_back(DPI_FOLDERS[i]);
  for (std::string& folder : folders) folder += '/';
  folders.emplace_back();
  return folders;
}

}  // namespace

void AssetReader::SetSecurity(bool encrypt) {
  unscrambleArchives = encrypt;
}

void AssetReader::Reset() {
  SetSecurity(false);
  {
    std::lock_guard lock(fileListMutex);
    fileList.reset();
  }
  std::lock_guard lock(sumsMutex);
  writtenSums.reset();
}

void AssetReader::CheckPackage() {
  const std::shared_ptr<const WrittenSums> written = Sums();
  if (!written->sums) {
    throw DamagedDataException(std::string(DATA_SUMS_FILE),
                               written->problem + ", so the game's files cannot be checked");
  }
}

bool AssetReader::Exist(std::string_view file) {
  const std::string name = Normalized(file);
  // A file that was written and is gone is damage, which reading it tells.
  if (WrittenSum(*Sums(), name)) return true;

  const std::shared_ptr<const NameSet> listed = FileList();
  if (listed->empty()) return FindAsset(file).has_value();

  return listed->contains(name) || listed->contains(WithoutExtension(name));
}

std::optional<Bytes> AssetReader::GetData(std::string_view file) {
  const std::shared_ptr<const WrittenSums> written = Sums();
  const std::optional<std::string> path = FindAsset(file);
  const std::string inside =
      path ? path->substr(std::string_view("Data/").size()) : Normalized(file);
  const DataSum* sum = WrittenSum(*written, inside);
  if (!path && !sum) return std::nullopt;

  std::optional<Bytes> data = path ? ReadAsset(*path, inside, sum) : std::nullopt;
  if (sum) Check(inside, data, *sum);
  // The package was scrambled when it was built, so a record key from the settings is no use here.
  if (data && unscrambleArchives && IsScrambled(file))
    Scramble(*data, KeyBytes(DEFAULT_RECORD_KEY));
  return data;
}

std::optional<ByteArrayInputStream> AssetReader::GetInputStream(std::string_view file) {
  std::optional<Bytes> data = Exist(file) ? GetData(file) : std::nullopt;
  if (!data) return std::nullopt;
  return ByteArrayInputStream(std::move(*data));
}

Array<std::string> AssetReader::GetAccessFilesList(std::string_view file) {
  const std::string name = Config::ConvertExtension(file);
  const Array<std::string> languages = LanguageFolders();

  Array<std::string> candidates;
  for (const std::string& density : DensityFolders()) {
    for (const std::string& language : languages) {
      candidates.push_back(
          fmt::format("{}{}{}{}", FolderOf(name), density, language, WithoutFolder(name)));
    }
  }
  return candidates;
}

}  // namespace orvo
