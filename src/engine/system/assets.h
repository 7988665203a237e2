#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/array.h"
#include "engine/core/files.h"

namespace engine {

// The files that ship with the game, by paths such as "Data/xls.dat".
class Assets {
 public:
  // The folder that holds Data/. By default the executable's, or share/vantorra once installed.
  static void SetRoot(std::string folder);
  static std::string Root();
  // Looks for Data/ in each of `folders` in turn; the first that holds it is the root, or else the
  // last of them.
  static void LookIn(std::vector<std::string> folders);
  // The folders that were looked in, in order: the one set, or those beside the executable.
  static std::vector<std::string> LookedIn();
  // Those of an executable in `executableFolder`: that folder, then share/vantorra beside it.
  static std::vector<std::string> PlacesBeside(const std::string& executableFolder);

  // A file.
  static bool Exists(std::string_view path);
  // Anything but nothing or a link to nothing: a file, a folder, a device, what cannot be looked
  // at.
  static bool IsThere(std::string_view path);
  // Of a file; -1 for anything else.
  static int64_t Length(std::string_view path);
  // Whether Data/ is in the root, that is, in any of the folders looked in.
  static bool HasData();
  // Throws IOException, naming the root's Data/ with the system's reason, where it cannot be
  // searched, so that no file in it can be read, or where it can be listed and holds nothing.
  static void CheckData();
  // As files::Read: none when the file is not there, and what is no regular file is refused.
  static std::optional<Bytes> Read(std::string_view path,
                                   std::optional<files::ReadLimit> limit = std::nullopt);
};

}  // namespace engine
