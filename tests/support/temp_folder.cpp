/*
 * Makes a folder with mkdtemp, which fills in the X's within path_ itself, and later removes it,
 * passing over file errors.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/error.h"

namespace support {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "vantorra-XXXXXX") {
  if (!mkdtemp(path_.data())) throw engine::IOException("cannot make " + path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace support
