#include "engine/system/assets.h"

#include "engine/core/files.h"

namespace engine {
namespace {

std::string DefaultRoot() {
  const std::string beside = files::ExecutableFolder();
  return files::FolderExists(beside + "/Data") ? beside : beside + "/../share/vantorra";
}

std::string& RootFolder() {
  static std::string root = DefaultRoot();
  return root;
}

// Names can come from downloaded lists, and must not lead out of the package.
bool StaysInside(std::string_view path) {
  return path.find("../") == std::string_view::npos;
}

}  // namespace

void Assets::SetRoot(std::string folder) {
  RootFolder() = std::move(folder);
}

std::string Assets::Root() {
  return RootFolder();
}

bool Assets::Exists(std::string_view path) {
  return StaysInside(path) && files::Exists(Root().append("/").append(path));
}

std::optional<Bytes> Assets::Read(std::string_view path) {
  if (!StaysInside(path)) return std::nullopt;
  return files::Read(Root().append("/").append(path));
}

}  // namespace engine
