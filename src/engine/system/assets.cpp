#include "engine/system/assets.h"

#include <filesystem>

#include "engine/core/files.h"

namespace engine {
namespace {

std::vector<std::string>& Places() {
  static std::vector<std::string> places = Assets::PlacesBeside(files::ExecutableFolder());
  return places;
}

std::string FirstWithData(const std::vector<std::string>& places) {
  for (const std::string& place : places) {
    if (files::FolderExists(place + "/Data")) return place;
  }
  return places.back();
}

std::string& RootFolder() {
  static std::string root = FirstWithData(Places());
  return root;
}

// Names can come from downloaded lists, and must not lead out of the package.
bool StaysInside(std::string_view path) {
  return path.find("../") == std::string_view::npos;
}

}  // namespace

void Assets::SetRoot(std::string folder) {
  LookIn({std::move(folder)});
}

void Assets::LookIn(std::vector<std::string> folders) {
  RootFolder() = FirstWithData(folders);
  Places() = std::move(folders);
}

std::vector<std::string> Assets::LookedIn() {
  return Places();
}

std::vector<std::string> Assets::PlacesBeside(const std::string& executableFolder) {
  const std::filesystem::path installed = executableFolder + "/../share/vantorra";
  return {executableFolder, installed.lexically_normal().string()};
}

std::string Assets::Root() {
  return RootFolder();
}

bool Assets::Exists(std::string_view path) {
  return StaysInside(path) && files::Exists(Root().append("/").append(path));
}

std::optional<Bytes> Assets::Read(std::string_view path, std::optional<files::ReadLimit> limit) {
  if (!StaysInside(path)) return std::nullopt;
  return files::Read(Root().append("/").append(path), limit);
}

}  // namespace engine
