/*
 * Finds the folder that holds Data/ and answers questions about the files under it. The places to
 * look in and the chosen root are two process-wide values, filled on first use from the
 * executable's folder or replaced together by LookIn. Exists, IsThere, Length and Read refuse a
 * path that contains "../" and otherwise append it to the root.
 */
#include "engine/system/assets.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
  // Needs at least one place. The last is returned even without Data/, and HasData or CheckData
  // then tells.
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
  // The root is chosen before the move below empties the list.
  RootFolder() = FirstWithData(folders);
  Places() = std::move(folders);
}

std::vector<std::string> Assets::LookedIn() {
  return Places();
}

std::vector<std::string> Assets::PlacesBeside(const std::string& executableFolder) {
  // The ".." is resolved as text, without looking at the disk: /usr/bin leads to a folder under
  // /usr/share, whether that exists or not.
  const std::filesystem::path installed = executableFolder + "/../share/vantorra";
  return {executableFolder, installed.lexically_normal().string()};
}

std::string Assets::Root() {
  // Returns a copy, which callers extend with a path without changing the root.
  return RootFolder();
}

bool Assets::Exists(std::string_view path) {
  return StaysInside(path) && files::Exists(Root().append("/").append(path));
}

bool Assets::IsThere(std::string_view path) {
  if (!StaysInside(path)) return false;
  struct stat status {};
  // Only these two errors mean absence: no such name, or a file where a folder should be. With
  // others, such as denied access, something may be there and counts as such.
  return stat(Root().append("/").append(path).c_str(), &status) == 0 ||
         (errno != ENOENT && errno != ENOTDIR);
}

int64_t Assets::Length(std::string_view path) {
  return StaysInside(path) ? files::Length(Root().append("/").append(path)) : -1;
}

bool Assets::HasData() {
  return files::FolderExists(Root() + "/Data");
}

void Assets::CheckData() {
  const std::string folder = Root() + "/Data";
  // Its files are reached by searching it; listing it is needed only to see that it is empty, so a
  // folder that can be searched and not listed is used without that look.
  if (faccessat(AT_FDCWD, folder.c_str(), X_OK, AT_EACCESS) != 0) {
    throw IOException("the game's Data folder cannot be read: " + folder + ": " +
                      std::strerror(errno));
  }
  DIR* listing = opendir(folder.c_str());
  if (!listing) return;
  bool empty = true;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") {
      empty = false;
      break;
    }
  }
  closedir(listing);
  if (empty) throw IOException("the game's Data folder is empty: " + folder);
}

std::optional<Bytes> Assets::Read(std::string_view path, std::optional<files::ReadLimit> limit) {
  if (!StaysInside(path)) return std::nullopt;
  return files::Read(Root().append("/").append(path), limit);
}

}  // namespace engine
