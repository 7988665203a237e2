#pragma once

#include <optional>
#include <string>

#include "engine/core/array.h"

namespace engine {

// The files that ship with the game, by paths such as "Data/xls.dat".
class Assets {
 public:
  // The folder that holds Data/. By default the executable's, or share/vantorra once installed.
  static void SetRoot(std::string folder);
  static std::string Root();

  static bool Exists(std::string_view path);
  static std::optional<Bytes> Read(std::string_view path);
};

}  // namespace engine
