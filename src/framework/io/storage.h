#pragma once

#include "framework/base/prelude.h"

namespace orvo {

// Named bytes on one of four media. A missing name is no failure; a denied access throws
// NotPermitException. In a folder, a name that holds ':' is a whole path.
class Storage {
 public:
  static constexpr int MEDIA_FILES = 1;
  static constexpr int MEDIA_HEAP = 2;    // in memory, for the life of the process
  static constexpr int MEDIA_ASSETS = 3;  // packaged and read-only
  static constexpr int MEDIA_RECORDS = 4;

  // None for a number that is no medium.
  static std::optional<Storage> Open(int media);
  static std::optional<std::string> GetFolder(int media);

  static std::optional<Bytes> Read(int media, std::string_view filename);
  static void Write(int media, std::string_view filename, ByteView data);
  static bool Exists(int media, std::string_view filename);

  std::optional<Bytes> Read(std::string_view filename) const;
  void Write(std::string_view filename, ByteView data) const;
  bool Exists(std::string_view filename) const;
  void Delete(std::string_view filename) const;
  // -1 when absent.
  int GetSize(std::string_view filename) const;
  // Relative names, subfolders included. Packaged assets cannot be listed.
  std::optional<Array<std::string>> GetFiles() const;

 private:
  Storage(int media, std::string folder) : media_(media), folder_(std::move(folder)) {}
  std::string PathOf(const std::string& name) const;

  int media_;
  std::string folder_;
};

// The scratch memory of older phones, which no current platform has.
struct ScratchPad {
  static std::optional<Bytes> ReadByteArray(int /*id*/, int /*position*/, int /*length*/) {
    return std::nullopt;
  }
  static void WriteByteArray(int /*id*/, int /*position*/, ByteView /*data*/) {}
  static int GetSPSize(int /*id*/) { return 0; }
};

}  // namespace orvo
