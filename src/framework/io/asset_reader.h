#pragma once

#include "framework/base/streams.h"

namespace orvo {

// The read-only files under Data/. Any thread may read them.
struct AssetReader {
  // With `encrypt`, top-level ".dat" and ".bytes" files are unscrambled as they are read.
  static void SetSecurity(bool encrypt);
  // Forgets the file list and switches security off.
  static void Reset();

  // The package's list of what the content compiler wrote must be there and sound: a package
  // without it is broken. Each file that the list names is checked against it as it is read.
  static void CheckPackage();

  // True for a file that the package's list names, even when it is gone.
  static bool Exist(std::string_view file);
  // A listed file that is gone or differs from what was written is a DamagedDataException.
  static std::optional<Bytes> GetData(std::string_view file);
  static std::optional<ByteArrayInputStream> GetInputStream(std::string_view file);
  // The density and language variants of a name, best first, ending with the name itself.
  static Array<std::string> GetAccessFilesList(std::string_view file);
};

}  // namespace orvo
