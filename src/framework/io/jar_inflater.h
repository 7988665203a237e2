#pragma once

#include <unordered_map>

#include "framework/base/streams.h"

namespace orvo {

// An open resource archive. Names ignore case, and their density and language variants come
// first. Once open it is only read, so threads may share it.
class JarInflater {
 public:
  static constexpr int FLAG_DEFLATE = 1;

  explicit JarInflater(ByteView data) : JarInflater(data, "") {}
  // The bytes of `file`, a file of the Data folder, which a failure to decode them names.
  JarInflater(ByteView data, std::string file);
  // The archive of a record, named after the file of the Data folder that serves it, if one does.
  static JarInflater OpenRecord(int rsId, int rcId);
  // Loose packaged files of a folder, backed by the archive of the same name if there is one.
  static JarInflater OpenDirectory(std::string_view directory);
  // None when there is no such packaged file.
  static std::optional<JarInflater> OpenAsset(std::string_view file);
  // The archive of a packaged file that the game needs: one that is gone is named as missing.
  static JarInflater RequireAsset(std::string_view file);

  bool Exist(std::string_view name) const;
  // -1 when absent.
  int64_t GetSize(std::string_view name) const;
  std::optional<Bytes> GetData(std::string_view name) const;
  std::optional<ByteArrayInputStream> GetInputStream(std::string_view name) const;
  // In lower case and archive order; empty for a directory.
  Array<std::string> GetFiles() const;
  // Ends with "/"; empty unless this is a directory.
  const std::string& GetDirectory() const { return directory_; }
  // The file of the Data folder that holds the archive; empty for one of other bytes.
  const std::string& DataFile() const { return file_; }
  void Close() { *this = JarInflater(); }

  std::optional<ByteArrayInputStream> GetResourceAsStream(std::string_view file) const;
  bool CheckResourceAsStream(std::string_view file) const;
  // In a directory, ".inf" and ".ini" also become ".txt".
  std::string ConvertExtension(std::string_view file) const;

 private:
  struct FileInfo {
    std::string Name;
    int Offset = 0;
    int Size = 0;
    uint8_t Flag = 0;
  };

  JarInflater() = default;
  bool IsDirectory() const { return !directory_.empty(); }
  void Load(InputStream& stream);
  void LoadTable(InputStream& stream);
  const FileInfo* Search(std::string_view name) const;
  std::optional<Bytes> ReadLoose(const std::string& name) const;
  std::optional<Bytes> ReadEntry(const std::string& name) const;
  // The packaged file that GetResourceAsStream reads for `file`.
  std::string ResourceName(std::string_view file) const;

  std::unordered_map<std::string, FileInfo> files_;  // by lower-case name
  Array<std::string> order_;
  Bytes data_;
  std::string directory_;
  std::string file_;  // of the Data folder, when the archive is one
};

}  // namespace orvo
