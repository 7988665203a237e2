/*
 * Reads, writes, lists and locks files through POSIX calls and std::filesystem, and turns most
 * error codes into the engine's exceptions through one function. A write goes to a neighbouring
 * file with a suffix, is flushed, and only then takes the real name by a rename, after which the
 * folder is flushed too. Listing leaves out names with that suffix, so a leftover of an
 * interrupted write does not show up. Copying is a whole read followed by such a write.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/scope_exit.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view UNFINISHED_SUFFIX = ".unfinished";

// Takes the code by value, so later calls that change errno cannot alter the choice of exception.
// DiskFullException is an IOException, so a handler for the latter catches both.
[[noreturn]] void Fail(const std::string& path, int code) {
  std::string message = path + ": " + std::strerror(code);
  if (code == EACCES || code == EPERM || code == EROFS) throw UnauthorizedAccessException(message);
  if (code == ENOSPC || code == EDQUOT) throw DiskFullException(message);
  throw IOException(message);
}

// What is in place of a file, for the words of a refusal.
std::string_view KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "something else";
}

[[noreturn]] void TooLarge(const std::string& path, ReadLimit limit) {
  throw IOException(fmt::format("{}: holds more than the {} bytes that it can", path, limit.bytes));
}

void WriteAndFlush(const std::string& path, ByteView data) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) Fail(path, errno);
  ScopeExit closeFile([&] { close(file); });

  // write may take only part of the data: if 60 of 100 bytes go out, the last 40 are tried next.
  // An interrupted call leaves the data as it was and is repeated.
  while (!data.empty()) {
    const ssize_t written = write(file, data.data(), data.size());
    if (written < 0 && errno != EINTR) Fail(path, errno);
    if (written > 0) data = data.subspan(written);
  }
  // The bytes must reach the disk before Write renames the file, or a crash could leave the new
  // name on incomplete contents.
  if (fsync(file) != 0) Fail(path, errno);
}

// Makes a rename in the folder survive a power cut. Not every file system can.
void FlushFolder(const fs::path& folder) {
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  fsync(handle);
  close(handle);
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool FolderExists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::optional<Bytes> Read(const std::string& path, std::optional<ReadLimit> limit) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // ENOTDIR means that a part of the path before the last is no folder, so the file cannot exist
  // either.
  if (file < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (file < 0) Fail(path, errno);
  ScopeExit closeFile([&] { close(file); });

  // Asks the open handle, not the path, so the checks apply to the very file that is read.
  struct stat status {};
  if (fstat(file, &status) != 0) Fail(path, errno);
  if (!S_ISREG(status.st_mode)) {
    throw IOException(fmt::format("{}: is {}, not a file", path, KindOf(status.st_mode)));
  }
  if (limit && status.st_size > limit->bytes) TooLarge(path, *limit);

  Bytes data;
  uint8_t buffer[64 * 1024];
  // Ends at a count of 0, the end of the file. An interrupted read gives -1 and goes round again.
  while (const ssize_t count = read(file, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) Fail(path, errno);
    if (count <= 0) continue;
    // A file may grow while it is read.
    if (limit && static_cast<int64_t>(data.size()) + count > limit->bytes) TooLarge(path, *limit);
    data.insert(data.end(), buffer, buffer + count);
  }
  return data;
}

// Any error gives -1, not just a missing file.
int64_t Length(const std::string& path) {
  std::error_code error;
  const auto length = fs::file_size(path, error);
  return error ? -1 : static_cast<int64_t>(length);
}

// A missing folder gives an empty list. An error during the walk ends the loop and is thrown after
// it, so no partial list is returned.
Array<std::string> List(const std::string& folder) {
  Array<std::string> names;
  if (!FolderExists(folder)) return names;

  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::string name = entry->path().lexically_relative(folder);
    if (Exists(entry->path()) && !name.ends_with(UNFINISHED_SUFFIX)) names.push_back(name);
  }
  if (error) Fail(folder, error.value());

  std::sort(names.begin(), names.end());
  return names;
}

void Write(const std::string& path, ByteView data) {
  // Made absolute first, because a bare file name has no parent path.
  const fs::path folder = fs::absolute(path).parent_path();
  CreateFolder(folder);

  // Lies beside the target because rename cannot cross file systems.
  const std::string unfinished = path + std::string(UNFINISHED_SUFFIX);
  // Set up before the write, so that a failed write or rename removes the partial file.
  ScopeExit discard([&] { unlink(unfinished.c_str()); });
  WriteAndFlush(unfinished, data);
  if (rename(unfinished.c_str(), path.c_str()) != 0) Fail(path, errno);
  discard.Dismiss();

  FlushFolder(folder);
}

// Here a missing source is an error: ENOENT becomes an IOException.
void Copy(const std::string& from, const std::string& to) {
  const std::optional<Bytes> data = Read(from);
  if (!data) Fail(from, ENOENT);
  Write(to, *data);
}

// A missing file or a folder is passed over without an error.
void Delete(const std::string& path) {
  if (Exists(path) && unlink(path.c_str()) != 0) Fail(path, errno);
}

// RENAME_NOREPLACE lets the kernel check and move in one step.
bool Rename(const std::string& from, const std::string& to) {
  int result = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
  // A file system that cannot refuse by itself.
  if (result != 0 && errno == EINVAL) {
    std::error_code error;
    // symlink_status does not follow links, so even a link to nothing counts as a taken name.
    if (fs::exists(fs::symlink_status(to, error))) return false;
    result = rename(from.c_str(), to.c_str());
  }
  if (result != 0 && errno == EEXIST) return false;
  if (result != 0) Fail(from, errno);

  FlushFolder(fs::absolute(to).parent_path());
  return true;
}

void CreateFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) Fail(path, error.value());
}

void DeleteFolder(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  if (error) Fail(path, error.value());
}

// The path must exist, as open does not create it. The handle goes into the object at once, so the
// destructor closes it on every way out. A second Take of the same path gives none within one
// process too, since each open has its own lock.
std::optional<Lock> Lock::Take(const std::string& path) {
  Lock lock(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (lock.handle_ < 0) Fail(path, errno);
  if (flock(lock.handle_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return std::nullopt;
  return lock;
}

// Closing the handle releases the lock. A moved-from object holds -1 and closes nothing.
Lock::~Lock() {
  if (handle_ >= 0) close(handle_);
}

std::string ExecutableFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace engine::files
