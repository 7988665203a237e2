#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/array.h"

// Whole-file access. A denied access or a read-only disk throws UnauthorizedAccessException, any
// other failure IOException. A missing file is no failure.
namespace engine::files {

bool Exists(const std::string& path);
bool FolderExists(const std::string& path);

// The most bytes that a read takes in.
struct ReadLimit {
  int64_t bytes = 0;
};
// None when there is no such file, or only a link to nothing. What is there but is no regular file
// (a folder, a FIFO, a device) is refused as IOException "<path>: is a folder, not a file", and so
// is a file of more bytes than `limit`, without waiting on a writer or reading what lies beyond.
std::optional<Bytes> Read(const std::string& path, std::optional<ReadLimit> limit = std::nullopt);
// -1 when there is no such file.
int64_t Length(const std::string& path);
// Every file below the folder, relative to it, sorted.
Array<std::string> List(const std::string& folder);

// Atomic: after a crash the file is the old one or the new one. Makes the missing folders.
void Write(const std::string& path, ByteView data);
void Copy(const std::string& from, const std::string& to);
void Delete(const std::string& path);
// A file or folder to another name in the same file system. It never replaces what has that name:
// false when something has.
bool Rename(const std::string& from, const std::string& to);
void CreateFolder(const std::string& path);
// With all that it holds.
void DeleteFolder(const std::string& path);

// Keeps other processes that ask for it away from a file or folder. It ends with the object or
// with the process, however that dies.
class Lock {
 public:
  // None when somebody else holds it.
  static std::optional<Lock> Take(const std::string& path);
  Lock(Lock&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}
  ~Lock();

 private:
  explicit Lock(int handle) : handle_(handle) {}

  int handle_;
};

// The folder that holds the running executable, without a final slash.
std::string ExecutableFolder();

}  // namespace engine::files
